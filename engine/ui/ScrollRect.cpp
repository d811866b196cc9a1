// The scrolling area: drag, inertia and clamping of its content.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::onBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {};
}

void ScrollRect::onDrag(const PointerEvent& event) {
  RectTransform* c = content.get();
  if (!c) return;
  // Pointer movement in canvas units, brought into this object's space.
  const ObjectGeometry g = geometryOf(gameObject());
  Vec2 delta = event.delta;
  if (auto inverse = g.toCanvas.inverse()) {
    const Vec2 origin = inverse->apply({0, 0});
    delta = inverse->apply(event.delta) - origin;
  }
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  c->setAnchoredPosition(c->anchoredPosition() + delta);
  lastDelta_ = delta;
  clampContent();
}

void ScrollRect::onEndDrag(const PointerEvent&) {
  dragging_ = false;
  // The last movement, as units per second at the reference frame rate.
  if (inertia) velocity_ = lastDelta_ * 60.0f;
  lastDelta_ = {};
}

void ScrollRect::update(float deltaTime) {
  RectTransform* c = content.get();
  if (!c || dragging_ || deltaTime <= 0) return;
  if (velocity_.sqrMagnitude() < 1) {
    velocity_ = {};
    return;
  }
  c->setAnchoredPosition(c->anchoredPosition() + velocity_ * deltaTime);
  velocity_ = velocity_ * std::pow(decelerationRate, deltaTime);
  clampContent();
}

void ScrollRect::clampContent() {
  RectTransform* c = content.get();
  if (!c || !clamped) return;
  // Keep the content covering the viewport where it is larger than it.
  GameObject* viewport = c->gameObject().parent();
  if (!viewport) return;
  const Rect view = localRect(*viewport);
  const Rect inner = localRect(c->gameObject());
  const Vec2 at = pivotInParent(c->gameObject());
  Vec2 shift{};
  for (int axis = 0; axis < 2; ++axis) {
    const float viewMin = axis == 0 ? view.x : view.y;
    const float viewSize = axis == 0 ? view.width : view.height;
    const float innerMin = (axis == 0 ? inner.x : inner.y) + at[axis];
    const float innerSize = axis == 0 ? inner.width : inner.height;
    if (innerSize <= viewSize) {
      // Smaller content sticks to the viewport's top or left.
      const float target = axis == 0 ? viewMin : viewMin + viewSize - innerSize;
      shift[axis] = target - innerMin;
    } else if (innerMin > viewMin) {
      shift[axis] = viewMin - innerMin;
    } else if (innerMin + innerSize < viewMin + viewSize) {
      shift[axis] = viewMin + viewSize - (innerMin + innerSize);
    }
    if (shift[axis] != 0) velocity_[axis] = 0;
  }
  if (!horizontal) shift.x = 0;
  if (!vertical) shift.y = 0;
  c->setAnchoredPosition(c->anchoredPosition() + shift);
}

void ScrollRect::remapReferences(const ObjectRemap& remap) { remap.apply(content); }

}  // namespace engine
