// Keyboard reach and order of buttons.
#include "engine/ui/FocusOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Below this canvas area (square units) a button counts as scaled to nothing.
constexpr float kSmallestArea = 1.0f;
// A button at least this share of the canvas both ways is a backdrop.
constexpr float kBackdropShare = 0.95f;

// The nearest object, from `from` upwards, whose components take pointer events.
GameObject* pointerTarget(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (dynamic_cast<PointerHandler*>(c.get())) return o;
    }
  }
  return nullptr;
}

}  // namespace

Rect canvasBounds(const GameObject& object) {
  const ObjectGeometry g = geometryOf(object);
  const Rect& r = g.rect;
  const Vec2 corners[4] = {g.toCanvas.apply({r.x, r.y}), g.toCanvas.apply({r.x + r.width, r.y}),
                           g.toCanvas.apply({r.x, r.y + r.height}),
                           g.toCanvas.apply({r.x + r.width, r.y + r.height})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool reachableByKeyboard(const EventSystem& events, const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  const Button* button = object.getComponent<Button>();
  if (!button || !button->interactable) return false;
  const ObjectGeometry g = geometryOf(object);
  if (g.showsBack) return false;
  const Affine& m = g.toCanvas;
  const float area = std::fabs(m.a * m.d - m.b * m.c) * g.rect.width * g.rect.height;
  if (!(area >= kSmallestArea)) return false;
  // A button over the whole canvas is a modal's backdrop, not a control to walk to.
  const Rect bounds = canvasBounds(object);
  if (bounds.width >= kCanvasWidth * kBackdropShare && bounds.height >= kCanvasHeight * kBackdropShare)
    return false;
  // The centre, then four inner points: a button partly under another panel
  // stays reachable while a tap could still land on it.
  const Rect& r = g.rect;
  const Vec2 points[5] = {r.center(),
                          {r.x + r.width * 0.25f, r.y + r.height * 0.25f},
                          {r.x + r.width * 0.75f, r.y + r.height * 0.25f},
                          {r.x + r.width * 0.25f, r.y + r.height * 0.75f},
                          {r.x + r.width * 0.75f, r.y + r.height * 0.75f}};
  const Rect canvas = canvasRect();
  for (const Vec2& p : points) {
    const Vec2 at = m.apply(p);
    // Off the canvas no tap lands (panels parked beside the screen).
    if (canvas.contains(at) && pointerTarget(events.raycast(at)) == &object) return true;
  }
  return false;
}

std::vector<GameObject*> keyboardFocusOrder(const World& world) {
  struct Entry {
    GameObject* object;
    Rect bounds;
  };
  std::vector<Entry> entries;
  for (Button* button : world.findObjectsOfType<Button>()) {
    GameObject& o = button->gameObject();
    if (reachableByKeyboard(world.events(), o)) entries.push_back({&o, canvasBounds(o)});
  }
  // Rows: top edges from the top down; a button joins the row when its middle is
  // level with the row's first button (its top is above that button's middle).
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.bounds.y + a.bounds.height > b.bounds.y + b.bounds.height;
  });
  std::vector<GameObject*> order;
  order.reserve(entries.size());
  for (std::size_t start = 0; start < entries.size();) {
    const Rect& lead = entries[start].bounds;
    const float rowMiddle = lead.y + lead.height / 2;
    std::size_t end = start + 1;
    while (end < entries.size()) {
      const Rect& b = entries[end].bounds;
      if (b.y + b.height / 2 < lead.y || b.y + b.height <= rowMiddle) break;
      ++end;
    }
    std::stable_sort(entries.begin() + static_cast<long>(start), entries.begin() + static_cast<long>(end),
                     [](const Entry& a, const Entry& b) { return a.bounds.x < b.bounds.x; });
    for (std::size_t i = start; i < end; ++i) order.push_back(entries[i].object);
    start = end;
  }
  return order;
}

}  // namespace engine
