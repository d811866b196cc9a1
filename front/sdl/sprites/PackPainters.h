// The pack opener's artwork (kind "pack": "foil", "rays", "glow") and the back
// of a pack turned over ("pack-back"), painted in white and greys for the tint.
#pragma once

#include "front/sdl/sprites/SpritePainters.h"

namespace front {

void paintPack(const engine::Sprite& sprite, PaintContext& context);
void paintPackBack(const engine::Sprite& sprite, PaintContext& context);

}  // namespace front
