// The leaderboard's rules that need no scene: reading entries of a snapshot,
// the score in a label, the name part of a stored profile name, and the checks
// of a typed user name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ScoreLabel.h"
#include "services/cloud/Snapshot.h"

namespace game {

inline constexpr const char* kLeaderboardNode = "zan21";
inline constexpr int kLeaderboardRows = 25;

struct LeaderboardEntry {
  std::string username;
  std::int32_t score = 0;
};

// A child's value as an entry: an object with a text "username" and an
// integer "score" from 0 to 2^31-1. Anything else is no entry.
std::optional<LeaderboardEntry> readEntry(const cloud::Json& value);

// The valid entries of a snapshot, in its order; invalid children are skipped.
std::vector<LeaderboardEntry> readEntries(const cloud::DataSnapshot& snapshot);

// The part of a stored profile name before its first "_".
std::string namePart(std::string_view stored);

// Upper case for the name checks: ASCII and the accented Latin letters.
std::string upperName(std::string_view text);

// The typed name equals one of the names, both compared by their name key
// (NameForm: normal form, case folded, accents dropped; missing names skipped).
bool isLeaderboardName(std::string_view typed,
                       const std::array<std::optional<std::string>, kLeaderboardRows>& names);

// The typed name equals a banned word, both by their name key (whole texts only).
bool isBannedWord(std::string_view typed, const std::vector<std::string>& words);

// Why the typed name cannot be a leaderboard key: empty, only spaces, nothing
// visible (format characters only, say), not UTF-8, an "_"
// (the profile keeps the name before its first "_"), or a character or length
// the database refuses in a key ("/" among them). Empty when it can.
std::string keyRefusal(std::string_view typed);

// The lines of the banned-word file, each without its line end (a CR before
// the LF is not part of the word); a last line without LF counts too.
std::vector<std::string> splitBadWords(std::string_view text);

}  // namespace game
