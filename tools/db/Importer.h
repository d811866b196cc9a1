// Converts the widely used public football-player dataset layout (RFC 4180 CSV
// with a header: sofifa_id, short_name, long_name, nationality, club_name,
// league_name, overall, player_positions, international_reputation, pace ..
// physic, gk_diving .. gk_positioning, ...) into the game's database files.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/db/DatabaseFiles.h"

namespace pqdb {

struct ImportResult {
  Database database;
  std::size_t records = 0;            // data records read from the input
  std::vector<std::string> problems;  // "line L: why", one per record left out
};

// The league names of the quiz leagues in that dataset, by challenge number.
extern const std::array<std::string_view, 6> kPublicQuizLeagues;

// The converted database, or why the input cannot be converted at all (no
// header, a required column missing, malformed CSV).
std::variant<ImportResult, std::string> importPublicDataset(std::string_view text);

}  // namespace pqdb
