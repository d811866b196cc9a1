// The player's reduced-motion setting, read where the pack opener decides how
// to show an opening: on, an opening goes straight to its result.
#pragma once

#include "engine/platform/Preferences.h"

namespace game::packs {

inline constexpr const char* kReducedMotionKey = "settings.reducedMotion";

inline bool reducedMotion() { return engine::prefs::getInt(kReducedMotionKey, 0) != 0; }

}  // namespace game::packs
