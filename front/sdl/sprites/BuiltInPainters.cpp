// The list of built-in sprite painters.
#include "front/sdl/sprites/SpritePainters.h"

namespace front {

void registerBuiltInPainters(SpritePainters& painters) {
  painters.add("flag", paintFlag);
  painters.add("crest", paintCrest);
  painters.add("photo", paintPhoto);
  painters.add("icon", paintIcon);
  painters.add("backdrop", paintBackdrop);
  painters.add("shadow", paintShadow);
}

}  // namespace front
