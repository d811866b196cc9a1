// pitchquiz: the game. See docs/front-end.md for the options and scripts.
#include "front/sdl/app/App.h"
#include "front/sdl/app/Options.h"

#ifdef PQ_HAS_GAME_SCENES
#include "game/data/SharedDataSetup.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/Accessibility.h"

using namespace game;
#endif

int main(int argc, char** argv) {
  front::Options options;
  if (auto exitCode = front::parseOptions(argc, argv, options)) return *exitCode;
  return front::runApp(options, [&options](engine::World& world) {
#ifdef PQ_HAS_GAME_SCENES
    if (!options.palette.empty()) ui::overridePalette(ui::paletteNamed(options.palette));
    if (options.textScale) ui::overrideTextScale(*options.textScale);
    registerGameScenes(world);
    // The database is read while the renderer, fonts and sounds start.
    startSharedDataAhead();
#else
    (void)world;
#endif
  });
}
