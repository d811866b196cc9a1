// Whole-file reads, and replacing a file so that a crash at any moment leaves
// either the old content or the new, whole: the bytes go to a temporary file in
// the same directory ("NAME.tmp"), which is flushed to disk and renamed over the
// target, and the directory is flushed after the rename.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Durability {
  Flushed,  // on disk before the call returns
  Cached,   // left to the operating system (benchmarks, scratch files)
};

// Throws std::system_error (with the path in its message) when any step fails;
// the target is then unchanged and the temporary file removed.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         Durability durability = Durability::Flushed);

// The whole content of a file; throws std::system_error when it cannot be read.
std::string readWholeFile(const std::filesystem::path& file);

// The whole content, or no value when the file is missing or unreadable.
std::optional<std::string> readFileIfPresent(const std::filesystem::path& file);

}  // namespace engine
