// Panel slides, and the fades that stand in for them with reduced motion.
#include "game/ui/Motion.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Accessibility.h"

namespace game::ui {

// Moves objects into place by tween, or fades them in there when reduced motion is on. slideIn
// displaces the object and hands its original place to slideTo, which travels back to it. Both
// turn to fadeIn for reduced motion, and each returns the tween's builder so that the caller can
// add to it.
engine::TweenBuilder slideIn(engine::GameObject& object, engine::Vec2 offset, float seconds) {
  if (reducedMotion()) return fadeIn(object, seconds);
  engine::Vec3& p = object.transform().localPosition;
  const engine::Vec3 rest = p;
  p.x += offset.x;
  p.y += offset.y;
  return slideTo(object, rest.xy(), seconds);
}

engine::TweenBuilder slideTo(engine::GameObject& object, engine::Vec2 to, float seconds) {
  const engine::Vec3 target{to.x, to.y, object.transform().localPosition.z};
  if (reducedMotion()) {
    // Put in place before the fade, because fadeIn changes alphas and never the position.
    object.transform().localPosition = target;
    return fadeIn(object, seconds);
  }
  return object.world().tweens().moveLocal(object, target, seconds).setEase(engine::Ease::InOutBack);
}

engine::TweenBuilder fadeIn(engine::GameObject& object, float seconds) {
  struct Part {
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;
    float alpha;
  };
  std::vector<Part> parts;
  for (engine::Image* image : object.getComponentsInChildren<engine::Image>(true))
    parts.push_back({image, nullptr, image->color.a});
  for (engine::Text* text : object.getComponentsInChildren<engine::Text>(true))
    parts.push_back({nullptr, text, text->color.a});
  // Each part is scaled from its own alpha: one at 0.12 shows 0.06 half way. The handles are
  // looked up at every step, so a part that has gone is skipped.
  auto show = [parts = std::move(parts)](float v) {
    for (const Part& part : parts) {
      if (engine::Image* image = part.image.get()) image->color.a = part.alpha * v;
      if (engine::Text* text = part.text.get()) text->color.a = part.alpha * v;
    }
  };
  // Clears the parts now, without waiting for the tween's first step; the alphas had to be
  // recorded before this.
  show(0);
  return object.world().tweens().value(object, 0, 1, seconds, std::move(show));
}

}  // namespace game::ui
