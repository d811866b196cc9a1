/*
 * Looks up texts in the gettext catalogue and writes numbers, percentages and dates the way the
 * current language does. The English texts are themselves the catalogue's keys, so in English the
 * lookups return what they were given without asking gettext. A sentence with values is translated
 * first as a pattern and then completed by fill, which lets a translation place its {} marks
 * freely, though the values keep their order. The lookups and formatters ask for the language on
 * each call and keep no state here.
 */
#include "game/ui/Tr.h"

#include <libintl.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "game/ui/Language.h"

namespace game::ui {

namespace {

const char* domain() { return language::kDomain.data(); }

bool english() { return language::current() == "en"; }

// One pass from left to right; inserted values are not searched for marks. Marks beyond the last
// value stay as they are: "{} of {}" with only "3" gives "3 of {}".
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

// The result may be the argument itself, so it must not outlive the text passed in, and the caller
// never frees it.
const char* tr(const char* text) {
  if (english() || text == nullptr || *text == '\0') return text;  // "" would give the catalogue's header
  return ::dgettext(domain(), text);
}

const char* trn(const char* singular, const char* plural, long long n) {
  // gettext takes an unsigned count, so the plural form is chosen by size alone: -1 reads like 1.
  const unsigned long count = n < 0 ? static_cast<unsigned long>(-n) : static_cast<unsigned long>(n);
  if (english()) return count == 1 ? singular : plural;
  return ::dngettext(domain(), singular, plural, count);
}

std::string tr(std::string_view text) {
  if (english() || text.empty()) return std::string(text);
  // The copy adds the terminating zero gettext needs. It lives until the result has been copied,
  // which matters because gettext returns its argument when it finds nothing.
  return ::dgettext(domain(), std::string(text).c_str());
}

const char* trc(const char* context, const char* text) {
  if (english() || text == nullptr || *text == '\0') return text;
  // The catalogue keys a text in a context as CONTEXT, EOT, TEXT.
  const std::string key = std::string(context) + '\004' + text;
  const char* found = ::dgettext(domain(), key.c_str());
  // The same pointer back means no translation. The key must not be returned then: it begins with
  // the context and dies with this function.
  return found == key.c_str() ? text : found;
}

bool startsWithVowel(std::string_view word) {
  if (word.empty()) return false;
  const auto c = static_cast<unsigned char>(word[0]);
  if (c < 0x80) return std::string_view("AEIOUYaeiouy").find(static_cast<char>(c)) != std::string_view::npos;
  // Latin-1's accented vowels, as UTF-8 (U+00C0 to U+00FF after 0xC3).
  if (c != 0xC3 || word.size() < 2) return false;
  const auto d = static_cast<unsigned char>(word[1]);
  // The second byte's low six bits give the letter: é is C3 A9, so 0xC0 + 0x29 = 0xE9, which the
  // next line folds to É, 0xC9.
  const unsigned letter = 0xC0u + (d & 0x3Fu);
  const unsigned lower = letter >= 0xE0u ? letter - 0x20u : letter;
  // The gaps leave out Ç, Ð, Ñ, the multiplication sign, Þ and ß.
  return (lower >= 0xC0u && lower <= 0xC6u) || (lower >= 0xC8u && lower <= 0xCFu) ||
         (lower >= 0xD2u && lower <= 0xD6u) || (lower >= 0xD8u && lower <= 0xDDu);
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

std::string percent(double value, int places) {
  const std::string& code = language::current();
  // U+202F NARROW NO-BREAK SPACE in French, U+00A0 NO-BREAK SPACE in German and Spanish.
  const char* space = code == "fr" ? "\u202F" : (code == "de" || code == "es") ? "\u00A0" : "";
  return decimal(value, places) + space + "%";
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
  // The sign must not count as a digit, or -123 would become "-,123".
  if (negative) digits.erase(0, 1);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where a multiple of three digits is left: 1234567 gets one before the 2
    // and one before the 5.
    if (i != 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

}  // namespace game::ui
