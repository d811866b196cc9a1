// The game's scenes by build index: 0 the menu, 1 the guess-the-player game, 2
// the higher-or-lower game (and tools' scenes such as a card gallery). Each
// builder makes its scene's object tree, layout and wiring in code.
#pragma once

namespace engine {
class World;
}

namespace game {

// Registers every scene the game has so far with the world's scene manager.
void registerGameScenes(engine::World& world);

}  // namespace game
