// pitchquiz-icon SVG PNG SIZE: draws the game's SVG icon at SIZE x SIZE pixels
// and writes it as PNG, for desktops that want a bitmap icon. Build-time only.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: pitchquiz-icon ICON.svg OUT.png SIZE\n");
    return 2;
  }
  const int size = std::atoi(argv[3]);
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "pitchquiz-icon: SIZE must be 16 to 1024\n");
    return 2;
  }
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  if (!in) {
    std::fprintf(stderr, "pitchquiz-icon: cannot read %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(in, size, size);
  SDL_RWclose(in);
  if (!icon) {
    std::fprintf(stderr, "pitchquiz-icon: cannot draw %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  const int rc = IMG_SavePNG(icon, argv[2]);
  SDL_FreeSurface(icon);
  if (rc != 0) {
    std::fprintf(stderr, "pitchquiz-icon: cannot write %s: %s\n", argv[2], IMG_GetError());
    return 1;
  }
  return 0;
}
