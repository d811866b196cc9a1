// A cursor over untrusted bytes: every read is checked against what remains, and
// a failed check is a FormatError, never an out-of-range access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/save/FormatError.h"

namespace save {

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t offset() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }
  bool atEnd() const { return pos_ == bytes_.size(); }

  // The next byte, not consumed; only when remaining() > 0.
  std::uint8_t peek() const { return static_cast<std::uint8_t>(bytes_[pos_]); }
  std::uint8_t u8() {
    need(1, "a byte");
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }
  std::int32_t i32() {
    need(4, "a 32-bit integer");
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + pos_);
    pos_ += 4;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 |
                                     static_cast<std::uint32_t>(p[3]) << 24);
  }
  // Raw bytes, for fixed-size values that are only skipped.
  std::string_view take(std::size_t count) {
    need(count, "a value");
    std::string_view out = bytes_.substr(pos_, count);
    pos_ += count;
    return out;
  }
  // A string with a 7-bit variable-length byte count (at most five bytes,
  // at most 2^31 - 1), then that many bytes of UTF-8; a view into the bytes.
  std::string_view lengthPrefixedString();
  // A count that is about to size something: not negative, and each of its
  // items needs at least `minBytesEach` of the bytes that remain.
  std::int32_t count(std::string_view what, std::size_t minBytesEach);

  [[noreturn]] void fail(const std::string& what) const { throw FormatError(what, pos_); }
  [[noreturn]] void failAt(const std::string& what, std::size_t at) const { throw FormatError(what, at); }

 private:
  void need(std::size_t count, std::string_view what) const {
    if (count > remaining()) [[unlikely]]
      truncated(count, what);
  }
  [[noreturn]] void truncated(std::size_t count, std::string_view what) const;

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool isValidUtf8(std::string_view text);

}  // namespace save
