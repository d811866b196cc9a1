// Marking panels for the back key.
#include "game/ui/Back.h"

namespace game::ui {

// Keeps one BackTarget per object: backTarget finds or adds it, and both closeOnBack and holdBack
// go through it, so marking a panel twice reuses the same target.
engine::BackTarget& backTarget(engine::GameObject& object) {
  if (auto* target = object.getComponent<engine::BackTarget>()) return *target;
  return object.addComponent<engine::BackTarget>();
}

engine::BackTarget& closeOnBack(engine::GameObject& object, engine::GameObject& button) {
  engine::BackTarget& target = backTarget(object);
  target.button = &button;
  return target;
}

engine::BackTarget& holdBack(engine::GameObject& object) { return backTarget(object); }

}  // namespace game::ui
