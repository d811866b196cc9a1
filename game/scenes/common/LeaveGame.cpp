// The "leave the game?" modal.
#include "game/scenes/common/LeaveGame.h"

#include "engine/core/GameObject.h"
#include "game/scenes/common/LeaveGameLayout.h"
#include "engine/ui/Image.h"
#include "game/ui/Label.h"
#include "game/ui/Tr.h"
#include "game/ui/Wiring.h"

namespace game {

namespace layout = leavelayout;

// Lays the explanation and the two pills on the card that ui::modal makes, then hands back the
// view, through which the caller reaches the LEAVE button.
LeaveGameView buildLeaveGame(engine::GameObject& root) {
  LeaveGameView view;
  view.modal = ui::modal(root, layout::kRoot, layout::kPanel, tr(layout::kTitle));
  view.modal.panel.face->color = layout::kCardColour;
  engine::GameObject& card = *view.modal.panel.root;
  ui::label(card, layout::kText, tr(layout::kExplanation), layout::kTextStyle);
  view.stay = ui::pillButton(card, layout::kStay, tr(layout::kStayText), layout::kStayColour);
  view.leave = ui::pillButton(card, layout::kLeave, tr(layout::kLeaveText), layout::kLeaveColour);
  // The modal component is passed as the handler's target, so the lambda captures nothing and
  // doesn't depend on the local view.
  ui::onClick(view.stay.button, *view.modal.modal, [](ui::ModalPanel& m) { m.Close(); });
  return view;
}

}  // namespace game
