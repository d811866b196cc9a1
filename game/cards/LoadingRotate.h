// A loading spinner: while its object is active it starts, every frame, a new
// quarter turn about the vertical axis over one second. The turns overlap and
// add up, so the spinner keeps turning faster than one quarter a second once
// the first second has passed.
#pragma once

#include "engine/core/Component.h"

namespace game {

class LoadingRotate : public engine::Component {
 public:
  void update(float deltaTime) override;
};

}  // namespace game
