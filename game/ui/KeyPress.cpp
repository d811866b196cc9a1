// Pressing a button from the keyboard.
#include "game/ui/KeyPress.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace game::ui {

void pressFromKey(engine::World& world, engine::Button& button) {
  // The focus ring goes to the button and Enter presses it, as Tab and Enter would.
  world.events().setKeyFocus(&button.gameObject());
  world.events().pressKey(engine::Key::Enter);
}

}  // namespace game::ui
