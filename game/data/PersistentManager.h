// The menu scene's hub: loads the profile, runs the start-up checks, removes an
// earlier edition's files and reads the player database into the shared data.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"
#include "game/data/JugadorZan.h"

namespace game {

class DataManager;
class Functions;
class Player;

// Why the player database stopped being read: the 1-based line and the reason.
struct CsvError {
  std::size_t line = 0;
  std::string why;
  std::string describe() const { return "line " + std::to_string(line) + ": " + why; }
};

class PersistentManager : public engine::Component {
 public:
  // The packaged player database.
  static constexpr std::string_view kDatabaseFile = "players_21.csv";

  engine::Handle<DataManager> d;  // the menu scene's shared-data holder
  engine::Handle<Functions> f;    // the scene's card drawing component

  // Reads the packaged "players_21.csv" into d->lJugadores, then logs every club
  // without a crest sprite.
  void ReadCSVFiles();
  // ReadCSVFiles after the file has been fetched: appends the records of `text`
  // to d->lJugadores; on a bad line logs the error and stops there (records before
  // it stay, no crest check), otherwise runs the crest check.
  std::optional<CsvError> ReadCSVText(std::string_view text);

  // The database layout itself, with no engine: appends one record per data line
  // of `text` to `into`, in file order, and stops at the first bad or short line.
  // Header lines (column 0 "player_id"), lines with an empty column 1 and empty
  // lines give no record. Large texts are read in parts by worker threads; the
  // call returns when every part is read.
  static std::optional<CsvError> ParseCSVText(std::string_view text,
                                              std::vector<JugadorZan>& into);
  // The crest check: one log line holding the club name for every record whose
  // club has no sprite in `escudos`. Returns the number of such records.
  static std::size_t ComprobarEscudos(const std::vector<JugadorZan>& jugadores,
                                      const std::vector<engine::Sprite>& escudos);

  // Deletes the five files of the earlier edition, once.
  void DeleteOldData();
};

}  // namespace game
