// Rectangles of screen objects.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Geometry.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const { return gameObject().transform().localPosition.xy(); }

void RectTransform::setAnchoredPosition(Vec2 position) {
  Vec3& p = gameObject().transform().localPosition;
  p.x = position.x;
  p.y = position.y;
}

void RectTransform::setCentered(Vec2 size, Vec2 position) {
  // The anchors must meet for sizeDelta to mean the size itself.
  anchorMin = anchorMax = pivot = {0.5f, 0.5f};
  sizeDelta = size;
  setAnchoredPosition(position);
}

void RectTransform::setStretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // The inset counts once for each side: 20 in a parent 720 wide gives -40, so 680 remain.
  sizeDelta = {-2 * inset, -2 * inset};
  setAnchoredPosition({0, 0});
}

namespace {
float extraScale(const GameObject& object) { return object.world().appearance().textScale - 1; }
}  // namespace

Vec2 RectTransform::scaledSize() const {
  const float extra = extraScale(gameObject());
  // With a textGrowth of (0, 40), a text scale of 1.5 adds 20 to the height.
  return extra > 0 ? sizeDelta + textGrowth * extra : sizeDelta;
}

// layoutOf in Geometry.cpp adds the same shift for drawing and hit tests, so the two must change
// together.
Vec2 RectTransform::scaledPosition() const {
  const float extra = extraScale(gameObject());
  return extra > 0 ? anchoredPosition() + textShift * extra : anchoredPosition();
}

// Includes the text growth, since localRect takes its size from scaledSize.
Rect RectTransform::rect() const { return localRect(gameObject()); }

}  // namespace engine
