// Setting files aside under a time-stamped name that replaces nothing.
#include "engine/platform/SetAside.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <string>

namespace engine {

namespace {

std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Renames unless `to` exists; false with errno set otherwise (EEXIST when taken).
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifndef __EMSCRIPTEN__  // a page's file system has no renameat2; it has one writer, the page
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A file system without the no-replace flag: check, then rename.
  std::error_code ec;
  if (std::filesystem::exists(to, ec) || ec) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::optional<std::filesystem::path> setAsideCorrupt(const std::filesystem::path& file, std::error_code& error) {
  return setAsideAs(file, "corrupt", error);
}

std::optional<std::filesystem::path> setAsideAs(const std::filesystem::path& file, const std::string& reason,
                                                std::error_code& error) {
  constexpr int kMostTries = 10000;  // copies set aside within one second
  const std::string base = file.string() + "." + reason + "-" + utcStamp();
  std::string target = base;
  for (int n = 2; n <= kMostTries; ++n) {
    if (renameNoReplace(file, target)) {
      error.clear();
      return std::filesystem::path(target);
    }
    if (errno != EEXIST) break;
    target = base + "-" + std::to_string(n);
  }
  error = std::error_code(errno, std::generic_category());
  return std::nullopt;
}

}  // namespace engine
