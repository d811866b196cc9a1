// The dip feedback.
#include "game/ui/PressDip.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game::ui {

namespace {
// Dips an object's scale and restores it with two tweens started together, the second delayed by
// the length of the first. PressDip keeps the rest scale and both tween ids, and dipping() uses
// the ids to tell whether the current scale is the rest scale. dipButton runs the dip and the
// sound from the button's click, while dip(object) gives the motion alone.
constexpr float kDip = 0.05f;
constexpr float kDipSeconds = 0.5f;
constexpr float kBackSeconds = 0.25f;
}  // namespace

bool PressDip::dipping() const {
  const engine::TweenSystem& tweens = world().tweens();
  return tweens.isRunning(shrink_) || tweens.isRunning(back_);
}

void PressDip::dip() {
  engine::TweenSystem& tweens = world().tweens();
  engine::GameObject& o = gameObject();
  // The scale is taken as the rest scale only when no dip runs. Read in the middle of one, it
  // would be too small, and quick taps would shrink the object for good.
  if (dipping()) {
    tweens.cancel(shrink_);
    tweens.cancel(back_);
    o.transform().localScale = rest_;
  } else {
    rest_ = o.transform().localScale;
  }
  // The dip is subtracted, not multiplied: a rest scale of 1 goes to 0.95 and one of 0.5 to 0.45.
  shrink_ = tweens.scale(o, {rest_.x - kDip, rest_.y - kDip, rest_.z}, kDipSeconds).id();
  back_ = tweens.scale(o, rest_, kBackSeconds).setDelay(kDipSeconds).id();
}

void PressDip::playClick() {
  if (!clip.empty()) world().audio().play(clip, 1);
}

void dip(engine::GameObject& object) {
  PressDip* existing = object.getComponent<PressDip>();
  (existing ? *existing : object.addComponent<PressDip>()).dip();
}

void PressDip::remapReferences(const engine::ObjectRemap&) { shrink_ = back_ = 0; }

ButtonView dipButton(engine::GameObject& object) {
  ButtonView view;
  view.root = &object;
  if (engine::Image* image = object.getComponent<engine::Image>()) {
    image->raycastTarget = true;
    view.background = image;
  }
  engine::Button* existing = object.getComponent<engine::Button>();
  engine::Button& button = existing ? *existing : object.addComponent<engine::Button>();
  view.button = &button;
  // Connected once per object, even when a second builder asks again.
  PressDip* press = object.getComponent<PressDip>();
  // Finding a PressDip is not enough, since dip(object) adds one without connecting it to a
  // button; wired_ tells the two apart.
  if (!press || !press->wired_) {
    if (!press) press = &object.addComponent<PressDip>();
    press->wired_ = true;
    button.onClick.connect(*press, [](PressDip& d) {
      d.dip();
      d.playClick();
    });
  }
  view.dip = press;
  return view;
}

}  // namespace game::ui
