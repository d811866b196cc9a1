// POSIX mapping of a whole file, read only.
#include "engine/platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Maps a whole regular file read only and unmaps it when its owner goes. open() checks type and
// size on the descriptor it then maps, so the checks and the mapping concern the same file;
// refuse() words each failure for the caller. A moved-from object holds a null pointer, which
// keeps a mapping from being released twice.
std::nullopt_t refuse(std::string* why, const std::filesystem::path& file, const std::string& reason) {
  if (why) *why = "cannot read " + file.string() + ": " + reason;
  return std::nullopt;
}

}  // namespace

std::optional<MappedFile> MappedFile::open(const std::filesystem::path& file, std::string* why,
                                           std::size_t maxBytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return refuse(why, file, std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // close() may change errno, so the cause is saved before it.
    const int error = errno;
    ::close(fd);
    return refuse(why, file, std::strerror(error));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return refuse(why, file, S_ISDIR(info.st_mode) ? "a directory" : "not a regular file");
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return refuse(why, file, "larger than " + sizeLimitText(maxBytes));
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size == 0) {
    ::close(fd);
    // mmap rejects a length of 0, so an empty file counts as a success with a null pointer, which
    // the destructor skips.
    return MappedFile(nullptr, 0);  // nothing to map: an empty view
  }
  // MAP_POPULATE maps every page at once: the reader then takes no page faults.
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  const int error = errno;
  ::close(fd);  // the mapping keeps the file
  if (data == MAP_FAILED) return refuse(why, file, std::strerror(error));
  return MappedFile(static_cast<const char*>(data), size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    // The mapping held so far has no other owner and must go before its pointer is overwritten.
    if (data_) ::munmap(const_cast<char*>(data_), size_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

MappedFile::~MappedFile() {
  if (data_) ::munmap(const_cast<char*>(data_), size_);
}

}  // namespace engine
