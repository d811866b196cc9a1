// The smallest SDL program that opens the game's headless canvas (720 x 1280,
// the software renderer on a surface) and draws one frame: the baseline of the
// screen benchmark's cold start.
#include <SDL.h>

int main() {
  if (SDL_Init(0) != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0x06, 0x21, 0x1A, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect box{60, 200, 600, 400};
  SDL_SetRenderDrawColor(renderer, 0xFF, 0xC8, 0x3D, 255);
  SDL_RenderFillRect(renderer, &box);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return 0;
}
