// Making the shared-data holder and preparing it as the menu's start-up does.
#include "game/data/SharedDataSetup.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cards/CardSprites.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/data/SaveSystem.h"
#include "game/data/StartingCoins.h"

namespace game {

DataManager& createSharedData(engine::World& world) {
  engine::GameObject& object = world.createObject(kSharedDataObject);
  DataManager& data = object.addComponent<DataManager>();
  // A manifest that cannot be read has been logged; its cards go without
  // photos, flags or crests rather than not at all.
  cardsprites::loadCardSprites(data);
  // The database is read meanwhile; the hub's start (or ensureSharedData) takes it.
  data.databaseAhead = PersistentManager::ReadDatabaseAhead(data.escudos);
  // Marked at once, not only at the holder's start, so that a load asked for in
  // the frame that builds it cannot take it away.
  object.dontDestroyOnLoad();
  return data;
}

DataManager& ensureSharedData(engine::World& world) {
  if (DataManager* existing = world.findObjectOfType<DataManager>()) return *existing;
  DataManager& data = createSharedData(world);
  // The profile and the start-up marks exactly as the menu's start leaves them,
  // so that a first start entered here gets its starting coins too.
  std::optional<Player> stored = SaveSystem::LoadPlayer();
  const bool perfilCargado = stored.has_value();
  if (stored) DataManager::jugador = std::move(*stored);
  concederMonedasIniciales(DataManager::jugador, perfilCargado);
  // The database reader is the hub's; a free-standing one reads into this holder
  // without bringing the rest of the hub (and its menu) along.
  PersistentManager reader;
  reader.d = &data;
  reader.LeerBaseDeDatos();
  return data;
}

}  // namespace game
