// The scrolling list.
#include "game/ui/ScrollList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/ui/Picture.h"
#include "game/ui/Style.h"

namespace game::ui {

namespace {

// Builds a vertical scrolling list from a masked viewport, a content rectangle and an optional
// scrollbar. scrollList comes first, then addRow lengthens the content row by row, using the
// content's own height as the row count. ScrollbarSync runs on every update and carries the
// content's offset and height over to the bar and its handle, never the other way.
constexpr float kBarWidth = 4;

}  // namespace

void ScrollbarSync::update(float) { refresh(); }

void ScrollbarSync::refresh() {
  engine::ScrollRect* s = scroll.get();
  engine::Scrollbar* b = bar.get();
  if (!s || !b) return;
  engine::RectTransform* content = s->content.get();
  if (!content) return;
  const float view = engine::localRect(s->gameObject()).height;
  const float total = engine::localRect(content->gameObject()).height;
  const float range = total - view;
  // The half unit of slack keeps the bar away for tiny differences, and it also keeps the division
  // by range below clear of zero.
  const bool fits = range <= 0.5f;
  // With a view of 400 and a total of 1000 the size is 0.4, and an offset of 300 out of 600 gives
  // a value of 0.5.
  b->size = fits ? 1 : std::clamp(view / total, 0.0f, 1.0f);
  b->value = fits ? 0 : std::clamp(content->anchoredPosition().y / range, 0.0f, 1.0f);
  // The sync sits on the viewport and not on the bar, so hiding the bar does not stop it from
  // showing the bar again later.
  b->gameObject().setActive(!fits);
  if (engine::RectTransform* h = handle.get(); h && !fits) {
    const float track = engine::localRect(b->gameObject()).height;
    // A very long list would shrink the handle to almost nothing, so it stops at 24 units.
    const float length = std::max(24.0f, track * b->size);
    h->sizeDelta = {0, length};
    // The handle travels only the track left over by its length, so a value of 1 puts its lower
    // end at the track's end even at the minimum length. Down is negative y.
    h->setAnchoredPosition({0, -(track - length) * b->value});
  }
}

void ScrollbarSync::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(scroll);
  remap.apply(bar);
  remap.apply(handle);
}

ScrollListView scrollList(engine::GameObject& parent, const Box& box, float rowHeight, float rowGap,
                          bool withScrollbar) {
  ScrollListView view;
  view.rowHeight = rowHeight;
  view.rowGap = rowGap;
  view.rowTextGrowth = rowTextGrowth(rowHeight);
  engine::GameObject& viewport = node(parent, box);
  view.viewport = &viewport;
  setShape(viewport, engine::Color::clear(), 0, Hits::Take);  // takes the drags that miss a row
  viewport.addComponent<engine::RectMask>();
  auto& scroll = viewport.addComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  view.scroll = &scroll;
  engine::GameObject& content = viewport.addChild("content");
  auto& contentRect = content.addComponent<engine::RectTransform>();
  // Pinned to the viewport's top edge at full width with the pivot on top, so added height extends
  // downwards and a positive y offset scrolls towards later rows.
  contentRect.anchorMin = {0, 1};
  contentRect.anchorMax = {1, 1};
  contentRect.pivot = {0.5f, 1};
  // Zero height means no rows; addRow counts from it.
  contentRect.sizeDelta = {0, 0};
  contentRect.setAnchoredPosition({});
  scroll.content = &contentRect;
  view.content = &contentRect;
  if (withScrollbar) {
    // Over the rows' right edge, drawn after them.
    engine::GameObject& bar = node(viewport, {"scrollbar", Anchor::Right, {-2, 0}, {kBarWidth, box.size.y - 8}});
    setShape(bar, colour::kBorder, kBarWidth / 2);
    auto& scrollbar = bar.addComponent<engine::Scrollbar>();
    scrollbar.vertical = true;
    view.scrollbar = &scrollbar;
    engine::GameObject& handle = node(bar, {"handle", Anchor::StretchTop, {}, {0, 24}});
    setShape(handle, colour::kSecondaryText.withAlpha(0.6f), kBarWidth / 2);
    auto& sync = viewport.addComponent<ScrollbarSync>();
    sync.scroll = &scroll;
    sync.bar = &scrollbar;
    sync.handle = handle.getComponent<engine::RectTransform>();
    // Sets the bar at once without waiting for the first update; the list is still empty, so the
    // bar starts hidden.
    sync.refresh();
  }
  return view;
}

// Relies on the content's height being changed by whole rows only and on a row height above zero.
// With a row height of 80 and a gap of 8, the third row finds a height of 160, so its index is 2,
// and it is placed at -160 and made 72 high.
engine::GameObject& addRow(ScrollListView& view, std::string name) {
  engine::RectTransform& content = *view.content;
  // The content grows by a row each time: its height says how many there are.
  const float index = content.sizeDelta.y / view.rowHeight;
  engine::GameObject& row = content.gameObject().addChild(std::move(name));
  auto& rt = row.addComponent<engine::RectTransform>();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  rt.sizeDelta = {0, view.rowHeight - view.rowGap};
  rt.setAnchoredPosition({0, -view.rowHeight * index});
  // Taller with the text, the rows above pushing it down by what they gained.
  rt.textGrowth = {0, view.rowTextGrowth};
  rt.textShift = {0, -view.rowTextGrowth * index};
  // Grown only after the row is placed, because the index above comes from the height before this
  // row.
  content.sizeDelta.y += view.rowHeight;
  content.textGrowth.y += view.rowTextGrowth;
  return row;
}

void scrollTo(const ScrollListView& view, float offset) {
  engine::RectTransform& content = *view.content;
  const float range = engine::localRect(content.gameObject()).height - engine::localRect(*view.viewport).height;
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
  // not allow: a content of 300 in a view of 400 has a range of -100 and stays at 0.
  content.setAnchoredPosition({content.anchoredPosition().x, std::clamp(offset, 0.0f, std::max(0.0f, range))});
  // Movement left from a drag would otherwise carry the content away from the place just set.
  if (engine::ScrollRect* s = view.scroll.get()) s->stopMovement();
}

float scrollOffset(const ScrollListView& view) { return view.content->anchoredPosition().y; }

}  // namespace game::ui
