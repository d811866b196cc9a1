// The generator of the database the game ships with: fictional footballers in
// fictional clubs of about fifty leagues, deterministic from a seed.
#pragma once

#include <cstdint>

#include "tools/db/DatabaseFiles.h"

namespace pqdb {

struct GeneratorOptions {
  std::uint64_t seed = 2021;
  int players = 18000;  // ordinary cards, one per player; special editions come on top
};

// The whole database, rosters included. The same options give the same rows on
// every platform.
Database generateDatabase(const GeneratorOptions& options);

// The league name the generator gives the top division of a country.
std::string topDivisionName(std::string_view country);

}  // namespace pqdb
