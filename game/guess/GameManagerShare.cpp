// Sharing a finished guess game: its result line on the clipboard.
#include <algorithm>
#include <string>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/ScoreLabel.h"
#include "game/guess/GameManager.h"
#include "game/ui/Tr.h"

namespace game {

// Copies the lost game's result to the clipboard as one translated line. The score is read from
// the end panel's label, which fallo() fills, and counts as 0 without one. The best is never shown
// below that score. A refused copy is logged and returns false.
bool GameManager::CopiarResultado() {
  const std::int32_t score = trailingNumber(view.txtScoreFin ? view.txtScoreFin->text : std::string()).value_or(0);
  const std::int32_t best = std::max(score, DataManager::jugador.highScore);
  const std::string line = ui::fill(trn("Pitch Quiz · Guess the player · {} point (best {})",
                                        "Pitch Quiz · Guess the player · {} points (best {})", score),
                                    ui::number(score), ui::number(best));
  if (engine::clipboard::copy(line)) return true;
  engine::log::warning("guess game: the result could not be copied");
  return false;
}

}  // namespace game
