// Behaviours of the demo scene.
#include "front/sdl/demo/DemoComponents.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace front {

// Runs two frame-timed behaviours: a card that flips when its wait runs out or on request, each
// flip restarting the wait, and a looping countdown shown through handles that may be empty.
void CardTurner::flip() {
  world().tweens().rotateBy(gameObject(), engine::Axis::Y, 180, 0.7f).setEase(engine::Ease::InOutBack);
  ++turns_;
  untilNext_ = interval;
}

void CardTurner::update(float deltaTime) {
  untilNext_ -= deltaTime;
  if (untilNext_ <= 0) flip();
}

void Countdown::update(float deltaTime) {
  elapsed_ = std::fmod(elapsed_ + deltaTime, length);
  const float left = 1 - elapsed_ / length;
  if (auto* b = bar.get()) b->fillAmount = left;
  if (auto* d = dial.get()) d->fillAmount = left;
  // The small offset stops rounding noise just above a whole second from showing one too many.
  if (auto* t = label.get()) t->text = std::to_string(static_cast<int>(std::ceil(left * length - 1e-3f)));
}

}  // namespace front
