// Setting up the shared game data (the DataManager holder) outside the menu's
// own start-up: a game scene or a simulator started directly, with no menu
// before it, needs the same holder the menu would have left behind.
//
//   game::DataManager& data = game::ensureSharedData(world);
//   if (data.lJugadores.empty()) { /* no card can be drawn: keep play disabled */ }
//
// Nothing here builds any menu object.
#pragma once

namespace engine {
class World;
}

namespace game {

class DataManager;

// The object name of a holder made here.
inline constexpr const char* kSharedDataObject = "DataManager";

// A new holder object (a scene root named kSharedDataObject) with its sprite
// tables set (card backgrounds, photos, flags, crests), marked to outlive scene
// loads. Its lists of players are empty; the database's read has started on a
// thread of its own (DataManager::databaseAhead). The menu scene makes its holder
// with this; its hub then refills the profile and takes the database's read in
// the order of its start-up. A new holder releases any older one when it awakes,
// and the older one's records at once, before its own read begins.
DataManager& createSharedData(engine::World& world);

// Starts, before any scene is built, what createSharedData would start in the
// first frame: the sprite tables are loaded here and the database's read begins
// on its thread while the rest of the process starts (renderer, fonts, sounds).
// The next createSharedData takes both, with the same tables, records and log
// lines; later ones start their own. Called on the main thread once the assets
// folder is known; a second call replaces what the first began.
void startSharedDataAhead();

// The live shared-data holder, created when there is none, as the menu would
// leave it: createSharedData, the live profile (DataManager::jugador) refilled
// from the save file, the starting coins of a first start (the menu's own rule,
// concederMonedasIniciales), the packaged player database read into lJugadores (a bad
// line ends the read there and is logged; an unreadable file leaves the list
// empty). An existing holder is returned as it is, untouched. Callers test
// lJugadores.empty() to know whether cards can be drawn.
DataManager& ensureSharedData(engine::World& world);

}  // namespace game
