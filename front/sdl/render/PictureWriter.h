// Writing the picture the game asked for (engine/platform/Pictures.h): after a
// frame, the requested part of the canvas is drawn and saved as PNG.
#pragma once

#include <SDL.h>

#include <functional>

namespace front {

// Takes a pending request, if any: draws the frame with `draw`, reads the
// request's area of the canvas (drawn at `canvas`, in the target's pixels)
// and writes it; reports the result back to the game.
void writeRequestedPicture(SDL_Renderer* renderer, const SDL_Rect& canvas, const std::function<void()>& draw);

}  // namespace front
