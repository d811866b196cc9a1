// Where packaged files and persistent data live, and reading packaged files.
//
// Packaged assets: --assets option or PITCHQUIZ_ASSETS, else "assets" next to the
// executable, else an installed tree's share/pitchquiz beside the executable's
// bin/, else the source tree's assets/, else the install prefix's share folder.
// Persistent data: --data-dir option or PITCHQUIZ_DATA_DIR, else
// $XDG_DATA_HOME/pitchquiz, else ~/.local/share/pitchquiz.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/MappedFile.h"

namespace engine::paths {

// Overrides from the command line (take precedence over the environment).
void setAssetsDirOverride(const std::filesystem::path& dir);
void setDataDirOverride(const std::filesystem::path& dir);
void clearOverrides();

std::filesystem::path assetsDir();
// Created on first use.
std::filesystem::path persistentDataDir();

// Reads a file below the assets directory whole. No value when it is missing or
// unreadable (the reason is logged); `relative` may not leave the assets directory.
std::optional<std::string> readPackagedFile(const std::filesystem::path& relative);
// The same file mapped read-only, for large files read once; same rules and log lines.
std::optional<MappedFile> mapPackagedFile(const std::filesystem::path& relative);

}  // namespace engine::paths
