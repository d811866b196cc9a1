// Scene registration. The scenes' builders are added here as they are written.
#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "game/scenes/CardGallery.h"
#include "game/scenes/daily/DailyPanelScene.h"
#include "game/scenes/guess/GuessScene.h"
#include "game/scenes/higherlower/HigherLowerScene.h"
#include "game/scenes/menu/MenuScene.h"
#include "game/scenes/packs/PackScreens.h"
#include "game/ui/Accessibility.h"

namespace game {

void registerGameScenes(engine::World& world) {
  registerPackScreens();
  registerDailyPanel();
  registerMenuScene(world);
  registerCardGallery(world);
  registerGuessScene(world);
  registerHigherLowerScene(world);
  // The player's palette, text scale and reduced motion, from the first frame.
  ui::applyAppearance(world);
}

}  // namespace game
