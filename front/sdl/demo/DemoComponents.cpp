// Behaviours of the demo scene.
#include "front/sdl/demo/DemoComponents.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace front {

bool PressFeedback::enabled() const {
  const auto* button = getComponent<engine::Button>();
  return !button || button->interactable;
}

void PressFeedback::onPointerDown(const engine::PointerEvent&) {
  if (!enabled()) return;
  world().tweens().scale(gameObject(), {0.92f, 0.92f, 1}, 0.08f).setEase(engine::Ease::OutQuad);
  world().audio().play("click", 0.8f);
}

void PressFeedback::onPointerUp(const engine::PointerEvent&) {
  if (!enabled()) return;
  world().tweens().scale(gameObject(), {1, 1, 1}, 0.18f).setEase(engine::Ease::OutBack);
}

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
  if (auto* t = label.get()) t->text = std::to_string(static_cast<int>(std::ceil(left * length - 1e-3f)));
}

void MenuBar::select(std::size_t index) {
  selected_ = index;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    engine::GameObject* entry = entries[i].get();
    if (!entry) continue;
    const engine::Color c = i == index ? selected : normal;
    for (auto* image : entry->getComponentsInChildren<engine::Image>()) {
      if (image->sprite) image->color = c;
    }
    for (auto* text : entry->getComponentsInChildren<engine::Text>()) text->color = c;
  }
}

}  // namespace front
