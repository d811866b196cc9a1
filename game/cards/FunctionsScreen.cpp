// The small screen operations of Functions: panels, scene loads and the press,
// shrink and shake animations.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/ui/Accessibility.h"

namespace game {

void Functions::AbrirPanel(engine::GameObject& panel) { panel.setActive(true); }

void Functions::CerrarPanel(engine::GameObject& panel) { panel.setActive(false); }

void Functions::LoadScene(std::int32_t scene) {
  // Nothing waits for the load: the scene changes a few frames later.
  world().scenes().loadSceneAsync(scene);
}

namespace {

// Scale targets are set on x and y; the depth scale stays as it is.
engine::Vec3 flatScale(const engine::GameObject& go, float s) { return {s, s, go.transform().localScale.z}; }

}  // namespace

void Functions::AnimationZoom2(engine::GameObject& go) {
  auto& tweens = world().tweens();
  tweens.scale(go, flatScale(go, 1.15f), 0.15f);
  tweens.scale(go, flatScale(go, 1.0f), 0.15f).setDelay(0.15f);
}

void Functions::AnimationZoom3(engine::GameObject& go) {
  auto& tweens = world().tweens();
  tweens.scale(go, flatScale(go, 0.85f), 0.15f);
  tweens.scale(go, flatScale(go, 1.0f), 0.15f).setDelay(0.15f);
}

void Functions::RotaryEscalar(engine::GameObject& go) {
  auto& tweens = world().tweens();
  tweens.scale(go, flatScale(go, 1.05f), 0.35f);
  if (!ui::reducedMotion()) {  // the shake; reduced motion keeps only the swell
    tweens.rotateTo(go, engine::Axis::Z, 2.0f, 0.25f);
    tweens.rotateTo(go, engine::Axis::Z, -2.0f, 0.25f).setDelay(0.15f);
    tweens.rotateTo(go, engine::Axis::Z, 0.0f, 0.25f).setDelay(0.25f);
  }
  tweens.scale(go, flatScale(go, 1.0f), 0.5f).setDelay(0.5f);
}

void Functions::remapReferences(const engine::ObjectRemap& remap) { remap.apply(dm); }

}  // namespace game
