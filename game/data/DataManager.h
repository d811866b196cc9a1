// The shared game data: the player database, the sprite tables cards are drawn
// with and the leaderboard's lowest score, in one holder of the menu scene that
// outlives scene loads; plus the live profile and the advert flag, which exist
// once for the whole process.
//
// Records of lJugadores are filled once per start of the menu scene and never
// added to afterwards, so other structures (the games' current cards, a quiz
// level's players, the pack opener's draws) may hold JugadorZan* into it while
// this holder lives. A newer holder releases the older one when it starts, which
// ends those pointers too: nothing may keep one across a return to the menu.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "game/data/DatabaseRead.h"
#include "game/data/JugadorZan.h"
#include "game/data/Player.h"
#include "game/data/SpriteIndex.h"

namespace game {

class DataManager : public engine::Component {
 public:
  std::vector<JugadorZan> lJugadores;  // the player database, in file order
  // Why the player database could not be read whole ("players_21.csv line L:
  // why", "players_21.csv: no player records"), for the screens to show.
  std::optional<std::string> databaseError;
  // The read of the database started with the holder, until the hub takes it.
  std::future<DatabaseRead> databaseAhead;

  // Set by the scene: a sprite's name is the club, the nationality or the photo
  // name of a record; the card backgrounds are indexed by card type code.
  std::vector<engine::Sprite> escudos;
  std::vector<engine::Sprite> banderas;
  std::vector<engine::Sprite> imgJugadores;
  std::vector<engine::Sprite> lTipoDeCartas;
  std::vector<engine::Sprite> lTipoDeCartasMini;
  // Name indexes of the three tables above (Functions' look-ups), kept here so
  // that they outlive scene loads with the tables.
  SpriteIndex indiceEscudos;
  SpriteIndex indiceBanderas;
  SpriteIndex indiceFotos;

  // The lowest of the leaderboard's 25 best scores once it has been shown; until
  // then the scene's value (0 reads as not yet loaded).
  std::int32_t minPuntosRecord = 0;
  // The leaderboard's first load has finished or failed.
  bool cargado = false;
  // The cloud database's application object, set by the cloud start-up.
  std::shared_ptr<void> app;

  // The rewarded-advert offer of the guess game is used up.
  static inline bool AdMostrado = false;
  // The one live profile, refilled from the save file at every menu start.
  static inline Player jugador{};

  // Releases the holder of an earlier menu start, before any component of the
  // new scene starts and could find it.
  void awake() override;
  // Resets the running score and keeps this holder across scene loads.
  void start() override;
};

}  // namespace game
