// A scrolling list of rows: a clipped viewport that takes drags ("viewport":
// ScrollRect + RectMask), its content ("content") with one row per child, and
// a thin scrollbar ("scrollbar", with its "handle") that shows where the view
// is and hides when everything fits.
//
//   ui::ScrollListView list = ui::scrollList(panel, kLista, 76);
//   for (...) { engine::GameObject& row = ui::addRow(list, "row" + std::to_string(i)); ... }
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/Box.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Scrollbar;
}  // namespace engine

namespace game::ui {

// Keeps a scrollbar's value, size and handle in step with a scroll area's content.
class ScrollbarSync : public engine::Component {
 public:
  engine::Handle<engine::ScrollRect> scroll;
  engine::Handle<engine::Scrollbar> bar;
  engine::Handle<engine::RectTransform> handle;

  void update(float deltaTime) override;
  void refresh();
  void remapReferences(const engine::ObjectRemap& remap) override;
};

struct ScrollListView {
  engine::Handle<engine::GameObject> viewport;
  engine::Handle<engine::RectTransform> content;
  engine::Handle<engine::ScrollRect> scroll;
  engine::Handle<engine::Scrollbar> scrollbar;  // value 0 at the top, 1 at the bottom
  float rowHeight = 0;
  float rowGap = 0;
  float rowTextGrowth = 0;  // what each row gains per unit of text scale above 1
};

// A vertical list over the box; rows are `rowHeight` apart, `rowGap` of it empty.
// With a larger text scale the rows grow (rowTextGrowth, half a row per unit:
// a quarter taller at 150 %) and the list scrolls over the taller content.
ScrollListView scrollList(engine::GameObject& parent, const Box& box, float rowHeight, float rowGap = 6,
                          bool withScrollbar = true);
// A new row at the end of the content (stretched across, rowHeight - rowGap high,
// and taller with the text).
engine::GameObject& addRow(ScrollListView& view, std::string name);
// Scrolls so that the content's top is `offset` units above the viewport's top.
void scrollTo(const ScrollListView& view, float offset);
// How far the content is scrolled (0 at the top).
float scrollOffset(const ScrollListView& view);

}  // namespace game::ui
