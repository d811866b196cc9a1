// Filling the live profile from the save file and saving it.
#include "game/data/Player.h"

#include "game/data/SaveSystem.h"

namespace game {

void Player::LoadPlayer() {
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

void Player::SavePlayer() { SaveSystem::SavePlayer(*this); }

}  // namespace game
