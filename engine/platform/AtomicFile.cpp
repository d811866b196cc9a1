// POSIX implementation of whole-file reads and the atomic replace.
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error) {
  throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a failing close is seen.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("cannot write", path, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void syncDirectory(const std::filesystem::path& dir) {
  FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) fail("cannot open directory", dir, errno);
  if (::fsync(fd.get()) != 0) fail("cannot flush directory", dir, errno);
}

void (*g_afterFlushedWrite)() = nullptr;

}  // namespace

void setAfterFlushedWrite(void (*hook)()) { g_afterFlushedWrite = hook; }

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, Durability durability) {
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  try {
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) fail("cannot create", temporary, errno);
    writeAll(fd.get(), bytes, temporary);
    if (durability == Durability::Flushed && ::fdatasync(fd.get()) != 0) {
      fail("cannot flush", temporary, errno);
    }
    if (fd.close() != 0) fail("cannot close", temporary, errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) fail("cannot replace", target, errno);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  if (durability == Durability::Flushed) {
    const auto dir = target.parent_path();
    syncDirectory(dir.empty() ? std::filesystem::path(".") : dir);
    if (g_afterFlushedWrite) g_afterFlushedWrite();
  }
}

namespace {

[[noreturn]] void failTooLarge(const std::filesystem::path& file, std::size_t maxBytes) {
  throw std::system_error(EFBIG, std::generic_category(),
                          "cannot read " + file.string() + " (larger than " + sizeLimitText(maxBytes) + ")");
}

}  // namespace

std::string sizeLimitText(std::size_t maxBytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  return maxBytes % kMiB == 0 ? std::to_string(maxBytes / kMiB) + " MiB" : std::to_string(maxBytes) + " bytes";
}

std::string readWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) fail("cannot open", file, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) fail("cannot inspect", file, errno);
  if (S_ISDIR(info.st_mode)) fail("cannot read", file, EISDIR);
  if (info.st_size > 0 && static_cast<std::uint64_t>(info.st_size) > maxBytes) failTooLarge(file, maxBytes);
  // One read into a string of the file's size; a file that grows meanwhile is
  // read on to its end. The end is found by a read into a small buffer on the
  // stack, so that a file of the size fstat gave is read without growing (and so
  // copying) the string at its end.
  std::string out(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0), '\0');
  std::size_t used = 0;
  char probe[4096];
  for (;;) {
    const bool full = used == out.size();
    char* into = full ? probe : out.data() + used;
    const std::size_t room = full ? sizeof probe : out.size() - used;
    const ssize_t got = ::read(fd.get(), into, room);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail("cannot read", file, errno);
    }
    if (got == 0) break;
    // A device, a pipe or a file that grows: no more than maxBytes in memory.
    if (used + static_cast<std::size_t>(got) > maxBytes) failTooLarge(file, maxBytes);
    if (full) out.append(probe, static_cast<std::size_t>(got));
    used += static_cast<std::size_t>(got);
  }
  out.resize(used);
  return out;
}

std::optional<std::string> readFileIfPresent(const std::filesystem::path& file, std::string* why) {
  try {
    return readWholeFile(file);
  } catch (const std::system_error& error) {
    if (why) *why = error.what();
    return std::nullopt;
  }
}

}  // namespace engine
