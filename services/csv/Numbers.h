// Decimal integers in fields of comma-separated text. Inline: a reader calls it
// several times per line.
#pragma once

#include <cstdint>
#include <string_view>

namespace csv {

inline bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A decimal 32-bit integer with optional white space (space, tab, line feed,
// vertical tab, form feed, carriage return) around it and an optional sign.
// False, with `value` untouched, for anything else or a value out of range.
inline bool parseInt32(std::string_view text, std::int32_t& value) {
  // Nearly every rating is two bare digits.
  if (text.size() == 2) {
    const unsigned tens = static_cast<unsigned char>(text[0]) - static_cast<unsigned>('0');
    const unsigned units = static_cast<unsigned char>(text[1]) - static_cast<unsigned>('0');
    if (tens < 10 && units < 10) {
      value = static_cast<std::int32_t>(tens * 10 + units);
      return true;
    }
  }
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && isWhiteSpace(*p)) ++p;
  while (end > p && isWhiteSpace(end[-1])) --end;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  if (p == end) return false;
  std::int64_t magnitude = 0;
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
    if (digit > 9) return false;
    magnitude = magnitude * 10 + digit;
    if (magnitude > std::int64_t{2147483648}) return false;
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > INT32_MAX) return false;
  value = static_cast<std::int32_t>(signedValue);
  return true;
}

}  // namespace csv
