// A screen's view: the struct of named handles a component reads and changes its
// parts through. The view lists its parts once, in `each(fn)`, and everything
// that walks the parts uses that list: the component's remapReferences (a copy
// points at its own parts), the completeness assertion in start() and the
// screen's contract test. A part of a view may be a handle, a list of handles
// or a smaller view with an `each()` of its own (a ButtonView, say).
//
//   struct HigherLowerView {
//     engine::Handle<engine::Text> txtScore;
//     std::vector<engine::Handle<engine::Button>> letras;
//     template <class Fn> void each(Fn&& fn) { ui::parts(fn, txtScore, letras); }
//   };
//   void HigherLowerManager::remapReferences(const engine::ObjectRemap& r) { ui::remap(view, r); }
//   void HigherLowerManager::start() { assert(ui::complete(view) && "higher-or-lower: a part is missing"); }
#pragma once

#include <iterator>
#include <utility>

#include "engine/core/Handle.h"

namespace game::ui {

// Calls `fn(handle)` for each handle in `part`.
template <class Fn, class Part>
void eachHandle(Fn& fn, Part& part) {
  if constexpr (requires { part.each(fn); }) {
    part.each(fn);
  } else if constexpr (requires { std::begin(part); }) {
    for (auto& element : part) eachHandle(fn, element);
  } else {
    fn(part);
  }
}

// Calls `fn(handle)` for each handle in each of `parts`, in order: a view's each().
template <class Fn, class... Parts>
void parts(Fn& fn, Parts&... each) {
  (eachHandle(fn, each), ...);
}

// Whether every part of the view is set (and alive).
template <class View>
bool complete(View& view) {
  bool all = true;
  auto check = [&all](auto& handle) { all = all && static_cast<bool>(handle); };
  view.each(check);
  return all;
}

// How many handles the view lists (a list counts its elements).
template <class View>
int partCount(View& view) {
  int n = 0;
  auto count = [&n](auto&) { ++n; };
  view.each(count);
  return n;
}

// Points every part of a copied component's view at the copy's own parts.
template <class View>
void remap(View& view, const engine::ObjectRemap& remap) {
  auto apply = [&remap](auto& handle) { remap.apply(handle); };
  view.each(apply);
}

}  // namespace game::ui
