// Turning layout boxes into rectangles.
#include "game/ui/Box.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game::ui {

namespace {

// Turns Box descriptions into RectTransform values. node creates the child and hands its rectangle
// to place, which sets anchors and pivot from the box's anchor, using this function for the point
// anchors and its own cases for the stretching ones. listed works one step earlier, deriving
// further boxes of a grid from the first.
engine::Vec2 anchorPoint(Anchor anchor) {
  switch (anchor) {
    case Anchor::Center: return {0.5f, 0.5f};
    case Anchor::Top: return {0.5f, 1};
    case Anchor::Bottom: return {0.5f, 0};
    case Anchor::Left: return {0, 0.5f};
    case Anchor::Right: return {1, 0.5f};
    case Anchor::TopLeft: return {0, 1};
    case Anchor::TopRight: return {1, 1};
    case Anchor::BottomLeft: return {0, 0};
    case Anchor::BottomRight: return {1, 0};
    case Anchor::Stretch:
    case Anchor::StretchTop:
    case Anchor::StretchBottom: break;
  }
  return {0.5f, 0.5f};
}

}  // namespace

// Column offsets are measured from the row's centre: with 3 columns, i = 0 lies one step left of
// `first` and i = 5 one step right and one row down. Only an odd column count puts a box exactly
// at first's x. `columns` must not be zero, as it divides i.
Box listed(const Box& first, std::string_view name, int i, int columns, engine::Vec2 step) {
  const float column = static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2.0f;
  const float line = static_cast<float>(i / columns);
  // Boxes that grow with the text keep as far apart as at a scale of 1.
  const engine::Vec2 shift{first.textShift.x + column * first.textGrowth.x,
                           first.textShift.y - line * first.textGrowth.y};
  return first.named(name)
      .movedTo({first.at.x + column * step.x, first.at.y - line * step.y})
      .movingWithText(shift);
}

void place(engine::RectTransform& rect, const Box& box) {
  switch (box.anchor) {
    case Anchor::Stretch:
      rect.anchorMin = {0, 0};
      rect.anchorMax = {1, 1};
      rect.pivot = {0.5f, 0.5f};
      break;
    case Anchor::StretchTop:
      rect.anchorMin = {0, 1};
      rect.anchorMax = {1, 1};
      rect.pivot = {0.5f, 1};
      break;
    case Anchor::StretchBottom:
      rect.anchorMin = {0, 0};
      rect.anchorMax = {1, 0};
      rect.pivot = {0.5f, 0};
      break;
    default: {
      const engine::Vec2 p = anchorPoint(box.anchor);
      rect.anchorMin = rect.anchorMax = rect.pivot = p;
      break;
    }
  }
  // Comes after the switch to replace the pivot chosen there. The offset then places the centre: a
  // Top box 100 high at y = -50 touches the parent's top edge.
  if (box.centrePivot) rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = box.size;
  rect.textGrowth = box.textGrowth;
  rect.textShift = box.textShift;
  rect.setAnchoredPosition(box.at);
}

// The name is copied into a string here, so the box's view need only last for this call.
engine::GameObject& node(engine::GameObject& parent, const Box& box) {
  engine::GameObject& object = parent.addChild(std::string(box.name));
  place(object.addComponent<engine::RectTransform>(), box);
  return object;
}

engine::GameObject& centredNode(engine::GameObject& parent, std::string_view name, engine::Vec2 size,
                                engine::Vec2 at) {
  return node(parent, centred(name, at, size));
}

}  // namespace game::ui
