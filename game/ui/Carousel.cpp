// Building page carousels.
#include "game/ui/Carousel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/ScrollSnapRect.h"
#include "game/ui/Picture.h"
#include "game/ui/Style.h"

namespace game::ui {

// Builds a paged carousel and its optional trimmings. The root masks, takes the drags and carries
// both the ScrollRect and the ScrollSnapRect, while the pages hang from one content child. The
// returned view links the steps: addPage, pageIcons and pageControls reach the pages and the snap
// component through its handles, so carousel must run first.
CarouselView carousel(engine::GameObject& parent, const Box& box, Direction direction, engine::Vec2 pageSize) {
  CarouselView view;
  engine::GameObject& root = node(parent, box);
  view.root = &root;
  // Both sides must be positive for the given size to count: {600, 0} falls back to the whole box.
  view.pageSize = pageSize.x > 0 && pageSize.y > 0 ? pageSize : box.size;
  root.addComponent<engine::RectMask>();
  setShape(root, engine::Color::clear(), 0, Hits::Take);  // takes the drags, draws nothing
  engine::GameObject& pages = root.addChild("Paginas");
  view.pages = &pages;
  auto& content = pages.addComponent<engine::RectTransform>();
  // Stretched across the axis: the carousel sets the size along it.
  const bool horizontal = direction == Direction::Horizontal;
  content.anchorMin = horizontal ? engine::Vec2{0.5f, 0} : engine::Vec2{0, 0.5f};
  content.anchorMax = horizontal ? engine::Vec2{0.5f, 1} : engine::Vec2{1, 0.5f};
  auto& scroll = root.addComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = horizontal;
  scroll.vertical = !horizontal;
  scroll.inertia = false;  // the carousel glides by itself
  view.scroll = &scroll;
  view.snap = &root.addComponent<ScrollSnapRect>();
  return view;
}

engine::GameObject& addPage(const CarouselView& view) {
  engine::GameObject& pages = *view.pages;
  // The number comes from the child count before the new page is added, so anything else put under
  // the content would shift the names.
  return node(pages, centred("Pagina" + std::to_string(pages.childCount() + 1), {}, view.pageSize));
}

engine::GameObject& pageIcons(engine::GameObject& parent, const Box& box, const CarouselView& view, int pages,
                              float gap) {
  engine::GameObject& icons = node(parent, box);
  const engine::Sprite dot{"ball", "icon", 14, 14};
  for (int i = 0; i < pages; ++i) {
    // Offsets are taken about the middle of the row: three icons with a gap of 30 land at -30, 0
    // and 30.
    const float x = (static_cast<float>(i) - static_cast<float>(pages - 1) / 2) * gap;
    icon(icons, centred("Punto" + std::to_string(i + 1), {x, 0}, {14, 14}), "ball",
         colour::kSecondaryText.withAlpha(0.7f));
  }
  ScrollSnapRect& snap = *view.snap;
  snap.pageSelectionIcons = &icons;
  snap.unselectedPage = dot;
  snap.selectedPage = engine::Sprite{"ball", "icon", 24, 24};
  return icons;
}

// The page count is written into the total once, so pages added afterwards do not change it.
void pageControls(const CarouselView& view, engine::GameObject& previous, engine::GameObject& next,
                  engine::Text& number, engine::Text& total, int pages) {
  ScrollSnapRect& snap = *view.snap;
  snap.prevButton = &previous;
  snap.nextButton = &next;
  snap.txtNumCarta = &number;
  snap.txtLimiteCarta = &total;
  number.text = "1";
  total.text = "/" + std::to_string(pages);
}

}  // namespace game::ui
