// Panel slides.
#include "game/ui/Motion.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game::ui {

engine::TweenBuilder slideIn(engine::GameObject& object, engine::Vec2 offset, float seconds) {
  engine::Vec3& p = object.transform().localPosition;
  const engine::Vec3 rest = p;
  p.x += offset.x;
  p.y += offset.y;
  return slideTo(object, rest.xy(), seconds);
}

engine::TweenBuilder slideTo(engine::GameObject& object, engine::Vec2 to, float seconds) {
  const engine::Vec3 target{to.x, to.y, object.transform().localPosition.z};
  return object.world().tweens().moveLocal(object, target, seconds).setEase(engine::Ease::InOutBack);
}

}  // namespace game::ui
