// Page carousels on the game's ScrollSnapRect: a clipped area that takes drags,
// its content "Paginas" with one child per page ("Pagina1", "Pagina2", ...),
// optional page icons ("Puntos"/"Punto1", ...: the current page's is larger),
// and optional previous / next buttons and a page counter.
//
//   ui::CarouselView c = ui::carousel(root, kCartas);
//   engine::GameObject& first = ui::addPage(c);
//   ui::pageIcons(root, kPuntos, c, pageCount);
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"
#include "game/ui/Box.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {
class ScrollSnapRect;
}

namespace game::ui {

struct CarouselView {
  engine::Handle<engine::GameObject> root;   // the clipped area (ScrollRect, ScrollSnapRect)
  engine::Handle<engine::GameObject> pages;  // "Paginas"
  engine::Handle<engine::ScrollRect> scroll;
  engine::Handle<ScrollSnapRect> snap;
  engine::Vec2 pageSize;
};

enum class Direction { Horizontal, Vertical };

// The pages are as large as the box unless `pageSize` says otherwise.
CarouselView carousel(engine::GameObject& parent, const Box& box, Direction direction = Direction::Horizontal,
                      engine::Vec2 pageSize = {});
// The next page, "PaginaN", centred in the content.
engine::GameObject& addPage(const CarouselView& view);

// One icon per page in a row across the box ("Punto1", ...), `gap` apart.
engine::GameObject& pageIcons(engine::GameObject& parent, const Box& box, const CarouselView& view, int pages,
                              float gap = 30);

// Previous / next buttons and the page counter ("1" and "/N") of a carousel.
void pageControls(const CarouselView& view, engine::GameObject& previous, engine::GameObject& next,
                  engine::Text& number, engine::Text& total, int pages);

}  // namespace game::ui
