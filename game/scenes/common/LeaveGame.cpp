// The "leave the game?" modal.
#include "game/scenes/common/LeaveGame.h"

#include "engine/core/GameObject.h"
#include "game/scenes/common/LeaveGameLayout.h"
#include "game/ui/Label.h"
#include "game/ui/Wiring.h"

namespace game {

namespace layout = leavelayout;

LeaveGameView buildLeaveGame(engine::GameObject& root) {
  LeaveGameView view;
  view.modal = ui::modal(root, layout::kRoot, layout::kPanel, layout::kTitle);
  engine::GameObject& card = *view.modal.panel.root;
  ui::label(card, layout::kText, layout::kExplanation, layout::kTextStyle);
  view.stay = ui::pillButton(card, layout::kStay, layout::kStayText, ui::colour::kPanelSolid);
  view.leave = ui::pillButton(card, layout::kLeave, layout::kLeaveText, ui::colour::kWrong);
  ui::onClick(view.stay.button, *view.modal.modal, [](ui::ModalPanel& m) { m.Close(); });
  return view;
}

}  // namespace game
