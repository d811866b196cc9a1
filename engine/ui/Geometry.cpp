// Resolving rectangles and canvas transforms of screen objects.
#include "engine/ui/Geometry.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// The right operand acts first, which is why childGeometry keeps the parent's map on the left. A
// shift by (10, 0) times a scale by 2 sends (1, 0) to (12, 0); swapped, it would give (22, 0).
Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

std::optional<Affine> Affine::inverse() const {
  const float det = a * d - b * c;
  // A zero scale on either axis flattens the plane and cannot be undone. Mirrored maps have a
  // negative determinant and still invert, hence the fabs.
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  const float inv = 1 / det;
  Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The offset has to pass through the inverted linear part. With scale 2 and tx 10, r.a is 0.5
  // and r.tx is -5, so 12 maps back to 1.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Rect canvasRect() { return {-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth, kCanvasHeight}; }

namespace {

// Anchors and size of an object; one without a RectTransform fills its parent.
struct Layout {
  Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{0, 0};
  Vec2 shift{0, 0};  // moved with the text scale
};

Layout layoutOf(const GameObject& object) {
  if (const auto* rt = object.getComponent<RectTransform>()) {
    // Only a text scale above 1 counts; a smaller one leaves the layout as it is.
    const float extra = object.world().appearance().textScale - 1;
    const Vec2 shift = extra > 0 ? rt->textShift * extra : Vec2{};
    return {rt->anchorMin, rt->anchorMax, rt->pivot, rt->scaledSize(), shift};
  }
  return {};
}

}  // namespace

namespace {

Rect rectIn(const Rect& parent, const Layout& l) {
  // The anchors take their share of the parent and sizeDelta is added. In a parent 720 wide,
  // anchors 0 and 1 with a sizeDelta of -40 give 680; anchors that meet give sizeDelta alone.
  const float width = parent.width * (l.anchorMax.x - l.anchorMin.x) + l.sizeDelta.x;
  const float height = parent.height * (l.anchorMax.y - l.anchorMin.y) + l.sizeDelta.y;
  return {-l.pivot.x * width, -l.pivot.y * height, width, height};
}

// The pivot's fraction is taken between the two anchor lines, then the local position and the text
// shift are added.
Vec2 pivotIn(const Rect& parent, const Layout& l, const GameObject& object) {
  const float x0 = parent.x + parent.width * l.anchorMin.x;
  const float x1 = parent.x + parent.width * l.anchorMax.x;
  const float y0 = parent.y + parent.height * l.anchorMin.y;
  const float y1 = parent.y + parent.height * l.anchorMax.y;
  const Vec3& p = object.transform().localPosition;
  return {x0 + (x1 - x0) * l.pivot.x + p.x + l.shift.x, y0 + (y1 - y0) * l.pivot.y + p.y + l.shift.y};
}

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

}  // namespace

// Calls itself through localRect up to the root, so the cost grows with depth; childGeometry
// avoids that by taking a parent already resolved.
Rect parentRect(const GameObject& object) { return object.parent() ? localRect(*object.parent()) : canvasRect(); }

Rect localRect(const GameObject& object) { return rectIn(parentRect(object), layoutOf(object)); }

Vec2 pivotInParent(const GameObject& object) { return pivotIn(parentRect(object), layoutOf(object), object); }

ObjectGeometry rootGeometry() {
  ObjectGeometry g;
  g.rect = canvasRect();
  return g;
}

ObjectGeometry childGeometry(const ObjectGeometry& parent, const GameObject& child) {
  const Layout l = layoutOf(child);
  const Transform& t = child.transform();
  // Past 90 degrees the cosine is negative, so the object is mirrored as well as narrowed.
  const float turnY = std::cos(t.localEulerAngles.y * kDegrees);  // card turning edge-on
  const float turnX = std::cos(t.localEulerAngles.x * kDegrees);
  const float sx = t.localScale.x * turnY;
  const float sy = t.localScale.y * turnX;
  const float angle = t.localEulerAngles.z * kDegrees;
  const float cs = std::cos(angle), sn = std::sin(angle);
  const Vec2 pivot = pivotIn(parent.rect, l, child);
  ObjectGeometry g;
  g.rect = rectIn(parent.rect, l);
  // Scale, then rotation, then the move to the pivot, all inside the parent's map.
  g.toCanvas = parent.toCanvas * Affine{cs * sx, sn * sx, -sn * sy, cs * sy, pivot.x, pivot.y};
  // Two flips cancel out: turned past 90 degrees about both axes, or inside a parent showing its
  // back, the front is seen again.
  g.showsBack = parent.showsBack != ((turnY < 0) != (turnX < 0));
  return g;
}

ObjectGeometry geometryOf(const GameObject& object) {
  return childGeometry(object.parent() ? geometryOf(*object.parent()) : rootGeometry(), object);
}

bool containsCanvasPoint(const GameObject& object, Vec2 canvasPoint) {
  return contains(geometryOf(object), canvasPoint);
}

bool contains(const ObjectGeometry& g, Vec2 canvasPoint) {
  const auto inverse = g.toCanvas.inverse();
  if (!inverse) return false;  // scaled to nothing
  // Testing in the object's own space keeps hits exact for rotated objects.
  return g.rect.contains(inverse->apply(canvasPoint));
}

}  // namespace engine
