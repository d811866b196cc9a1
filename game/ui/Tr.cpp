#include "game/ui/Tr.h"

#include <libintl.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "game/ui/Language.h"

namespace game::ui {

namespace {

const char* domain() { return language::kDomain.data(); }

bool english() { return language::current() == "en"; }

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size() + 16);
  auto next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}' && next != values.end()) {
      out += *next++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace

const char* tr(const char* text) {
  if (english() || text == nullptr || *text == '\0') return text;  // "" would give the catalogue's header
  return ::dgettext(domain(), text);
}

const char* trn(const char* singular, const char* plural, long long n) {
  const unsigned long count = n < 0 ? static_cast<unsigned long>(-n) : static_cast<unsigned long>(n);
  if (english()) return count == 1 ? singular : plural;
  return ::dngettext(domain(), singular, plural, count);
}

std::string tr(std::string_view text) {
  if (english() || text.empty()) return std::string(text);
  return ::dgettext(domain(), std::string(text).c_str());
}

std::string fill(std::string_view pattern, std::string_view a) { return filled(pattern, {a}); }
std::string fill(std::string_view pattern, std::string_view a, std::string_view b) {
  return filled(pattern, {a, b});
}
std::string fill(std::string_view pattern, std::string_view a, std::string_view b, std::string_view c) {
  return filled(pattern, {a, b, c});
}

std::string decimal(double value, int places) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  std::string out = buffer;
  if (!english())
    if (const std::size_t dot = out.find('.'); dot != std::string::npos) out[dot] = ',';
  return out;
}

std::string date(int year, int month, int day) {
  const std::string& code = language::current();
  char buffer[32];
  if (code == "en") std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
  else std::snprintf(buffer, sizeof buffer, code == "de" ? "%02d.%02d.%04d" : "%02d/%02d/%04d", day, month, year);
  return buffer;
}

std::string number(long long n) {
  const std::string& code = language::current();
  // U+202F NARROW NO-BREAK SPACE: French groups by a thin space that never breaks.
  const char* separator = code == "en" ? "," : code == "fr" ? "\u202F" : ".";
  const bool negative = n < 0;
  std::string digits = std::to_string(n);
  if (negative) digits.erase(0, 1);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

}  // namespace game::ui
