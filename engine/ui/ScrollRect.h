// A scrolling area: dragging moves its content, which glides on with inertia
// after release and is kept within the viewport (the owner's rectangle) when clamped.
// Objects with a RectMask clip their children when drawn and hit-tested.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Events.h"

namespace engine {

class RectTransform;

class RectMask : public Component {};

class ScrollRect : public Component, public DragHandler {
 public:
  Handle<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  bool clamped = true;
  float decelerationRate = 0.135f;  // velocity left after one second

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;
  void update(float deltaTime) override;
  void remapReferences(const ObjectRemap& remap) override;

 private:
  void clampContent();
  Vec2 velocity_;
  Vec2 lastDelta_;
  bool dragging_ = false;
};

}  // namespace engine
