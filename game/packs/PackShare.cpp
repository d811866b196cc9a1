// Sharing an opened pack: its result line on the clipboard.
#include "game/packs/PackShare.h"

#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "game/packs/PackOpenerManager.h"
#include "game/cards/DisplayName.h"

namespace game {

std::string packs::resultLine(const std::vector<JugadorZan>& bestFirst) {
  if (bestFirst.empty() || bestFirst.front().nombre.empty()) return "Pitch Quiz · No pack opened yet";
  const std::string head = "Pitch Quiz · Pack of " + std::to_string(bestFirst.size()) + " cards";
  const JugadorZan& best = bestFirst.front();
  std::string card = displayName(best.nombre) + " (" + std::to_string(best.media);
  if (!best.posicion.empty()) card += " " + best.posicion;
  return head + " · best card: " + card + ")";
}

void PackOpenerManager::CopiarResultado() {
  if (!engine::clipboard::copy(packs::resultLine(cartaJugador)))
    engine::log::warning("pack opener: the result could not be copied");
}

}  // namespace game
