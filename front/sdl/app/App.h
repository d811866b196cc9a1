// The game executable's run: set-up from the options, then a windowed loop
// (input, frame, sound, draw, present) or a headless one (frames and scripts,
// drawing only for screenshots).
#pragma once

#include <functional>

#include "front/sdl/app/Options.h"

namespace engine {
class World;
}

namespace front {

// Registers the scenes the executable offers (the game's, the demo).
using SceneRegistration = std::function<void(engine::World&)>;

// The exit code of a copy started on a data folder another copy is using.
inline constexpr int kExitFolderInUse = 3;

// Runs the game; returns the process exit code.
int runApp(const Options& options, const SceneRegistration& registerScenes);

}  // namespace front
