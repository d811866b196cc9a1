// UTF-8 checks and printable quoting.
#include "services/csv/Text.h"

#include <cstring>

namespace csv {

namespace {

// The length of the well-formed UTF-8 character at `at`, or 0 when its bytes are
// not one.
std::size_t characterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  // Leads 0xC0 and 0xC1 fall through to the refusal: they could only begin overlong forms of
  // characters below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // 0xF0 0x90 begins U+10000; a smaller second byte would spell a character that fits in three
    // bytes.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // Must come before the later bytes are read: length is at least 2 here, so passing makes at + 1
  // and the loop's indexes valid.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string_view withoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

bool isValidUtf8(std::string_view text, std::size_t* badAt) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(text, at);
    if (length == 0) {
      // The offset is that of the character's lead byte, even when a later byte of it is the bad
      // one. On valid text badAt is left as it was.
      if (badAt) *badAt = at;
      return false;
    }
    at += length;
  }
  return true;
}

std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    const std::size_t length = characterLength(text, at);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\r') {
      out += "\\r";
    } else if (length == 0 || c < 0x20 || c == 0x7F) {
      // Escapes one byte and moves on by one, so the bytes after a broken lead are judged afresh:
      // 0xE2 followed by '(' comes out as \xe2(.
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
      ++at;
      continue;
    } else {
      out.append(text.substr(at, length));
      at += length;
      continue;
    }
    ++at;
  }
  return out + "\"";
}

bool hasBareCarriageReturn(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const void* found = std::memchr(text.data() + at, '\r', text.size() - at);
    if (!found) return false;
    // From here `at` is the offset after the carriage return. In "a\r\r\n" the second carriage
    // return is what makes the first one bare.
    at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) + 1;
    if (at < text.size() && text[at] != '\n') return true;
  }
  return false;
}

}  // namespace csv
