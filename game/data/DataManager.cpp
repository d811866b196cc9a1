// The shared-data holder's start step, and the release of the previous holder.
#include "game/data/DataManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"

namespace game {

void DataManager::awake() {
  // The menu scene brings a new holder every time it starts; the one of the
  // previous start would otherwise keep a second copy of the database alive.
  // Deactivated at once so that no lookup by type finds it during this frame;
  // freed at the end of the frame.
  for (DataManager* other : world().findObjectsOfType<DataManager>()) {
    if (other == this) continue;
    other->gameObject().setActive(false);
    other->gameObject().destroy();
  }
}

void DataManager::start() {
  // A running game score never survives a return to the menu. Stored only when
  // there is one to clear: each store is a durable write of the preferences.
  if (engine::prefs::getInt("score", 0) != 0) engine::prefs::setInt("score", 0);
  gameObject().dontDestroyOnLoad();
}

}  // namespace game
