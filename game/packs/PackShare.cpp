// Sharing an opened pack: its result line on the clipboard.
#include "game/packs/PackShare.h"

#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "game/cards/PositionNames.h"
#include "game/packs/PackOpenerManager.h"
#include "game/ui/Tr.h"
#include "game/cards/DisplayName.h"

namespace game {

// Builds the one-line summary of an opened pack and puts it on the clipboard. The text is made
// from the cards alone, so the copy step relies on cartaJugador already being in best-first order.
// A failed copy is only logged.
std::string packs::resultLine(const std::vector<JugadorZan>& bestFirst) {
  if (bestFirst.empty() || bestFirst.front().nombre.empty()) return tr("Pitch Quiz · No pack opened yet");
  const auto count = static_cast<long long>(bestFirst.size());
  const std::string head =
      ui::fill(trn("Pitch Quiz · Pack of {} card", "Pitch Quiz · Pack of {} cards", count), ui::number(count));
  const JugadorZan& best = bestFirst.front();
  // The bracket opened here is closed in the return: "NAME (64 GK)", or "NAME (64)" when the card
  // has no position.
  std::string card = displayName(best.nombre) + " (" + std::to_string(best.media);
  if (!best.posicion.empty()) card += " " + cards::positionName(best.posicion);
  return ui::fill(tr("{} · best card: {}"), head, card + ")");
}

void PackOpenerManager::CopiarResultado() {
  if (!engine::clipboard::copy(packs::resultLine(cartaJugador)))
    engine::log::warning("pack opener: the result could not be copied");
}

}  // namespace game
