// pitchquiz: the game. See docs/front-end.md for the options and scripts.
#include "front/sdl/app/App.h"
#include "front/sdl/app/Options.h"

#ifdef PQ_HAS_GAME_SCENES
#include "game/scenes/GameScenes.h"

using namespace game;
#endif

int main(int argc, char** argv) {
  front::Options options;
  if (auto exitCode = front::parseOptions(argc, argv, options)) return *exitCode;
  return front::runApp(options, [](engine::World& world) {
#ifdef PQ_HAS_GAME_SCENES
    registerGameScenes(world);
#else
    (void)world;
#endif
  });
}
