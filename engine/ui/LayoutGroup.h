// The base of layout groups: padding, the child rectangles that take part in
// layout, and placing a child along one axis. The world's layout pass calls the
// four steps on every active group each frame, parents before children.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;

  // Refreshes rectChildren(): the active children that have a RectTransform.
  virtual void calculateLayoutInputHorizontal();
  virtual void calculateLayoutInputVertical() {}
  virtual void setLayoutHorizontal() {}
  virtual void setLayoutVertical() {}

  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

 protected:
  // Places `child` with its top-left corner at `position` from the group's top-left
  // corner along `axis` (0 horizontal, rightwards; 1 vertical, downwards), with
  // the given size along that axis. Anchors become the group's top left.
  void setChildAlongAxis(RectTransform& child, int axis, float position, float size);

 private:
  std::vector<RectTransform*> rectChildren_;
};

// Runs the layout pass over the world (called by World::frame).
void runLayoutPass(class World& world);

}  // namespace engine
