// Whole-file reads, bounded in size, and replacing a file so that a crash at any moment leaves
// either the old content or the new, whole: the bytes go to a temporary file in
// the same directory ("NAME.tmp"), which is flushed to disk and renamed over the
// target, and the directory is flushed after the rename.
#pragma once

#include <cstddef>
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

// Called after every flushed replace has renamed its file into place (a page in
// a browser copies its files to the browser's storage there); null: none.
void setAfterFlushedWrite(void (*hook)());

// The most a whole-file read takes: every file the game and its tools read whole
// (the player database, the save file, manifests, preferences) is far smaller,
// and a device or pipe that never ends (/dev/zero) must not fill the memory.
constexpr std::size_t kMaxWholeFileBytes = std::size_t{64} << 20;  // 64 MiB
// A limit as the refusals say it: "64 MiB", or "999 bytes".
std::string sizeLimitText(std::size_t maxBytes);

// The whole content of a file; throws std::system_error when it cannot be read
// (a directory is refused with EISDIR) or holds more than `maxBytes` (EFBIG,
// "larger than N MiB"; a file that does not say its size, a device or a pipe, is
// read up to that many bytes and refused past them).
std::string readWholeFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxWholeFileBytes);

// The whole content, or no value when the file is missing, unreadable or too
// large. `why`, when given, receives the reason.
std::optional<std::string> readFileIfPresent(const std::filesystem::path& file, std::string* why = nullptr);

}  // namespace engine
