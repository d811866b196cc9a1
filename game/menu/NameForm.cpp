// Name normalisation over utf8proc.
#include "game/menu/NameForm.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace game {

namespace {

// utf8proc_map with `options`; nullopt for invalid UTF-8.
std::optional<std::string> mapped(std::string_view text, int options) {
  utf8proc_uint8_t* out = nullptr;
  const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                               static_cast<utf8proc_ssize_t>(text.size()), &out,
                                               static_cast<utf8proc_option_t>(options));
  // An error, such as invalid UTF-8, comes back as a negative length, with no buffer to free.
  if (length < 0) return std::nullopt;
  // utf8proc_map allocates its result with malloc, so free must release it, even if building the
  // string below throws.
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(out, &std::free);
  return std::string(reinterpret_cast<const char*>(out), static_cast<std::size_t>(length));
}

// Passes on the code points in order, with the bytes they came from. It returns false at the first
// invalid sequence, after `each` has already seen what precedes it.
template <typename Each>
bool forEachCodePoint(std::string_view text, Each each) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t at = 0;
  const auto size = static_cast<utf8proc_ssize_t>(text.size());
  while (at < size) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
    if (n <= 0) return false;
    each(cp, text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(n)));
    at += n;
  }
  return true;
}

// Tab, line ends and 0x85 are control characters by category, so they are listed by value.
// isHidden accepts them too, so normalName must ask isSpace first: a tab between "a" and "b" gives
// "a b", not "ab".
bool isSpace(utf8proc_int32_t cp) {
  const utf8proc_category_t c = utf8proc_category(cp);
  return c == UTF8PROC_CATEGORY_ZS || c == UTF8PROC_CATEGORY_ZL || c == UTF8PROC_CATEGORY_ZP || cp == '\t' ||
         cp == '\n' || cp == '\r' || cp == 0x0B || cp == 0x0C || cp == 0x85;
}

bool isHidden(utf8proc_int32_t cp) {
  const utf8proc_category_t c = utf8proc_category(cp);
  return c == UTF8PROC_CATEGORY_CC || c == UTF8PROC_CATEGORY_CF || c == UTF8PROC_CATEGORY_CS ||
         c == UTF8PROC_CATEGORY_CO || c == UTF8PROC_CATEGORY_CN;
}

std::string encode(utf8proc_int32_t cp) {
  utf8proc_uint8_t buffer[4];
  const auto n = utf8proc_encode_char(cp, buffer);
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

}  // namespace

std::optional<std::string> normalName(std::string_view typed) {
  // NFKC; default-ignorable code points (ZWSP, ZWJ, soft hyphen...) dropped.
  const auto composed = mapped(typed, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_IGNORE);
  if (!composed) return std::nullopt;
  std::string out;
  bool pendingSpace = false;
  forEachCodePoint(*composed, [&](utf8proc_int32_t cp, std::string_view bytes) {
    if (isSpace(cp)) {
      // The space is only remembered, and written before the next kept character. Runs thus shrink
      // to one, trailing spaces are never written, and leading ones are ignored while `out` is
      // empty.
      pendingSpace = !out.empty();
      return;
    }
    // pendingSpace stays as it is, so a hidden character between two spaces does not split the
    // run.
    if (isHidden(cp)) return;
    if (pendingSpace) out.push_back(' ');
    pendingSpace = false;
    out.append(bytes);
  });
  return out;
}

std::string nameKey(std::string_view text) {
  const auto stored = normalName(text);
  if (!stored) return {};
  // Works on the stored form, where spacing is already settled: " JOSÉ" and "jose" both give
  // "jose".
  return mapped(*stored,
                UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK)
      .value_or(std::string());
}

// Combining marks and separators do not count, so a name made only of them gives false.
bool hasVisible(std::string_view name) {
  bool visible = false;
  forEachCodePoint(name, [&](utf8proc_int32_t cp, std::string_view) {
    switch (utf8proc_category(cp)) {
      case UTF8PROC_CATEGORY_LU:
      case UTF8PROC_CATEGORY_LL:
      case UTF8PROC_CATEGORY_LT:
      case UTF8PROC_CATEGORY_LM:
      case UTF8PROC_CATEGORY_LO:
      case UTF8PROC_CATEGORY_ND:
      case UTF8PROC_CATEGORY_NL:
      case UTF8PROC_CATEGORY_NO:
      case UTF8PROC_CATEGORY_PC:
      case UTF8PROC_CATEGORY_PD:
      case UTF8PROC_CATEGORY_PS:
      case UTF8PROC_CATEGORY_PE:
      case UTF8PROC_CATEGORY_PI:
      case UTF8PROC_CATEGORY_PF:
      case UTF8PROC_CATEGORY_PO:
      case UTF8PROC_CATEGORY_SM:
      case UTF8PROC_CATEGORY_SC:
      case UTF8PROC_CATEGORY_SK:
      case UTF8PROC_CATEGORY_SO:
        // The Hangul fillers are letters that draw nothing.
        if (cp != 0x115F && cp != 0x1160 && cp != 0x3164 && cp != 0xFFA0) visible = true;
        break;
      default: break;
    }
  });
  return visible;
}

std::size_t nameLength(std::string_view name) {
  std::size_t n = 0;
  // Counts code points, not bytes: a composed "é" takes two bytes and counts 1.
  forEachCodePoint(name, [&](utf8proc_int32_t, std::string_view) { ++n; });
  return n;
}

std::string displayName(std::string_view name, std::size_t maxCharacters) {
  static const std::string kReplacement = encode(0xFFFD);
  std::string out;
  std::size_t count = 0;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(name.data());
  const auto size = static_cast<utf8proc_ssize_t>(name.size());
  // Has its own loop because forEachCodePoint stops at invalid bytes, while a label must show what
  // follows them.
  for (utf8proc_ssize_t at = 0; at < size;) {
    // Tested only while input remains, so with a limit of 40 a name of exactly 40 characters is
    // returned whole, and one of 41 gives 40 plus the ellipsis.
    if (count == maxCharacters) return out + "\xE2\x80\xA6";
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
    if (n <= 0 || isHidden(cp) || (isSpace(cp) && cp != ' ')) {
      // Other space separators, such as the no-break space, become a plain space.
      out += n > 0 && utf8proc_category(cp) == UTF8PROC_CATEGORY_ZS ? std::string(" ") : kReplacement;
      // Invalid input advances one byte at a time, so decoding can resume at the next valid
      // character.
      at += n <= 0 ? 1 : n;
    } else {
      out.append(name.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(n)));
      at += n;
    }
    ++count;
  }
  return out;
}

}  // namespace game
