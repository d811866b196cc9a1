// Pointer events and the interfaces of the components that take them. An event
// goes to every handler on the nearest object, from the one hit upwards, that
// has a handler of its kind.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
  Vec2 position;           // canvas units
  Vec2 pressPosition;      // where the pointer went down
  Vec2 delta;              // movement since the previous event
  Handle<GameObject> hit;  // object under the pointer
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  // A press and a release on the same handler, with no drag in between.
  virtual void onPointerClick(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
};

}  // namespace engine
