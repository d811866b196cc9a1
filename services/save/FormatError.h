// The one error a reader of a save file reports: what is wrong and where (the
// byte offset in the stream, when it is known).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace save {

class FormatError : public std::runtime_error {
 public:
  FormatError(const std::string& what, std::size_t offset)
      : std::runtime_error(what + " (at byte " + std::to_string(offset) + ")"), offset_(offset) {}
  explicit FormatError(const std::string& what) : std::runtime_error(what) {}

  std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_ = 0;
};

}  // namespace save
