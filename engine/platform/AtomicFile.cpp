// Atomic file replacement with POSIX calls (fsync of the file and its directory).
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string errnoText(const char* what, const std::filesystem::path& p) {
  return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

}  // namespace

std::string writeFileAtomically(const std::filesystem::path& file, std::string_view content,
                                bool syncToDisk) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = file;
  temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errnoText("cannot create", temp);
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      std::string reason = errnoText("cannot write", temp);
      ::close(fd);
      ::unlink(temp.c_str());
      return reason;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (syncToDisk && ::fsync(fd) != 0) {
    std::string reason = errnoText("cannot flush", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return reason;
  }
  if (::close(fd) != 0) {
    std::string reason = errnoText("cannot close", temp);
    ::unlink(temp.c_str());
    return reason;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    std::string reason = errnoText("cannot replace", file);
    ::unlink(temp.c_str());
    return reason;
  }
  if (syncToDisk) {
    // The rename itself must reach the disk too.
    std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
      ::fsync(dirFd);
      ::close(dirFd);
    }
  }
  return {};
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

}  // namespace engine
