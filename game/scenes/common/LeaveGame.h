// The "leave the game?" modal of a game round, built with the kit: STAY closes
// it (as back does), LEAVE is wired by the game to its own rules for leaving.
// Build it last under the scene's root so it is drawn over the round.
#pragma once

#include "game/ui/Button.h"
#include "game/ui/Modal.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct LeaveGameView {
  ui::ModalView modal;
  ui::ButtonView stay;
  ui::ButtonView leave;
};

LeaveGameView buildLeaveGame(engine::GameObject& root);

}  // namespace game
