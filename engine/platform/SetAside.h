// Moving an unreadable file (a save file, the preferences), or one put away on
// purpose, out of the way of the next write, so that what it holds is kept for
// a support tool or a person to look at: it is renamed "<file>.corrupt-YYYYMMDDTHHMMSSZ" (UTC), or with "-2",
// "-3"... behind that when the name is taken. No earlier copy is ever replaced.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

// The name it now has; no value, with `error` set, when it could not be moved
// (it is then left where it was).
std::optional<std::filesystem::path> setAsideCorrupt(const std::filesystem::path& file, std::error_code& error);

// The same for a file put away on purpose (a profile the player reset): it is
// renamed "<file>.<reason>-YYYYMMDDTHHMMSSZ", with "-2", "-3"... when taken.
std::optional<std::filesystem::path> setAsideAs(const std::filesystem::path& file, const std::string& reason,
                                                std::error_code& error);

}  // namespace engine
