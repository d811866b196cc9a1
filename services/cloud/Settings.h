// The cloud database's one setting: the URL of the leaderboard server. Empty
// (the default) means no server: the embedded database in the data directory.
// The command line's URL wins over the environment's, which wins over the one
// the player stored in the game's settings.
#pragma once

#include <string>

namespace cloud::settings {

// From the command line (--leaderboard-url); takes precedence over the
// environment. An empty text removes the override.
void setDatabaseUrl(std::string url);

// The override, else PITCHQUIZ_LEADERBOARD_URL, else the player's stored
// choice ("settings.leaderboardUrl" in the preference store), else empty.
std::string databaseUrl();

// The override or the environment's URL: what the stored choice gives way to
// (empty when neither is set).
std::string fixedDatabaseUrl();

inline constexpr const char* kStoredUrlKey = "settings.leaderboardUrl";

}  // namespace cloud::settings
