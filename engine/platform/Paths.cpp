// Locating the assets and persistent-data directories.
#include "engine/platform/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine::paths {
namespace {

namespace fs = std::filesystem;

struct Overrides {
  fs::path assets;
  fs::path data;
};

Overrides& overrides() {
  static Overrides o;
  return o;
}

fs::path executableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path{} : exe.parent_path();
}

fs::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? fs::path(value) : fs::path{};
}

}  // namespace

void setAssetsDirOverride(const fs::path& dir) { overrides().assets = dir; }
void setDataDirOverride(const fs::path& dir) { overrides().data = dir; }
void clearOverrides() { overrides() = {}; }

fs::path assetsDir() {
  if (!overrides().assets.empty()) return overrides().assets;
  if (fs::path env = fromEnvironment("PITCHQUIZ_ASSETS"); !env.empty()) return env;
  std::error_code ec;
  if (fs::path exe = executableDir(); !exe.empty()) {
    if (fs::is_directory(exe / "assets", ec)) return exe / "assets";
    // An installed game: PREFIX/bin/pitchquiz beside PREFIX/share/pitchquiz (also
    // when the tree was moved after installing, as a package's is).
    const fs::path installed = exe.parent_path() / "share" / "pitchquiz";
    if (exe.filename() == "bin" && fs::is_directory(installed, ec)) return installed;
  }
  if (fs::is_directory(PQ_SOURCE_ASSETS_DIR, ec)) return PQ_SOURCE_ASSETS_DIR;
  return PQ_INSTALL_DATADIR;
}

fs::path persistentDataDir() {
  fs::path dir = overrides().data;
  if (dir.empty()) dir = fromEnvironment("PITCHQUIZ_DATA_DIR");
  if (dir.empty()) {
    if (fs::path xdg = fromEnvironment("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) {
      dir = xdg / "pitchquiz";
    } else if (fs::path home = fromEnvironment("HOME"); !home.empty()) {
      dir = home / ".local" / "share" / "pitchquiz";
    } else {
      dir = fs::temp_directory_path() / ("pitchquiz-" + std::to_string(::getuid()));
    }
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) log::error("cannot create data directory " + dir.string() + ": " + ec.message());
  return dir;
}

namespace {

// The packaged file's full path, or no value (logged) when `relative` would leave
// the assets directory.
std::optional<fs::path> packagedPath(const fs::path& relative) {
  if (relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) {
    log::error("refused packaged file outside the assets directory: " + relative.string());
    return std::nullopt;
  }
  return assetsDir() / relative;
}

}  // namespace

std::optional<std::string> readPackagedFile(const fs::path& relative) {
  const auto file = packagedPath(relative);
  if (!file) return std::nullopt;
  auto content = readFileIfPresent(*file);
  if (!content) log::error("cannot read packaged file " + file->string());
  return content;
}

std::optional<MappedFile> mapPackagedFile(const fs::path& relative) {
  const auto file = packagedPath(relative);
  if (!file) return std::nullopt;
  auto mapped = MappedFile::open(*file);
  if (!mapped) log::error("cannot read packaged file " + file->string());
  return mapped;
}

}  // namespace engine::paths
