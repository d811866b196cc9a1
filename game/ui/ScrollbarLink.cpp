// The list-and-scrollbar link.
#include "game/ui/ScrollbarLink.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace game {

void ScrollbarLink::update(float /*deltaTime*/) {
  engine::ScrollRect* s = scroll.get();
  engine::Scrollbar* b = bar.get();
  if (!s || !b) return;
  engine::RectTransform* content = s->content.get();
  engine::RectTransform* viewport = s->gameObject().getComponent<engine::RectTransform>();
  if (!content || !viewport) return;
  // The content hangs from the viewport's top: y 0 shows its top, y `range` its bottom.
  const float range = std::max(0.0f, content->rect().height - viewport->rect().height);
  engine::Vec2 at = content->anchoredPosition();
  // A value that differs from shown_ was changed by someone else, so the list follows it;
  // otherwise the bar follows the list. As shown_ begins at -1, the first update follows the bar.
  // With a range of 400, value 0.75 puts the content at y 100.
  if (b->value != shown_) {
    at.y = (1 - std::clamp(b->value, 0.0f, 1.0f)) * range;
    content->setAnchoredPosition(at);
    s->stopMovement();
  } else {
    // Content that fits leaves no range to divide by, and the bar rests at the top.
    b->value = range > 0 ? 1 - std::clamp(at.y / range, 0.0f, 1.0f) : 1;
  }
  // Remembered so that the value written here is not taken for an outside change next frame.
  shown_ = b->value;
  b->size = range > 0 ? viewport->rect().height / content->rect().height : 1;
  if (engine::GameObject* thumb = handle.get()) {
    engine::RectTransform* track = b->gameObject().getComponent<engine::RectTransform>();
    if (engine::RectTransform* t = thumb->getComponent<engine::RectTransform>(); t && track) {
      const float trackHeight = track->rect().height;
      // Long content still leaves a thumb of 40: on a track of 500 with size 0.05 it is 40, not
      // 25, and moves between y -230 and 230.
      const float thumbHeight = std::max(40.0f, trackHeight * b->size);
      t->sizeDelta.y = thumbHeight;
      const float travel = trackHeight - thumbHeight;
      t->setAnchoredPosition({0, (b->value - 0.5f) * travel});
    }
  }
}

void ScrollbarLink::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(scroll);
  remap.apply(bar);
  remap.apply(handle);
}

}  // namespace game
