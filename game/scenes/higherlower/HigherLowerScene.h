// Scene 2, the higher-or-lower game: registers its builder.
#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

void registerHigherLowerScene(engine::World& world);

}  // namespace game
