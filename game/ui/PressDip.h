// The menu's tap feedback, one of the kit's two button feels (beside the shrink
// press, PressLook): on every click the object's scale dips by 0.05 over 0.5 s
// and comes back to its rest scale in 0.25 s, and the click plays. A tap while
// the dip runs starts again from the rest scale, never from the dip.
//
//   ui::ButtonView tile = ui::dipButton(object);      // a button with the dip
//   ui::onClick(tile.button, menu, [](MenuManager& m) { m.ButtonHome(0); });
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/ui/Button.h"

namespace engine {
class GameObject;
}

namespace game::ui {

class PressDip : public engine::Component {
 public:
  std::string clip = "click";  // none when empty

  // The dip alone, measured from the rest scale.
  void dip();
  // The click sound (none when `clip` is empty).
  void playClick();
  bool dipping() const;
  // A copy starts at rest: the original's tweens are not its own.
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  friend ButtonView dipButton(engine::GameObject& object);
  bool wired_ = false;  // its button runs it
  engine::Vec3 rest_{1, 1, 1};
  engine::TweenId shrink_ = 0;
  engine::TweenId back_ = 0;
};

// The dip on any object (its PressDip added when missing), without the click.
void dip(engine::GameObject& object);

// Makes `object` a button with the dip: its image (if any) takes the taps, its
// Button (added when missing) runs the dip and the click before any handler
// wired after this call.
ButtonView dipButton(engine::GameObject& object);

}  // namespace game::ui
