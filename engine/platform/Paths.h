// Where packaged files and persistent data live, and reading packaged files.
//
// Packaged assets: --assets option or PITCHQUIZ_ASSETS, else "assets" next to the
// executable, else an installed tree's share/pitchquiz beside the executable's
// bin/ (or games/), else the install prefix's share folder (a build tree has a
// link to the source tree's assets next to its programs).
// Persistent data (the profile, counters, the device id, the local board):
// --data-dir option or PITCHQUIZ_DATA_DIR, else $XDG_DATA_HOME/pitchquiz, else
// ~/.local/share/pitchquiz. Settings and the log go to the config and state
// folders ($XDG_CONFIG_HOME/pitchquiz, $XDG_STATE_HOME/pitchquiz, by default
// ~/.config/pitchquiz and ~/.local/state/pitchquiz) unless a data folder is
// given by option or environment: then everything is kept in it. (Nothing the
// game writes can be made again, so it keeps no cache folder.)
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/MappedFile.h"

namespace engine::paths {

// Overrides from the command line (take precedence over the environment).
void setAssetsDirOverride(const std::filesystem::path& dir);
void setDataDirOverride(const std::filesystem::path& dir);
void clearOverrides();

std::filesystem::path assetsDir();
// Created on first use.
std::filesystem::path persistentDataDir();
std::filesystem::path configDir();  // prefs.json
std::filesystem::path stateDir();   // the log
// Whether a data folder was given (--data-dir or PITCHQUIZ_DATA_DIR), which
// keeps every file in it.
bool dataDirGiven();

// Earlier versions kept the settings and the log in the data folder: moves each
// such file to its own folder once, when it is there and not yet at its new
// place (a file at both places stays where it is). Returns what it did, as lines
// for the log once it is open.
std::vector<log::Line> moveEarlierFiles();

// Reads a file below the assets directory whole. No value when it is missing or
// unreadable (the reason is logged); `relative` may not leave the assets directory.
std::optional<std::string> readPackagedFile(const std::filesystem::path& relative);
// The same file mapped read-only, for large files read once; same rules and log lines.
std::optional<MappedFile> mapPackagedFile(const std::filesystem::path& relative);

}  // namespace engine::paths
