// The cloud database's one setting: the URL of the leaderboard server. Empty
// (the default) means no server: the embedded database in the data directory.
#pragma once

#include <string>

namespace cloud::settings {

// From the command line (--leaderboard-url); takes precedence over the
// environment. An empty text removes the override.
void setDatabaseUrl(std::string url);

// The override, else PITCHQUIZ_LEADERBOARD_URL, else empty.
std::string databaseUrl();

}  // namespace cloud::settings
