// Filling the live profile from the save file and saving it.
#include "game/data/Player.h"

#include "engine/platform/Log.h"
#include "game/data/SaveSystem.h"

namespace game {

void Player::LoadPlayer() {
  // After a failed save the file is older than this profile: refilling from it
  // would lose what the player earned since. Keep it and try the save again.
  if (SaveSystem::Unsaved()) {
    engine::log::warning("the profile in memory is newer than " + SaveSystem::SaveFilePath() +
                         " (the last save failed); kept, saving again");
    SaveSystem::SavePlayerSoon(*this);
    return;
  }
  std::optional<Player> loaded = SaveSystem::LoadPlayer();
  if (!loaded) return;
  puntos = loaded->puntos;
  aciertosTotalesJugador = loaded->aciertosTotalesJugador;
  fallosTotalesJugador = loaded->fallosTotalesJugador;
  highScore = loaded->highScore;
  nomUsuario = std::move(loaded->nomUsuario);
  numPackAbiertos = loaded->numPackAbiertos;
  exp = loaded->exp;
  // The lists are taken over from the loaded profile, not copied entry by entry.
  lMyItems = std::move(loaded->lMyItems);
  challengeCodes = std::move(loaded->challengeCodes);
}

void Player::SavePlayer() { SaveSystem::SavePlayerSoon(*this); }

}  // namespace game
