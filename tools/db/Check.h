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

#include "engine/core/World.h"

namespace game {
class DataManager;
class PersistentManager;
}  // namespace game

namespace pqdb {

// The menu's reading set-up outside the menu: a world with a shared-data holder
// whose crest table holds `crests`, and a hub pointing at it.
class MenuReader {
 public:
  explicit MenuReader(const std::vector<std::string>& crests);
  game::DataManager& data() { return *data_; }
  game::PersistentManager& hub() { return *hub_; }

 private:
  engine::World world_;
  game::DataManager* data_;
  game::PersistentManager* hub_;
};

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
