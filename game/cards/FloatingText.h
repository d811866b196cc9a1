// A pop-up text (a "GOAL!" style label): it grows to full size, tilts with a
// springy swing and then vanishes, ready to be shown and played again.
#pragma once

#include "engine/core/Component.h"

namespace game {

class FloatingText : public engine::Component {
 public:
  // Plays the pop-up once on this object: scale to 1 over 1 s, and at the same
  // time a tilt to 15 degrees over 1.5 s (ease-in-out-back) that ends in
  // onCompleteFunc. The object must have been shown first.
  void GoalAnimation();

  // The end of the pop-up: hides the object, at scale 0 and unrotated.
  void onCompleteFunc();
};

}  // namespace game
