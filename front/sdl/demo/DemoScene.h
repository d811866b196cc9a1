// The front end's own demo scene, shown when the game has no menu scene yet
// (or with --scene 100): a screen in the game's style that exercises what the
// renderer and input do: animated panels, buttons that react, labels, flags,
// crests, photos, a scrolling list, a countdown bar and dial, a turning card and
// a text field.
#pragma once

namespace engine {
class World;
}

namespace front {

inline constexpr int kDemoSceneIndex = 100;

void registerDemoScene(engine::World& world);

}  // namespace front
