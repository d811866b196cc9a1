// The files of a web page served from a folder (--web DIR) beside the board:
// a URL path is mapped into the folder without leaving it ("/" is
// index.html), and only regular files are served, with their content type.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pq::server {

struct StaticFile {
  std::filesystem::path file;
  const char* contentType = "application/octet-stream";
};

// The largest file served (the page's program and data are a few MiB).
inline constexpr std::size_t kMaxStaticFileBytes = std::size_t{64} << 20;

// The file a decoded URL path names under `root`; nullopt when there is none
// there (a missing file, a folder, a path with "..", a link out of `root`).
std::optional<StaticFile> findStaticFile(const std::filesystem::path& root, std::string_view urlPath);

// The content type of a file by its extension.
const char* contentTypeFor(const std::filesystem::path& file);

}  // namespace pq::server
