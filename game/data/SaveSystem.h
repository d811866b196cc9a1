// The reader and writer of the save file "/player21.qdb" in the persistent-data
// directory, and the deletion of other files there by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/Player.h"

namespace game {

class SaveSystem {
 public:
  // Clamps negative coins to 0 in `player` itself, then replaces the save file
  // with the profile (durably: a crash mid-save keeps the previous file). When
  // the file cannot be written (read-only folder, full disk, failed rename) the
  // failure is logged and shown as a notice (engine/platform/StoredFiles.h), the
  // old file stays, false is returned and the game goes on: the live profile
  // keeps the change and the next save writes it.
  // The synchronous path, for callers that need the result (tools, tests).
  static bool SavePlayer(Player& player);

  // The game's save: clamps the coins as above and queues a snapshot of the
  // profile for the stored files' writer thread (StoredFiles.h), returning at
  // once; the file follows within milliseconds, written the same durable way, and
  // a failure is reported the same way when it happens.
  static void SavePlayerSoon(Player& player);

  // True while the last save failed: the live profile holds more than the file.
  // Waits for a queued save first, so that its outcome counts.
  static bool Unsaved();

  // The profile in the save file (after any queued save is written); absent when there is no file or its root is
  // not a profile. A file that exists but cannot be read is moved aside (its
  // name + ".corrupt-" + a UTC time stamp), logged, and treated like a missing
  // one; only when it cannot be moved aside does the error reach the caller.
  static std::optional<Player> LoadPlayer();

  // Deletes the persistent-data directory + `extension` (which begins with "/"),
  // if it exists.
  static void DeleteAciertos(std::string_view extension);

  // The persistent-data directory followed directly by "/player21.qdb".
  static std::string SaveFilePath();
};

}  // namespace game
