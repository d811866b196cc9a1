// Card slots.
#include "game/ui/CardSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardPrefabs.h"
#include "game/cards/FlexibleGridLayout.h"

namespace game::ui {

// Builds card slots, swaps the cards in them and sets up grids to hold them. A slot starts with
// its shadow hidden; fillSlot first runs emptySlot, then instantiates the copy under the slot's
// root and shows the shadow, so the view tracks one card at a time. The caller keeps the
// CardSlotView, and both functions update its card handle.
CardSlotView cardSlot(engine::GameObject& parent, const Box& box) {
  CardSlotView slot;
  engine::GameObject& root = node(parent, box);
  slot.root = &root;
  engine::GameObject& shadow = buildCardShadow(root, box.size);
  shadow.setActive(false);
  slot.shadow = &shadow;
  return slot;
}

engine::GameObject& fillSlot(engine::World& world, CardSlotView& slot, const engine::GameObject& prefab) {
  emptySlot(slot);
  engine::GameObject& card = world.instantiate(prefab, slot.root.get());
  card.setActive(true);  // a prefab kept in a hidden holder may itself be shown
  if (auto* rect = card.getComponent<engine::RectTransform>()) rect->setAnchoredPosition({});
  slot.card = &card;
  if (engine::GameObject* shadow = slot.shadow.get()) shadow->setActive(true);
  return card;
}

engine::GameObject& cardGrid(engine::GameObject& parent, const Box& box, int columns, engine::Vec2 cell,
                             engine::Vec2 spacing, float topPadding) {
  engine::GameObject& gridObject = node(parent, box);
  auto& grid = gridObject.addComponent<FlexibleGridLayout>();
  grid.fitType = FitType::FixedColumns;
  grid.columns = columns;
  grid.cellSize = cell;
  grid.spacing = spacing;
  // Three 120-wide cells with 20 between them take 400, so a 1000-wide box gets 300 of left
  // padding.
  const float width = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * spacing.x;
  grid.padding.left = (box.size.x - width) / 2;
  grid.padding.top = topPadding;
  return gridObject;
}

// An empty slot may be passed: the null card handle is skipped.
void emptySlot(CardSlotView& slot) {
  if (engine::GameObject* card = slot.card.get()) card->destroy();
  slot.card = nullptr;
  if (engine::GameObject* shadow = slot.shadow.get()) shadow->setActive(false);
}

}  // namespace game::ui
