// The spinner's per-frame quarter turn.
#include "game/cards/LoadingRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace game {

void LoadingRotate::update(float /*deltaTime*/) {
  world().tweens().rotateBy(gameObject(), engine::Axis::Y, 90.0f, 1.0f);
}

}  // namespace game
