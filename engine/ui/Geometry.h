// Where screen objects are on the canvas: the affine map from an object's own
// rectangle space to canvas space, used by hit testing and by the renderer alike.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;

// p' = (a*x + c*y + tx, b*x + d*y + ty)
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& o) const;  // this after o
  std::optional<Affine> inverse() const;
  static Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
};

struct ObjectGeometry {
  Rect rect;               // in the object's own space, relative to its pivot
  Affine toCanvas;         // own space -> canvas
  bool showsBack = false;  // turned past 90 degrees about the vertical or horizontal axis
};

// The rectangle of the canvas itself in canvas space.
Rect canvasRect();
// The parent rectangle an object is laid out in (the canvas for roots).
Rect parentRect(const GameObject& object);
// The object's rectangle in its own space (see RectTransform).
Rect localRect(const GameObject& object);
// The object's position (its pivot) in its parent's rectangle space.
Vec2 pivotInParent(const GameObject& object);
ObjectGeometry geometryOf(const GameObject& object);
// Walking the hierarchy top-down: the canvas, then each child from its parent's geometry.
ObjectGeometry rootGeometry();
ObjectGeometry childGeometry(const ObjectGeometry& parent, const GameObject& child);
bool contains(const ObjectGeometry& geometry, Vec2 canvasPoint);
// Whether a canvas point falls on the object's rectangle.
bool containsCanvasPoint(const GameObject& object, Vec2 canvasPoint);

}  // namespace engine
