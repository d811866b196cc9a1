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
  engine::Handle<Owner> bound(&owner);
  button.addOnClick([bound, fn = std::move(fn)]() mutable {
    Owner* o = bound.get();
    if (!o) return;  // the owner is gone: the handler ends with it
    if constexpr (std::is_invocable_v<Fn&, Owner&>) {
      fn(*o);
    } else {
      fn();
    }
  });
}

template <class Owner, class Fn>
  requires std::derived_from<Owner, engine::Object>
void onClick(const engine::Handle<engine::Button>& button, Owner& owner, Fn fn) {
  onClick(*button, owner, std::move(fn));
}

}  // namespace game::ui
