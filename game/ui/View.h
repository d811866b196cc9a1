// A view: the named parts of a screen that its component reads and changes.
// A view struct lists its parts once, in `each`, which calls fn(name, handle,
// need) for every part (each element of a list of parts under the list's name);
// the remap, the start-up check and the contract tests all go through it, so a
// part added to the struct and to `each` is remapped, checked and tested.
//
//   struct HubView {
//     engine::Handle<engine::Text> txtMonedas;
//     template <class Fn> void each(Fn&& fn) { eachPart(*this, fn); }
//     template <class Fn> void each(Fn&& fn) const { eachPart(*this, fn); }
//     template <class Self, class Fn> static void eachPart(Self& v, Fn& fn) {
//       fn("txtMonedas", v.txtMonedas, ui::Part::Required);
//     }
//   };
//   assert(ui::complete(view) && "every part of the view is built");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace game::ui {

// Whether a view holds the part wherever its component runs (Required), or
// only in some scenes or states (Optional: a null handle is not a fault).
enum class Part { Required, Optional };

// The names of the required parts that are null (each element of a list once).
template <class View>
std::vector<std::string> missingParts(const View& view) {
  std::vector<std::string> missing;
  view.each([&missing](std::string_view name, const auto& handle, Part need) {
    if (need == Part::Required && !handle) missing.emplace_back(name);
  });
  return missing;
}

// Every required part of the view is there.
template <class View>
bool complete(const View& view) {
  return missingParts(view).empty();
}

// Points every part at its copy (a component's remapReferences).
template <class View>
void remapParts(View& view, const engine::ObjectRemap& remap) {
  view.each([&remap](std::string_view, auto& handle, Part) { remap.apply(handle); });
}

}  // namespace game::ui
