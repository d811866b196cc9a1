// Screenshots as PNG.
#include "front/sdl/render/Screenshot.h"

#include <SDL_image.h>

namespace front {

bool saveScreenshot(SDL_Renderer* renderer, const SDL_Rect* area, const std::filesystem::path& file,
                    std::string* error) {
  int w = 0, h = 0;
  if (area) {
    w = area->w;
    h = area->h;
  } else if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
    if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  // Read in the PNG writer's own byte order, so it writes these pixels without a converted copy.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer, area, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  if (!ok && error) *error = std::string("cannot read the frame: ") + SDL_GetError();
  if (ok) {
    // The frame is opaque; write it so whatever the target's alpha holds.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    const Uint32 opaque = surface->format->Amask;
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
      for (int x = 0; x < w; ++x) row[x] |= opaque;
    }
    // A missing folder is a mistyped path like any other: nothing is created.
    std::error_code ec;
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec)) {
      ok = false;
      if (error) *error = "cannot write " + file.string() + ": there is no folder " + file.parent_path().string();
    } else {
      ok = IMG_SavePNG(surface, file.c_str()) == 0;
      if (!ok && error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
    }
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace front
