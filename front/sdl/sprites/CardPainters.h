// Card backgrounds: one look per card type code, painted by the background's
// name ("Gold_Rare", "Rising_Star", ...) for the full card (kind "card") and the
// mini card ("card-mini"), and the back of a card ("card-back", "card-mini-back")
// for cards turned over. The name band and the attribute panel are part of the
// background, placed where the card's labels sit (game/cards/CardLayout.h).
#pragma once

#include "front/sdl/sprites/SpritePainters.h"

namespace front {

void paintCard(const engine::Sprite& sprite, PaintContext& context);
void paintMiniCard(const engine::Sprite& sprite, PaintContext& context);
void paintCardBack(const engine::Sprite& sprite, PaintContext& context);

}  // namespace front
