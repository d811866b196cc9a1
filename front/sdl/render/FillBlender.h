// Translucent rectangle fills blended by us into a software renderer's target
// texture: SDL's software blended fill takes a few nanoseconds a pixel, which a
// large translucent panel pays every frame it is drawn. The pixels are read
// back, blended with the same arithmetic (so the result is byte for byte the
// renderer's own) and written again, which costs a fraction of that.
#pragma once

#include <SDL.h>

#include <vector>

namespace front {

class FillBlender {
 public:
  // Whether the renderer draws in software (reading its pixels back is a copy).
  static bool suits(SDL_Renderer* renderer);

  // Blends `colour` over `area` (already clipped) of `target`, the renderer's
  // current target, an ARGB8888 texture, as SDL_RenderFillRect in blend mode
  // would. False when the pixels could not be read or written: nothing drawn.
  bool fill(SDL_Renderer* renderer, SDL_Texture* target, const SDL_Rect& area, SDL_Color colour);
  // The same in `target`, the ARGB8888 surface the renderer draws on, where the
  // pixels are: blended in place once the renderer's queued drawing is done.
  bool fill(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect& area, SDL_Color colour);

  // Fills smaller than this many pixels are left to the renderer.
  static constexpr int kLeast = 4096;
  // Pixels blended a band at a time (the scratch buffer's size).
  static constexpr int kBandPixels = 64 * 1024;

 private:
  std::vector<Uint32> scratch_;
};

}  // namespace front
