// The pack opener of the menu scene. (Its screens and rules are being built;
// the flag below is how a rewarded video asks it for an advert pack.)
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class PackOpenerManager : public engine::Component {
 public:
  // Set to 1 by a rewarded video watched in the menu: on its next frame the
  // pack opener opens the chosen pack as an advert pack and clears it.
  static inline std::int32_t adPack = 0;
};

}  // namespace game
