// The list of built-in sprite painters.
#include "front/sdl/sprites/CardPainters.h"
#include "front/sdl/sprites/PackPainters.h"
#include "front/sdl/sprites/SpritePainters.h"

namespace front {

// Ties each sprite kind to the function that paints it. Full and mini cards have separate painters
// because their layouts differ, while both card backs share one that sizes itself from the raster
// and ignores the sprite.
void registerBuiltInPainters(SpritePainters& painters) {
  painters.add("flag", paintFlag);
  painters.add("crest", paintCrest);
  painters.add("photo", paintPhoto);
  painters.add("icon", paintIcon);
  painters.add("backdrop", paintBackdrop);
  painters.add("shadow", paintShadow);
  painters.add("outline", paintOutline);
  painters.add("card", paintCard);
  painters.add("card-mini", paintMiniCard);
  painters.add("card-back", paintCardBack);
  painters.add("card-mini-back", paintCardBack);
  painters.add("pack", paintPack);
  painters.add("pack-back", paintPackBack);
}

}  // namespace front
