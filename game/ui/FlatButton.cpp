// Building flat buttons.
#include "game/ui/FlatButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/Contrast.h"
#include "game/ui/Label.h"
#include "game/ui/Picture.h"
#include "game/ui/PressDip.h"

namespace game::ui {

namespace {
constexpr float kIconShare = 0.46f;      // of a pill's height
constexpr float kIconGap = 6;            // between a pill's icon and its label
constexpr float kIconInset = 4;          // of a pill's icon from its rounded end
constexpr float kLabelShare = 0.6f;      // of a pill's height
constexpr float kSmallPillHeight = 90;   // lower pills take a smaller label
constexpr float kSmallPillType = 0.8f;   // of the button type
constexpr float kRoundIconShare = 0.5f;  // of a round button's size

// What a flat face of `colour` shows while disabled: tinted by the disabled look.
engine::Color disabledFace(engine::Color colour) {
  // Channel by channel, alpha included: a red of 0.8 under a tint of 0.5 gives 0.4.
  const engine::Color tint = colour::kDisabledLook;
  return {colour.r * tint.r, colour.g * tint.g, colour.b * tint.b, colour.a * tint.a};
}
}  // namespace

void DisabledCaption::update(float /*deltaTime*/) {
  const engine::Button* b = button.get();
  // The two flags are opposites when in step, so unequal means nothing changed and equal means the
  // button was just switched; the colours are then swapped once, not every frame.
  if (!b || b->interactable != disabled_) return;
  engine::Text* text = label.get();
  engine::Image* image = icon.get();
  disabled_ = !disabled_;
  if (disabled_) {
    // The colours are saved at the moment of disabling, so a change made while enabled is kept,
    // while one made during the disabled time is overwritten on the way back.
    if (text) labelColour_ = text->color, text->color = onDisabled;
    if (image) iconColour_ = image->color, image->color = onDisabled;
  } else {
    if (text) text->color = labelColour_;
    if (image) image->color = iconColour_;
  }
}

void DisabledCaption::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(button);
  remap.apply(label);
  remap.apply(icon);
}

void WidensWhileAlone::update(float /*deltaTime*/) {
  bool alone = true;
  // A neighbour that no longer exists counts as hidden, and an empty list counts as alone.
  for (const auto& n : neighbours) alone = alone && !(n && n->activeSelf());
  const float grow = alone ? growth : 0;
  auto* rect = gameObject().getComponent<engine::RectTransform>();
  // The rect's own growth is the state remembered between frames, so the children are looked up
  // only when it has to change.
  if (!rect || rect->textGrowth.x == grow) return;
  rect->textGrowth.x = grow;
  // Growth spreads to both sides of a centred box, so half of it as shift holds the far edge
  // still: growth 80 with side 1 adds 40 each way, then moves 40 right.
  rect->textShift.x = side * grow / 2;
  if (engine::GameObject* text = gameObject().find("Texto"))
    if (auto* r = text->getComponent<engine::RectTransform>()) r->textGrowth.x = grow;
  if (engine::GameObject* icon = gameObject().find("Icono"))
    if (auto* r = icon->getComponent<engine::RectTransform>()) r->textShift.x = -grow / 2;
}

void WidensWhileAlone::remapReferences(const engine::ObjectRemap& remap) {
  for (auto& n : neighbours) remap.apply(n);
}

ButtonView flatPill(engine::GameObject& parent, const Box& box, std::string text, engine::Color colour,
                    engine::Color textColour, std::string_view iconName, Feedback feedback) {
  const engine::Vec2 size = box.size;
  engine::GameObject& o = node(parent, box);
  setShape(o, colour, size.y / 2, Hits::Take);
  const float iconSize = size.y * kIconShare;
  float textX = 0;
  engine::Image* icon = nullptr;
  if (!iconName.empty()) {
    // On a 300 by 100 pill the icon is 46 wide and centred at -96, and the label moves to 29 with
    // a width of 154, so it spans -48 to 106 and clears the icon's edge at -73.
    textX = iconSize / 2 + kIconGap;
    icon = &ui::icon(o,
                     centred("Icono", {-size.x / 2 + size.y / 2 + kIconInset, 0}, {iconSize, iconSize})
                         .movingWithText({-box.textGrowth.x / 2, 0}),
                     iconName, textColour);
  }
  const float type = type::kButton * (size.y < kSmallPillHeight ? kSmallPillType : 1.0f);
  engine::Text& label =
      ui::label(o,
                centred("Texto", {textX, 0},
                        {size.x - size.y - (iconName.empty() ? 0 : iconSize), size.y * kLabelShare})
                    .growingWithText({box.textGrowth.x, 0}),
                std::move(text), text::kButton.sized(type).in(textColour));
  ButtonView view;
  if (feedback == Feedback::Dip) {
    view = dipButton(o);
  } else {
    view.root = &o;
    view.background = o.getComponent<engine::Image>();
    view.button = &o.addComponent<engine::Button>();
  }
  // Set after the branch, because dipButton's result replaces the whole view.
  view.label = &label;
  view.icon = icon;
  auto& caption = o.addComponent<DisabledCaption>();
  caption.button = view.button;
  caption.label = &label;
  if (icon) caption.icon = icon;
  // Worked out once from the colour given at building; a face recoloured later keeps this disabled
  // colour.
  caption.onDisabled = readableOn(disabledFace(colour), textColour);
  return view;
}

ButtonView flatRoundButton(engine::GameObject& parent, const Box& box, engine::Color colour,
                           std::string_view iconName, engine::Color iconColour) {
  // Only the width sets the corner radius and the icon's size, so the box must be square to come
  // out round.
  const float size = box.size.x;
  engine::GameObject& o = node(parent, box);
  setShape(o, colour, size / 2, Hits::Take);
  engine::Image& icon =
      ui::icon(o, centred("Icono", {}, {size * kRoundIconShare, size * kRoundIconShare}), iconName, iconColour);
  ButtonView view = dipButton(o);
  view.icon = &icon;
  return view;
}

}  // namespace game::ui
