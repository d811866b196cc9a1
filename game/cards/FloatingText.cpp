// The pop-up text's two tweens and its end step.
#include "game/cards/FloatingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace game {

// Runs a growing and a tilting tween side by side; the tilt lasts longer, so its completion hides
// and resets the object.
void FloatingText::GoalAnimation() {
  engine::GameObject& go = gameObject();
  auto& tweens = world().tweens();
  tweens.scale(go, engine::Vec3::one(), 1.0f);
  tweens.rotateTo(go, engine::Axis::Z, 15.0f, 1.5f)
      .setEase(engine::Ease::InOutBack)
      .setOnComplete(*this, [](FloatingText& text) { text.onCompleteFunc(); });
}

void FloatingText::onCompleteFunc() {
  engine::GameObject& go = gameObject();
  go.setActive(false);
  // The tweens name only their end values, so a replay needs the object back at this start.
  go.transform().localScale = engine::Vec3::zero();
  go.transform().localEulerAngles = engine::Vec3::zero();
}

}  // namespace game
