// Wiring a button to the component (or object) that asked for it: the handler
// is bound to its owner and ends with it, so callers never check handles by hand.
//
//   ui::onClick(view.button, *this, [](HigherLowerManager& m) { m.Mayor(); });
//   ui::onClick(view.button, *this, [this] { Mayor(); });
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace game::ui {

template <class Owner, class Fn>
  requires std::derived_from<Owner, engine::Object>
void onClick(engine::Button& button, Owner& owner, Fn fn) {
  // The engine's signal drops the listener with its owner and calls a copy's
  // owner when the button is copied with its prefab.
  button.onClick.connect(owner, std::move(fn));
}

template <class Owner, class Fn>
  requires std::derived_from<Owner, engine::Object>
void onClick(const engine::Handle<engine::Button>& button, Owner& owner, Fn fn) {
  onClick(*button, owner, std::move(fn));
}

}  // namespace game::ui
