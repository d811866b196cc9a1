// Painters of the demo scene's own sprite kinds.
#pragma once

#include "front/sdl/sprites/SpritePainters.h"

namespace front {

void registerDemoPainters(SpritePainters& painters);

}  // namespace front
