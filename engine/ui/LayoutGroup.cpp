// Layout groups and the world's layout pass.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::calculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    if (auto* rt = child->getComponent<RectTransform>()) rectChildren_.push_back(rt);
  }
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  // Vertical positions are measured downwards, so that axis anchors at the parent's top. Both
  // anchors must meet for sizeDelta to be the full size.
  child.anchorMin[axis] = axis == 0 ? 0.0f : 1.0f;
  child.anchorMax[axis] = child.anchorMin[axis];
  child.sizeDelta[axis] = size;
  Vec3& p = child.gameObject().transform().localPosition;
  if (axis == 0) {
    p.x = position + size * child.pivot.x;
  } else {
    // y points up, hence the signs: position 10, size 40 and pivot 0.5 put the pivot at -30, and
    // the top edge at -10.
    p.y = -position - size * (1 - child.pivot.y);
  }
}

void runLayoutPass(World& world) {
  // Parents before children, so nested groups see their final size.
  for (LayoutGroup* group : world.findObjectsOfType<LayoutGroup>()) {
    // Comes first because it refills rectChildren_, the list the later steps can read.
    group->calculateLayoutInputHorizontal();
    group->calculateLayoutInputVertical();
    group->setLayoutHorizontal();
    group->setLayoutVertical();
  }
}

}  // namespace engine
