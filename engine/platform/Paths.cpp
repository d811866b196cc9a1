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

// Decides which directories the program uses and reads packaged files from the assets one. For
// assets and data alike an override set in the program wins over the environment variable, which
// wins over the default places. Directories are worked out anew on each call, so a changed
// override takes effect at once. A given data directory serves data, config and state together;
// otherwise the three follow the XDG variables, and moveEarlierFiles() carries files from the data
// directory to the other two.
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
  // A variable set to an empty string counts as unset.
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
    // Assets lying beside the executable win over an installed copy.
    if (fs::is_directory(exe / "assets", ec)) return exe / "assets";
    // An installed game: PREFIX/bin/pitchquiz (a package's /usr/games/pitchquiz)
    // beside PREFIX/share/pitchquiz, also when the tree was moved after installing.
    const fs::path installed = exe.parent_path() / "share" / "pitchquiz";
    // For /opt/game/bin/pitchquiz, exe is /opt/game/bin and installed is
    // /opt/game/share/pitchquiz. The check of the folder name keeps a program run from elsewhere
    // from picking up an unrelated share directory.
    if ((exe.filename() == "bin" || exe.filename() == "games") && fs::is_directory(installed, ec))
      return installed;
  }
  return PQ_INSTALL_DATADIR;
}

namespace {

fs::path givenDataDir() {
  if (!overrides().data.empty()) return overrides().data;
  return fromEnvironment("PITCHQUIZ_DATA_DIR");
}

// $VARIABLE/pitchquiz, else ~/HOME_RELATIVE/pitchquiz (a relative XDG value is
// ignored, as the base directory rules say), else a folder of this user in /tmp.
fs::path xdgDir(const char* variable, const char* homeRelative) {
  if (fs::path xdg = fromEnvironment(variable); !xdg.empty() && xdg.is_absolute()) return xdg / "pitchquiz";
  if (fs::path home = fromEnvironment("HOME"); !home.empty()) return home / homeRelative / "pitchquiz";
  return fs::temp_directory_path() / ("pitchquiz-" + std::to_string(::getuid()));
}

fs::path created(const fs::path& dir, const char* what) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The path is returned even when it could not be created, so callers get the failure when they
  // use a file in it.
  if (ec) log::error(std::string("cannot create ") + what + " directory " + dir.string() + ": " + ec.message());
  return dir;
}

// Moves `from` to `to` (a copy and a removal across file systems); `from` stays
// whole unless `to` is complete.
bool moveFile(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  // Only a move between file systems is retried as a copy; other errors, such as missing
  // permission, are reported as they are.
  if (ec != std::errc::cross_device_link) {
    error = ec.message();
    return false;
  }
  // The copy is made next to the target under another name, so the last rename stays within one
  // file system and `to` never appears half written.
  const fs::path partial = to.string() + ".moving";
  fs::copy_file(from, partial, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(partial, to, ec);
  if (ec) {
    // The message is taken first because the clean-up below reuses ec.
    error = ec.message();
    fs::remove(partial, ec);
    return false;
  }
  fs::remove(from, ec);
  return true;
}

}  // namespace

bool dataDirGiven() { return !givenDataDir().empty(); }

fs::path persistentDataDir() {
  const fs::path given = givenDataDir();
  return created(given.empty() ? xdgDir("XDG_DATA_HOME", ".local/share") : given, "data");
}

fs::path configDir() {
  const fs::path given = givenDataDir();
  return created(given.empty() ? xdgDir("XDG_CONFIG_HOME", ".config") : given, "config");
}

fs::path stateDir() {
  const fs::path given = givenDataDir();
  return created(given.empty() ? xdgDir("XDG_STATE_HOME", ".local/state") : given, "state");
}

// Outcomes are returned as log lines, not written here, so the caller chooses when to log them;
// the log files are themselves among those moved. A second run finds nothing left to do for files
// already moved.
std::vector<log::Line> moveEarlierFiles() {
  std::vector<log::Line> moves;
  // With a given directory all three places are the same, so there is nothing to move.
  if (dataDirGiven()) return moves;
  const fs::path data = persistentDataDir();
  struct Earlier {
    const char* name;
    fs::path to;
  };
  const fs::path config = configDir();
  const fs::path state = stateDir();
  const Earlier earlier[] = {{"prefs.json", config},
                             {"pitchquiz.log", state},
                             {"pitchquiz.log.1", state},
                             {"pitchquiz.log.2", state},
                             {"pitchquiz.log.3", state}};
  for (const Earlier& file : earlier) {
    const fs::path from = data / file.name;
    const fs::path to = file.to / file.name;
    std::error_code ec;
    // Source and target are equal when, for example, XDG_CONFIG_HOME and XDG_DATA_HOME name the
    // same directory; without this test the file would be reported as already there.
    if (from == to || !fs::is_regular_file(from, ec)) continue;
    // A rename would silently replace the target, so an existing file there is kept and the
    // earlier one stays too.
    if (fs::exists(to, ec)) {
      moves.push_back(
          {log::Level::Warning, "kept " + from.string() + " where it is: " + to.string() + " is already there"});
      continue;
    }
    std::string error;
    if (moveFile(from, to, error)) {
      moves.push_back({log::Level::Info, "moved " + from.string() + " to " + to.string()});
    } else {
      moves.push_back({log::Level::Error, "cannot move " + from.string() + " to " + to.string() + ": " + error});
    }
  }
  return moves;
}

namespace {

// The packaged file's full path, or no value (logged) when `relative` would leave
// the assets directory.
std::optional<fs::path> packagedPath(const fs::path& relative) {
  // Normalising first folds inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
  // becomes "../b" and is refused. An absolute path is refused because operator/ would drop the
  // assets directory in front of it.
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
