// The player's reduced-motion setting, read where the pack opener decides how
// to show an opening: on, an opening goes straight to its result. The setting
// itself is the display choices' (game/ui/Accessibility.h).
#pragma once

#include "game/ui/Accessibility.h"

namespace game::packs {

inline constexpr const char* kReducedMotionKey = ui::kReducedMotionKey;

inline bool reducedMotion() { return ui::reducedMotion(); }

}  // namespace game::packs
