// The keyboard's focus ring: a rounded outline in the highlight colour
// (#FFC83D) around the ringed button's rectangle, a little outside it, its
// corners following the button's own rounding (inside the canvas: at its edge
// the ring moves in over the button). Drawn over the whole frame.
#pragma once

#include <SDL.h>

#include "engine/platform/Colour.h"
#include "front/sdl/render/CanvasMapping.h"

namespace engine {
class GameObject;
}

namespace front {

inline constexpr engine::Color kFocusRingColour = engine::Color::rgba8(0xFF, 0xC8, 0x3D);
inline constexpr float kFocusRingGap = 6;        // canvas units between the button and the ring
inline constexpr float kFocusRingThickness = 5;  // canvas units

// Returns the pixels it may have touched (empty when it drew nothing).
SDL_Rect drawFocusRing(SDL_Renderer* renderer, const CanvasMapping& mapping, const engine::GameObject& object);

}  // namespace front
