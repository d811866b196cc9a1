// The back key's stack of open targets.
#include "engine/ui/BackKey.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusOrder.h"
#include "engine/ui/Geometry.h"

namespace engine {

namespace {

// Less than this much of the canvas (square units) is nothing: a panel scaled
// away, or one whose edge only touches the screen.
constexpr float kSmallestArea = 1.0f;

// Appends an object's targets before those of its children, so a nested target comes later in the
// list and counts as nearer the front. An inactive object ends the walk for its whole subtree.
void collectOpen(const GameObject& object, std::vector<BackTarget*>& out) {
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.components()) {
    if (auto* target = dynamic_cast<BackTarget*>(c.get()); target && target->isOpen()) out.push_back(target);
  }
  for (const auto& child : object.children()) collectOpen(*child, out);
}

}  // namespace

bool BackTarget::isOpen() const {
  const GameObject& o = gameObject();
  if (!o.activeInHierarchy()) return false;
  const Rect bounds = canvasBounds(o);
  const Rect canvas = canvasRect();
  const float w = std::min(bounds.x + bounds.width, canvas.x + canvas.width) - std::max(bounds.x, canvas.x);
  const float h = std::min(bounds.y + bounds.height, canvas.y + canvas.height) - std::max(bounds.y, canvas.y);
  // Both signs are tested because two negative overlaps would multiply to a positive area: -10 by
  // -20 gives 200.
  return w > 0 && h > 0 && w * h >= kSmallestArea;
}

void BackTarget::back() {
  // The tap runs the button's handlers, which may destroy this component, so the handle is checked
  // before onBack is touched.
  Handle<BackTarget> self(this);
  if (GameObject* b = button.get()) world().events().tapButton(*b);
  if (self) onBack.emit();
}

void BackTarget::remapReferences(const ObjectRemap& remap) {
  remap.apply(button);
  onBack.remapOwners(remap);
}

std::vector<BackTarget*> openBackTargets(const World& world) {
  std::vector<BackTarget*> out;
  for (const auto& root : world.roots()) collectOpen(*root, out);
  return out;
}

bool closeFrontMost(World& world) {
  const std::vector<BackTarget*> open = openBackTargets(world);
  if (open.empty()) return false;
  // The last entry is the front-most. True is returned even if its back() changes nothing, since a
  // target that holds back still uses up the key.
  open.back()->back();
  return true;
}

}  // namespace engine
