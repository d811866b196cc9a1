// The starting coins and the earlier edition's balance.
#include "game/data/StartingCoins.h"

#include "engine/platform/Preferences.h"
#include "game/data/Player.h"
#include "game/data/SaveSystem.h"

namespace game {

void concederMonedasIniciales(Player& jugador, bool perfilCargado) {
  if (engine::prefs::getInt("monedasinicio", 0) == 0) {
    if (!perfilCargado) {
      jugador.puntos = kStartingCoins;
      SaveSystem::SavePlayerSoon(jugador);
    }
    // A balance an earlier edition left is never lowered: it is carried below.
    const bool earlierBalance = engine::prefs::getInt("packcoins", 0) > 0;
    if (!earlierBalance) engine::prefs::setInt("packcoins", kStartingCoins);
    engine::prefs::setInt("monedasinicio", 1);
    // The 600 just stored is this start's own mark, not coins to carry over a
    // stored profile (preferences lost beside a kept save file).
    if (perfilCargado && !earlierBalance) engine::prefs::setInt("20to21", 1);
  }
  const int packcoins = engine::prefs::getInt("packcoins", 0);
  if (packcoins >= 1 && engine::prefs::getInt("20to21", 0) == 0) {
    jugador.puntos = packcoins;
    SaveSystem::SavePlayerSoon(jugador);
    engine::prefs::setInt("20to21", 1);
  }
}

}  // namespace game
