// Replacing a file so that a crash at any moment leaves either the old content
// or the new, whole: the bytes go to a temporary file in the same directory,
// which is flushed to disk and renamed over the target.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace save {

enum class Durability {
  Flushed,  // flushed to disk before the rename, and the directory after it
  Cached,   // left to the operating system (benchmarks, tools writing scratch files)
};

// Throws std::system_error (with the path in its message) when any step fails;
// the target is then unchanged and the temporary file removed.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         Durability durability = Durability::Flushed);

// The whole content of a file; throws std::system_error when it cannot be read.
std::string readWholeFile(const std::filesystem::path& file);

}  // namespace save
