// Flat buttons, the menu's kind: the face image carries the colour itself (no
// tint from the button), and a tap gives the dip and the click (PressDip).
//
//   ui::ButtonView rate = ui::flatPill(face, kRate, "RATE", ui::colour::kGold, ui::colour::kPanelSolid, "star");
//   ui::ButtonView close = ui::flatRoundButton(face, kClose, ui::colour::kFaint, "cross");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/Box.h"
#include "game/ui/Button.h"
#include "game/ui/Style.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::ui {

// A flat button's caption and icon while it is disabled: in a colour that reads
// on the disabled face (the face tinted by the disabled look), and back in the
// colours they had once the button can be pressed again (a screen may have
// changed them meanwhile, as with a selected tab).
class DisabledCaption : public engine::Component {
 public:
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Text> label;
  engine::Handle<engine::Image> icon;
  engine::Color onDisabled;

  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  bool disabled_ = false;
  engine::Color labelColour_, iconColour_;  // while enabled
};

// A pill that widens with larger text into the room of its neighbours in a row
// while they are all hidden (the home's privacy link beside links that show
// later): by `growth` per unit of text scale above 1, toward `side` (+1 right,
// -1 left), its label widening and its icon keeping to its end. While any
// neighbour shows it keeps its built width. Nothing changes at 100 %.
class WidensWhileAlone : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> neighbours;
  float growth = 0;
  float side = 1;

  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;
};

// What a tap gives before the handlers: the dip and the click, or nothing (for a
// button whose own handler plays its feedback).
enum class Feedback { Dip, Own };

// A pill (radius half its height) with a label "Texto" and, if named, an icon
// "Icono" left of it; the label is in button type, a fifth smaller on pills
// under 90 high. While disabled, caption and icon read on the disabled face.
ButtonView flatPill(engine::GameObject& parent, const Box& box, std::string text, engine::Color colour,
                    engine::Color textColour, std::string_view iconName = {}, Feedback feedback = Feedback::Dip);
// A round button with its icon "Icono" at half its size.
ButtonView flatRoundButton(engine::GameObject& parent, const Box& box, engine::Color colour,
                           std::string_view iconName, engine::Color iconColour = colour::kPrimaryText);

}  // namespace game::ui
