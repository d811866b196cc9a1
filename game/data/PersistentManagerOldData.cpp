// The hub's one-time removal of the files an earlier edition left in the
// persistent-data directory.
#include "engine/platform/Preferences.h"
#include "game/data/PersistentManager.h"
#include "game/data/SaveSystem.h"

namespace game {

void PersistentManager::DeleteOldData() {
  if (engine::prefs::getInt("packcoins", 0) <= 0 || engine::prefs::getInt("old", 0) != 0) return;
  for (const char* file : {"/att.qdb", "/col.qdb", "/coll.qdb", "/gplayers.qdb", "/zan.qdb"}) {
    SaveSystem::DeleteAciertos(file);
  }
  engine::prefs::setInt("old", 1);
}

}  // namespace game
