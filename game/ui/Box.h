// Named layout boxes: what a screen's layout header is made of. A box names the
// object it becomes and says where it sits in its parent: an anchor (a point or
// edge of the parent, which is also the box's own pivot), an offset from it and
// a size. With the stretching anchors the size is what the box adds to (or, when
// negative, takes from) the parent's extent along the stretched axis.
//
//   inline constexpr ui::Box kTitle{"Titulo", ui::Anchor::Top, {0, -136}, {672, 56}};
//   engine::GameObject& title = ui::node(root, kTitle);
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game::ui {

enum class Anchor {
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Stretch,        // both axes: the whole parent, grown by `size`
  StretchTop,     // across the top edge: full width grown by size.x, size.y high
  StretchBottom,  // across the bottom edge
};

// The name is viewed, not owned: a box named by a temporary string (a numbered
// row, say) is to be used within the same call, `ui::node(list, centred("Fila" +
// std::to_string(i), ...))`, never kept.
struct Box {
  std::string_view name;
  Anchor anchor = Anchor::Center;
  engine::Vec2 at{};  // offset of the box's pivot from the anchor point
  engine::Vec2 size{};
  // A box that grows and shrinks about its centre whatever its anchor (a tile
  // of a list anchored to the list's top, say); otherwise the anchor is the pivot.
  bool centrePivot = false;
  // With a larger text scale: what the size gains and how far the box moves for
  // each whole unit of scale above 1 (engine::RectTransform::textGrowth). A part
  // below a label that grows moves down with it: `.movingWithText({0, -12})`.
  engine::Vec2 textGrowth{};
  engine::Vec2 textShift{};

  // The same box under another name, or moved.
  constexpr Box named(std::string_view other) const {
    Box b = *this;
    b.name = other;
    return b;
  }
  constexpr Box movedTo(engine::Vec2 position) const {
    Box b = *this;
    b.at = position;
    return b;
  }
  constexpr Box resized(engine::Vec2 other) const {
    Box b = *this;
    b.size = other;
    return b;
  }
  constexpr Box pivotingAtCentre() const {
    Box b = *this;
    b.centrePivot = true;
    return b;
  }
  constexpr Box growingWithText(engine::Vec2 growth) const {
    Box b = *this;
    b.textGrowth = growth;
    return b;
  }
  constexpr Box movingWithText(engine::Vec2 shift) const {
    Box b = *this;
    b.textShift = shift;
    return b;
  }
};

// A centred box (the most common kind).
constexpr Box centred(std::string_view name, engine::Vec2 at, engine::Vec2 size) {
  return {name, Anchor::Center, at, size};
}

// The top and bottom edges of a centred box, in its parent: for a part that
// follows another (`centred("Carta", {0, ui::bottomOf(kTopBar) - 238}, ...)`).
constexpr float topOf(const Box& b) { return b.at.y + b.size.y / 2; }
constexpr float bottomOf(const Box& b) { return b.at.y - b.size.y / 2; }

// The i-th box of a grid laid out from its first box (`first`, named `name`):
// `columns` to a row, each `step` from the last (x to the right, y down), each
// row centred on the first box's x. The name is viewed, as with any box. Where
// the first box grows with the text, the others move with it to stay apart.
Box listed(const Box& first, std::string_view name, int i, int columns, engine::Vec2 step);

// Rows of a list that grow with the text: each row gains half its height per
// unit of text scale (a quarter taller at 150 %), so a row's text keeps room
// above and below it.
constexpr float rowTextGrowth(float rowHeight) { return rowHeight / 2; }
// The first of `count` rows one under the other, centred boxes in a content box
// hanging from its top (StretchTop), and that content: each row grows by
// `growth` per unit of text scale, the content by all of theirs, and the first
// row keeps to the content's top (lay out the others with `listed`).
constexpr Box firstOfGrowingRows(const Box& first, int count, float growth) {
  return first.growingWithText({0, growth}).movingWithText({0, static_cast<float>(count - 1) * growth / 2});
}
constexpr Box contentOfGrowingRows(const Box& content, int count, float growth) {
  return content.growingWithText({0, static_cast<float>(count) * growth});
}

// Sets the anchors, pivot, size and position of `rect` from the box.
void place(engine::RectTransform& rect, const Box& box);

// A new child of `parent` named and placed by the box.
engine::GameObject& node(engine::GameObject& parent, const Box& box);
// Shorthand for builders that place by centre: a centred box of `size` at `at`.
engine::GameObject& centredNode(engine::GameObject& parent, std::string_view name, engine::Vec2 size,
                                engine::Vec2 at);

}  // namespace game::ui
