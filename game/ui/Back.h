// Back on the kit's panels: whatever a screen opens over the rest (a panel, a
// card, an offer) says what back does to it, and the back key closes the
// front-most open one (engine/ui/BackKey.h). Modals carry it from the kit
// (back closes them, as a cancel); other panels are marked where they are built:
//
//   ui::closeOnBack(panel, closeButton);              // back taps the close button
//   ui::closeOnBack(round, manager, [](GameManager& m) { m.PedirSalir(); });
//   ui::holdBack(consent);                            // must be answered: back does nothing
#pragma once

#include <concepts>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/BackKey.h"

namespace game::ui {

// The object's target (added once).
engine::BackTarget& backTarget(engine::GameObject& object);

// Back taps `button` while `object` is the front-most open thing.
engine::BackTarget& closeOnBack(engine::GameObject& object, engine::GameObject& button);

// Back calls `fn` (bound to `owner`, ending with it) while `object` is front-most.
template <class Owner, class Fn>
requires std::derived_from<Owner, engine::Object> engine::BackTarget& closeOnBack(engine::GameObject& object,
                                                                                  Owner& owner, Fn&& fn) {
  engine::BackTarget& target = backTarget(object);
  target.onBack.connect(owner, std::forward<Fn>(fn));
  return target;
}

// While `object` is open and front-most, back does nothing.
engine::BackTarget& holdBack(engine::GameObject& object);

}  // namespace game::ui
