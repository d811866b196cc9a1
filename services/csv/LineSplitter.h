// Splitting lines of comma-separated text without quoting (no field holds a
// comma or a line feed): the fields at the front of a line and its last field,
// found 64 bytes at a time. The caller decides what the fields mean.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace csv {

// The most fields splitLine takes from the front of a line.
constexpr std::size_t kMaxLeadingFields = 32;

struct SplitFields {
  // Fields 0 .. count-1 from the front of the line. When the line has more
  // fields than were asked for, the last of these ends at the next comma.
  std::string_view leading[kMaxLeadingFields];
  std::size_t count = 0;  // fields on the line, counted up to the number asked for
  std::string_view last;  // the line's last field (the whole line when it has no comma)
};

// Splits the line that starts at `begin` (a line ends at a line feed, which no
// field includes, or at `end`) into at most `wanted` leading fields (1 to
// kMaxLeadingFields) and its last field. Returns the line's end: its line feed,
// or `end`. A carriage return before the line feed stays in the last field.
const char* splitLine(const char* begin, const char* end, std::size_t wanted, SplitFields& out);

// Calls fn(line) for every line of `text`: the pieces between line feeds, and the
// piece after the last one when `withLastPiece` (the end of the whole text).
// Stops early, returning false, when fn returns false.
template <class Fn>
bool forEachLine(std::string_view text, bool withLastPiece, Fn&& fn) {
  std::size_t start = 0;
  while (start < text.size() || (withLastPiece && start == text.size())) {
    const void* found = start < text.size() ? std::memchr(text.data() + start, '\n', text.size() - start)
                                            : nullptr;
    const std::size_t stop = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                                   : text.size();
    if (!fn(text.substr(start, stop - start))) return false;
    if (!found) break;
    start = stop + 1;
  }
  return true;
}

}  // namespace csv
