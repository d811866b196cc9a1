// `pitchquiz-db check`: reads a database file with the game's own reader, the
// hub's PersistentManager::ReadCSVText into a DataManager (crest check included),
// and sums up what the game would hold.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pqdb {

struct CheckReport {
  std::size_t records = 0;
  std::size_t goalkeepers = 0;
  std::map<int, std::size_t> byTipo;  // card type code -> records
  std::size_t missingCrests = 0;      // records whose club has no crest sprite
  std::optional<std::string> error;   // "line L: why" when reading stopped early
};

// `crests` are the crest sprite names the scene would set.
CheckReport checkDatabase(std::string_view text, const std::vector<std::string>& crests);

// {"records": N, "goalkeepers": N, "by_tipo": {"0": N, ...}, "missing_crests": N, "error": ...}
std::string toJson(const CheckReport& report);

}  // namespace pqdb
