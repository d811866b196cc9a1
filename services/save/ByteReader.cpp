// Bounded reads of little-endian integers and length-prefixed UTF-8 strings.
#include "services/save/ByteReader.h"

namespace save {

// need() gets here before the cursor moves, so the reported offset is where the missing bytes
// should have begun.
void ByteReader::truncated(std::size_t count, std::string_view what) const {
  fail("truncated stream: " + std::string(what) + " needs " + std::to_string(count) + " bytes, " +
       std::to_string(remaining()) + " remain");
}

std::string_view ByteReader::lengthPrefixedString() {
  const std::size_t start = pos_;
  std::uint32_t length = 0;
  for (int i = 0;; ++i) {
    const std::uint8_t byte = u8();
    if (i == 4 && (byte & 0x80) != 0) failAt("string length prefix longer than five bytes", start);
    // The fifth byte supplies bits 28 and up, and only its low three fit below 2^31: 0x07 passes,
    // 0x08 would set bit 31.
    if (i == 4 && (byte & 0x78) != 0) failAt("string length above 2^31 - 1", start);
    // Seven bits per byte, lowest group first: 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
    length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) break;
  }
  need(length, "a string");
  const std::string_view text = bytes_.substr(pos_, length);
  // Checked while the cursor is still at the text, so the error carries the offset of the string's
  // first byte.
  if (!isValidUtf8(text)) fail("string is not valid UTF-8");
  pos_ += length;
  return text;
}

std::int32_t ByteReader::count(std::string_view what, std::size_t minBytesEach) {
  const std::size_t start = pos_;
  const std::int32_t value = i32();
  if (value < 0) failAt("negative " + std::string(what) + " " + std::to_string(value), start);
  // Dividing the remaining bytes avoids the overflow that multiplying the count could bring. With
  // 10 bytes left and 4 per item, 10 / 4 = 2, so a count of 3 is refused.
  if (minBytesEach > 0 && static_cast<std::size_t>(value) > remaining() / minBytesEach) {
    failAt(std::string(what) + " " + std::to_string(value) + " exceeds the " + std::to_string(remaining()) +
               " bytes that remain",
           start);
  }
  return value;
}

bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // i + extra is the index of the sequence's last byte, so the loop below stays inside the text.
    if (i + extra >= n) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr std::uint32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
    // The table gives the smallest code point that needs this many extra bytes. 0xC1 0x81 decodes
    // to 0x41, below 0x80, and is refused as overlong.
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace save
