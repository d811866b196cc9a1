// Wiring a button to the component (or object) that asked for it: the handler
// is bound to its owner and ends with it, so callers never check handles by
// hand; a handler taking the owner acts on the copy in a copied prefab.
//
//   ui::onClick(view.button, *this, [](HigherLowerManager& m) { m.Mayor(); });
//   ui::onClick(view.button, *this, [this] { Mayor(); });
#pragma once

#include <concepts>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace game::ui {

template <class Owner, class Fn>
requires std::derived_from<Owner, engine::Object> engine::Connection onClick(engine::Button& button, Owner& owner,
                                                                             Fn&& fn) {
  return button.onClick.connect(owner, std::forward<Fn>(fn));
}

template <class Owner, class Fn>
requires std::derived_from<Owner, engine::Object> engine::Connection onClick(
    const engine::Handle<engine::Button>& button, Owner& owner, Fn&& fn) {
  return onClick(*button, owner, std::forward<Fn>(fn));
}

// The button on `object` (added when it has none): for places another builder
// made, such as the menu's entries a hosted screen binds.
template <class Owner, class Fn>
requires std::derived_from<Owner, engine::Object> engine::Connection onClick(engine::GameObject& object,
                                                                             Owner& owner, Fn&& fn) {
  engine::Button* button = object.getComponent<engine::Button>();
  if (!button) button = &object.addComponent<engine::Button>();
  return onClick(*button, owner, std::forward<Fn>(fn));
}

}  // namespace game::ui
