// A read-only view of a whole file mapped into memory: large packaged files are
// read where the system keeps them instead of being copied into a string first.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AtomicFile.h"

namespace engine {

class MappedFile {
 public:
  // No value when the file is missing, is not a regular file (a directory, a
  // device, a pipe), holds more than `maxBytes` (by default the whole-file read
  // limit) or cannot be mapped; `why`, when given, receives the reason.
  static std::optional<MappedFile> open(const std::filesystem::path& file, std::string* why = nullptr,
                                        std::size_t maxBytes = kMaxWholeFileBytes);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // Valid while this object lives.
  std::string_view view() const { return {data_, size_}; }

 private:
  MappedFile(const char* data, std::size_t size) : data_(data), size_(size) {}
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace engine
