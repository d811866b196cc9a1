// Making the shared-data holder and preparing it as the menu's start-up does.
#include "game/data/SharedDataSetup.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cards/CardSprites.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/data/SaveSystem.h"
#include "game/data/StartingCoins.h"

namespace game {

namespace {

// What startSharedDataAhead began, until a holder takes it.
struct SharedDataAhead {
  std::vector<engine::Sprite> lTipoDeCartas, lTipoDeCartasMini, imgJugadores, banderas, escudos;
  std::future<DatabaseRead> database;
};

std::unique_ptr<SharedDataAhead>& aheadSlot() {
  static std::unique_ptr<SharedDataAhead> slot;
  return slot;
}

}  // namespace

void startSharedDataAhead() {
  // The tables are loaded into a holder of their own, never part of a scene.
  DataManager tables;
  cardsprites::loadCardSprites(tables);
  auto ahead = std::make_unique<SharedDataAhead>();
  ahead->lTipoDeCartas = std::move(tables.lTipoDeCartas);
  ahead->lTipoDeCartasMini = std::move(tables.lTipoDeCartasMini);
  ahead->imgJugadores = std::move(tables.imgJugadores);
  ahead->banderas = std::move(tables.banderas);
  ahead->escudos = std::move(tables.escudos);
  ahead->database = PersistentManager::ReadDatabaseAhead(ahead->escudos);
  aheadSlot() = std::move(ahead);
}

DataManager& createSharedData(engine::World& world) {
  // An older holder (an earlier start's) goes when this one awakes, once the
  // scene is built; its records go now, before this holder's read fills a
  // second copy of them (nothing may hold one across a return to the menu).
  for (DataManager* older : world.findObjectsOfType<DataManager>())
    std::vector<JugadorZan>().swap(older->lJugadores);
  engine::GameObject& object = world.createObject(kSharedDataObject);
  DataManager& data = object.addComponent<DataManager>();
  if (std::unique_ptr<SharedDataAhead> ahead = std::move(aheadSlot())) {
    data.lTipoDeCartas = std::move(ahead->lTipoDeCartas);
    data.lTipoDeCartasMini = std::move(ahead->lTipoDeCartasMini);
    data.imgJugadores = std::move(ahead->imgJugadores);
    data.banderas = std::move(ahead->banderas);
    data.escudos = std::move(ahead->escudos);
    data.databaseAhead = std::move(ahead->database);
  } else {
    // A manifest that cannot be read has been logged; its cards go without
    // photos, flags or crests rather than not at all.
    cardsprites::loadCardSprites(data);
    // The database is read meanwhile; the hub's start (or ensureSharedData) takes it.
    data.databaseAhead = PersistentManager::ReadDatabaseAhead(data.escudos);
  }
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
