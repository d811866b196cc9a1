// Buttons in the game's look: pills (radius 48) for actions, tiles (radius 24),
// round icon buttons; all 96 high by default. A pressed button shrinks (the
// game's shrink press, PressLook) and a disabled one shows the disabled colour
// at 60 % and ignores taps.
//
//   ui::ButtonView play = ui::pillButton(root, kPlay, "PLAY", ui::colour::kRightButton, "play");
//   ui::onClick(play.button, manager, [](MenuManager& m) { m.Jugar(); });
//   ui::setEnabled(play, false);
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/platform/Colour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Events.h"
#include "game/ui/Box.h"
#include "game/ui/Style.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::ui {

// The press look: on press the object shrinks to `pressedScale` of its rest
// scale in `pressSeconds`; on release it returns to exactly its rest scale in
// `releaseSeconds`, once the shrink has finished (so a quick tap plays the
// whole shrink press). Ignores presses while the object's button is not
// interactable. Plays `clip` on press (none when empty). Hidden mid-press, it
// is at rest again from its first frame back on screen.
// A text button's caption in a colour that reads on what the button shows: its
// face while it can be pressed, the disabled look while it cannot.
class CaptionLook : public engine::Component {
 public:
  engine::Handle<engine::Text> label;
  engine::Handle<engine::Button> button;
  engine::Color onFace, onDisabled;

  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;
};

class PressLook : public engine::Component, public engine::PointerHandler {
 public:
  engine::Vec2 restScale{1, 1};
  float pressedScale = motion::kPressedScale;
  float pressSeconds = motion::kPressSeconds;
  float releaseSeconds = motion::kReleaseSeconds;
  std::string clip = "click";

  bool isPressed() const { return pressed_; }

  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerUp(const engine::PointerEvent&) override;
  void update(float deltaTime) override;
  // A copy starts unpressed: the original's tweens are not its own.
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  bool enabled() const;
  void release();
  void comeBack();
  void settle();
  void cancelOwnTweens();
  bool pressed_ = false;
  bool releasePending_ = false;
  long lastFrame_ = -1;  // the frame of the last update
  engine::TweenId shrink_ = 0;
  engine::TweenId back_ = 0;
};

class PressDip;

struct ButtonView {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Image> background;  // white, tinted by the button's colour
  engine::Handle<engine::Text> label;        // null without text
  engine::Handle<engine::Image> icon;        // null without an icon
  engine::Handle<PressLook> press;           // the shrink press, or null
  engine::Handle<PressDip> dip;              // the dip (PressDip.h), or null
};

// A button face on `object`: a white rounded image tinted by the button (its
// colour, or the disabled look), the Button and the press look.
ButtonView makeButton(engine::GameObject& object, engine::Color colour, float radius);

// An action pill: radius half its height, the label in button type; an icon, if
// named, left of the label.
ButtonView pillButton(engine::GameObject& parent, const Box& box, std::string text, engine::Color colour,
                      std::string_view iconName = {}, engine::Color textColour = colour::kPrimaryText);
// A tile: radius 24; an icon, if named, above the label.
ButtonView tileButton(engine::GameObject& parent, const Box& box, std::string text, engine::Color colour,
                      std::string_view iconName = {}, engine::Color textColour = colour::kPrimaryText);
// A round button with an icon (child "Icono") in `glyph` colour.
ButtonView iconButton(engine::GameObject& parent, const Box& box, std::string_view iconName,
                      engine::Color face = colour::kPanel, engine::Color glyph = colour::kGold);

// Turns taps on and off; a disabled button shows the disabled look.
void setEnabled(engine::Button& button, bool enabled);
void setEnabled(const ButtonView& view, bool enabled);
// The colour of an enabled button.
void setColour(const ButtonView& view, engine::Color colour);

}  // namespace game::ui
