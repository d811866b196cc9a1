// The opening's rising sparks.
#include "game/scenes/packs/PackLight.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

// A fixed fraction in [0, 1) from a spark's index and a salt.
float fraction(std::size_t i, unsigned salt) {
  // Unsigned arithmetic wraps, so large indexes are fine. Each salt gives a spark another value,
  // in steps of 0.0001 up to 0.9999.
  unsigned h = static_cast<unsigned>(i) * 2654435761u + salt * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h % 10000u) / 10000.0f;
}

}  // namespace

void PackLight::onEnable() {
  time_ = 0;
  if (sparksLayer) sparksLayer->setActive(true);
  for (Delayed& d : delayed) {
    if (d.object) d.object->setActive(false);
  }
  place();
}

void PackLight::onDisable() {
  // The layer may lie outside this object, so it is switched off by hand.
  if (sparksLayer) sparksLayer->setActive(false);
  for (Delayed& d : delayed) {
    if (d.object) d.object->setActive(true);
  }
}

void PackLight::update(float deltaTime) {
  time_ += deltaTime;
  place();
}

void PackLight::place() {
  constexpr float kPi = std::numbers::pi_v<float>;
  for (Delayed& d : delayed) {
    // List order decides between parts due together: with delays 0.2, 0.3 and 0.45, a jump to 0.5
    // seconds shows them over three calls.
    if (d.object && !d.object->activeSelf() && time_ >= d.after) {
      d.object->setActive(true);
      break;
    }
  }
  for (std::size_t i = 0; i < sparks.size(); ++i) {
    engine::Image* spark = sparks[i].get();
    if (!spark) continue;
    const float speed = rise * (0.6f + 0.8f * fraction(i, 1));
    // At 140 units a second over 640, a climb takes about 4.6 seconds. The wrap to the foot
    // happens where alpha is near 0, so the jump is not seen.
    const float phase = std::fmod(fraction(i, 2) + time_ * speed / height, 1.0f);
    // At width 560 a spark stays within 298 of the centre: 280 of spread plus 18 of sway.
    const float x = (fraction(i, 3) - 0.5f) * width + std::sin(time_ * 1.7f + 6.0f * fraction(i, 4)) * 18.0f;
    const float y = (phase - 0.5f) * height;
    engine::Transform& t = spark->gameObject().transform();
    t.localPosition = {x, y, 0};
    const float size = 0.6f + 0.8f * fraction(i, 5);
    t.localScale = {size, size, 1};
    spark->color.a = std::sin(phase * kPi) * 0.9f;  // in at the foot, out at the top
  }
}

// A new handle field must be added here too.
void PackLight::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(sparksLayer);
  for (Delayed& d : delayed) remap.apply(d.object);
  for (auto& spark : sparks) remap.apply(spark);
}

}  // namespace game
