// The rectangle of a screen object on the 720 x 1280 portrait reference canvas
// (origin at the centre, y up). The object's transform localPosition x/y is the
// anchored position: the offset of the pivot from the anchor reference point in
// the parent's rectangle. Anchors and pivot are fractions of the parent's and the
// own rectangle (0,0 bottom left, 1,1 top right).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  // Size when anchors meet; growth beyond the anchored region when they are apart.
  Vec2 sizeDelta{100, 100};
  // Growing with the world's text scale (Appearance::textScale): for each whole
  // unit of scale above 1 the size grows by `textGrowth` and the pivot moves by
  // `textShift`, so a box that holds text, and the parts laid out below it, make
  // room for larger text. At a scale of 1 neither applies.
  Vec2 textGrowth{};
  Vec2 textShift{};

  // Anchored position (the owner's localPosition x, y).
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);

  // Point anchors at the parent's centre, this size, at this position.
  void setCentered(Vec2 size, Vec2 position = {});
  // Stretch over the whole parent, inset by `inset` on every side.
  void setStretch(float inset = 0);

  // The size and the anchored position as laid out at the world's text scale.
  Vec2 scaledSize() const;
  Vec2 scaledPosition() const;

  // The rectangle in the object's own space (relative to its pivot), resolved
  // against the parent's rectangle (the canvas for a root or a parent without a
  // RectTransform chain).
  Rect rect() const;
};

}  // namespace engine
