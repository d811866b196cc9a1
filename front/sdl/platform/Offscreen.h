// Rendering with no display: SDL's software renderer drawing into a surface the
// size of the canvas (or any size), for headless runs, tests and benchmarks.
#pragma once

#include <SDL.h>

#include "front/sdl/render/CanvasMapping.h"

namespace front {

class Offscreen {
 public:
  explicit Offscreen(int width = 720, int height = 1280);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  CanvasMapping mapping() const { return CanvasMapping(surface_ ? surface_->w : 1, surface_ ? surface_->h : 1); }
  // The pixel at (x, y) as 0xRRGGBB (after SDL_RenderPresent or a flush).
  Uint32 rgbAt(int x, int y) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace front
