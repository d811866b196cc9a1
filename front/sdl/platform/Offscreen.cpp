// The software renderer on a surface.
#include "front/sdl/platform/Offscreen.h"

#include "engine/platform/Log.h"

namespace front {

// Owns a surface and the software renderer that draws into it; a failed step is logged and leaves
// renderer_ null, which ok() reports.
Offscreen::Offscreen(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    engine::log::error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) engine::log::error(std::string("cannot create the software renderer: ") + SDL_GetError());
}

Offscreen::~Offscreen() {
  // Goes first because it draws into the surface.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

Uint32 Offscreen::rgbAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // Rows are stepped in bytes by pitch, which may exceed width * 4.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  // Drops the alpha byte.
  return pixel & 0xFFFFFF;
}

}  // namespace front
