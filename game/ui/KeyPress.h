// Keys bound to a screen's buttons: a key presses its button through the same
// path as a tap (the press look, the click sound, the click on release), so a
// disabled, hidden or covered button ignores it.
#pragma once

namespace engine {
class Button;
class World;
}  // namespace engine

namespace game::ui {

void pressFromKey(engine::World& world, engine::Button& button);

}  // namespace game::ui
