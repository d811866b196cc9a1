// Scene 1, the guess-the-player game: registration of its builder.
#pragma once

namespace engine {
class World;
}

namespace game {

// Registers the guess game's builder under build index 1.
void registerGuessScene(engine::World& world);

}  // namespace game
