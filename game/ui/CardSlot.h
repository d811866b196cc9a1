// Card slots: a place for one full (300 x 420) or mini (120 x 168) card with the
// soft shadow it casts. The slot holds "Sombra" and then the card, so the card
// is the slot's last child and its parts keep their order.
//
//   ui::CardSlotView slot = ui::cardSlot(page, centred("Celda1", {}, ui::metric::kMiniCard));
//   engine::GameObject& card = ui::fillSlot(world, slot, miniPrefab);
#pragma once

#include "engine/core/Handle.h"
#include "game/ui/Box.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game::ui {

struct CardSlotView {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::GameObject> shadow;  // hidden while the slot is empty
  engine::Handle<engine::GameObject> card;    // null while empty
};

// An empty slot the size of the box (use metric::kFullCard or kMiniCard).
CardSlotView cardSlot(engine::GameObject& parent, const Box& box);
// Puts a copy of `prefab` in the slot (replacing a card it held) and shows the shadow.
engine::GameObject& fillSlot(engine::World& world, CardSlotView& slot, const engine::GameObject& prefab);
// A grid of card slots (the game's FlexibleGridLayout): `columns` cells of
// `cell` size, `spacing` apart, centred across the box; add slots to it with cardSlot.
engine::GameObject& cardGrid(engine::GameObject& parent, const Box& box, int columns, engine::Vec2 cell,
                             engine::Vec2 spacing, float topPadding = 0);
// Takes the card out (destroyed at the end of the frame) and hides the shadow.
void emptySlot(CardSlotView& slot);

}  // namespace game::ui
