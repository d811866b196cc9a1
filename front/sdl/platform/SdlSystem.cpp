// SDL start-up and shut-down.
#include "front/sdl/platform/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace front {

// Starts SDL, SDL_ttf and SDL_image in turn, stopping at the first failure with its message kept
// in error_; the destructor runs even then and closes them in reverse.
SdlSystem::SdlSystem() {
  if (SDL_Init(0) != 0) {
    error_ = std::string("SDL: ") + SDL_GetError();
    return;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf: ") + TTF_GetError();
    return;
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error_ = std::string("SDL_image: ") + IMG_GetError();
    return;
  }
  ok_ = true;
}

SdlSystem::~SdlSystem() {
  IMG_Quit();
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
}

}  // namespace front
