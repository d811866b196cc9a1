// The leaderboard's and the name entry's references into a copied hierarchy.
#include "game/data/DataManager.h"
#include "game/menu/LeaderboardDaily.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/Record.h"

namespace game {

void PlayerScore::remapReferences(const engine::ObjectRemap& remap) {
  ui::remap(static_cast<LeaderboardView&>(*this), remap);
  remap.apply(dm);
}

void DailyBoard::remapReferences(const engine::ObjectRemap& remap) {
  ui::remap(static_cast<DailyBoardView&>(*this), remap);
  remap.apply(scorer);
}

void Record::remapReferences(const engine::ObjectRemap& remap) {
  ui::remap(static_cast<RecordView&>(*this), remap);
}

}  // namespace game
