// One writer per data folder: a game (or a tool that writes the folder) holds an
// advisory lock (flock) on "pitchquiz.lock" in it for as long as it runs, so a
// second copy started on the same folder is told so instead of writing the same
// files at the same time. The lock ends with the process, however it ends.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class State {
    Held,          // this process owns the folder
    TakenByOther,  // another process holds it: do not write
    NoLock,        // no lock file could be made (a read-only folder): nobody can write there
  };

  // Tries once, without waiting.
  static FolderLock acquire(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }
  // The lock file.
  const std::filesystem::path& file() const { return file_; }
  // Held by another: its process id as it wrote it (may be empty); NoLock: why.
  const std::string& detail() const { return detail_; }

  static constexpr const char* kFileName = "pitchquiz.lock";

 private:
  FolderLock() = default;
  int fd_ = -1;
  State state_ = State::NoLock;
  std::filesystem::path file_;
  std::string detail_;
};

}  // namespace engine
