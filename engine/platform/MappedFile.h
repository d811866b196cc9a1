// A read-only view of a whole file mapped into memory: large packaged files are
// read where the system keeps them instead of being copied into a string first.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class MappedFile {
 public:
  // No value when the file is missing or cannot be mapped.
  static std::optional<MappedFile> open(const std::filesystem::path& file);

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
