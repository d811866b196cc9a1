// The data folder's lock, with flock on a file that stays in the folder.
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {

std::string readHolder(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  std::string out = got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

}  // namespace

FolderLock FolderLock::acquire(const std::filesystem::path& folder) {
  FolderLock lock;
  lock.file_ = folder / kFileName;
  int fd = ::open(lock.file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A read-only folder may still hold the file from an earlier run: lock it so,
  // a writer elsewhere still sees it.
  if (fd < 0) fd = ::open(lock.file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    lock.detail_ = std::strerror(errno);
    return lock;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      lock.state_ = State::TakenByOther;
      lock.detail_ = readHolder(fd);
    } else {
      lock.detail_ = std::strerror(errno);
    }
    ::close(fd);
    return lock;
  }
  lock.fd_ = fd;
  lock.state_ = State::Held;
  // Who holds it, for the second copy's message; a read-only file keeps the old text.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::NoLock)),
      file_(std::move(other.file_)),
      detail_(std::move(other.detail_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::NoLock);
    file_ = std::move(other.file_);
    detail_ = std::move(other.detail_);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor ends the lock
}

}  // namespace engine
