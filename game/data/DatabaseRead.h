// The player database read ahead, on a thread of its own, while the menu's first
// frames are built and drawn: the shared-data holder's creation starts it
// (PersistentManager::ReadDatabaseAhead) and the hub's database read takes it
// (PersistentManager::ReadCSVFiles), with the records, crest marks and error a
// read on the spot gives, logged then, on the main thread, as that read logs them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/data/JugadorZan.h"

namespace game {

struct DatabaseRead {
  // False when the file could not be opened: the hub reads it on the spot, which says why.
  bool opened = false;
  std::vector<JugadorZan> records;       // in file order, up to a bad line
  std::vector<char> withoutCrest;        // by record: its club has no crest sprite
  std::optional<std::size_t> errorLine;  // the CsvError of the read, if any
  std::string errorWhy;
};

}  // namespace game
