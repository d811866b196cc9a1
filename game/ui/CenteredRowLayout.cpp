// Placing a centred row.
#include "game/ui/CenteredRowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Places the active children in two passes, one for each axis, reading each child's own sizeDelta
// and handing it back unchanged as the laid-out size. The horizontal pass measures the whole row
// before it places anything, as the first x depends on the total.
void CenteredRowLayout::setLayoutHorizontal() {
  const auto* own = gameObject().getComponent<engine::RectTransform>();
  if (!own) return;
  float total = 0;
  for (engine::RectTransform* child : rectChildren()) total += child->sizeDelta.x;
  if (!rectChildren().empty()) total += spacing * static_cast<float>(rectChildren().size() - 1);
  // In a 500-wide group, two 100-wide children with spacing 20 total 220 and start at 140 and 260.
  float x = (own->rect().width - total) / 2;
  for (engine::RectTransform* child : rectChildren()) {
    const float width = child->sizeDelta.x;
    setChildAlongAxis(*child, 0, x, width);
    x += width + spacing;
  }
}

void CenteredRowLayout::setLayoutVertical() {
  const auto* own = gameObject().getComponent<engine::RectTransform>();
  if (!own) return;
  const float height = own->rect().height;
  for (engine::RectTransform* child : rectChildren()) {
    const float h = child->sizeDelta.y;
    setChildAlongAxis(*child, 1, (height - h) / 2, h);
  }
}

}  // namespace game
