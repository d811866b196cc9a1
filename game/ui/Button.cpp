// Building buttons, and the press look.
#include "game/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/Contrast.h"
#include "game/ui/Label.h"
#include "game/ui/Picture.h"

namespace game::ui {

namespace {

// Builds the kit's buttons and animates them. The pill, tile and icon builders all start from
// makeButton, which puts the shape, the Button and a PressLook on one object, then add an icon or
// a label; labelled ones also get a CaptionLook that keeps the text readable as the button is
// enabled or disabled. PressLook shrinks the object on pointer down and brings it back on release,
// with its update finishing releases that came too early.
engine::Vec3 scaled(const engine::GameObject& o, engine::Vec2 s) { return {s.x, s.y, o.transform().localScale.z}; }

}  // namespace

// An object without a Button counts as enabled, so PressLook also works by itself.
bool PressLook::enabled() const {
  const auto* button = getComponent<engine::Button>();
  return !button || button->interactable;
}

// Zero means no tween. Only the two tweens started here are cancelled, so others on the same
// object carry on.
void PressLook::cancelOwnTweens() {
  auto& tweens = world().tweens();
  if (shrink_) tweens.cancel(shrink_);
  if (back_) tweens.cancel(back_);
  shrink_ = back_ = 0;
}

void PressLook::onPointerDown(const engine::PointerEvent&) {
  if (!enabled()) return;
  cancelOwnTweens();
  pressed_ = true;
  releasePending_ = false;
  // The target is worked out from restScale, not from the current scale, so quick repeated taps
  // don't shrink the button further each time.
  shrink_ =
      world().tweens().scale(gameObject(), scaled(gameObject(), restScale * pressedScale), pressSeconds).id();
  if (!clip.empty()) world().audio().play(clip, 0.8f);
}

// Doesn't ask enabled(): a button disabled while held must still come back to its size.
void PressLook::onPointerUp(const engine::PointerEvent&) {
  if (pressed_) release();
}

void PressLook::release() {
  pressed_ = false;
  // A quick tap lets the shrink finish first (the next update sends it back).
  if (world().tweens().isRunning(shrink_)) {
    releasePending_ = true;
  } else {
    comeBack();
  }
}

void PressLook::comeBack() {
  releasePending_ = false;
  back_ = world().tweens().scale(gameObject(), scaled(gameObject(), restScale), releaseSeconds).id();
}

void PressLook::update(float) {
  // A gap in the updates means the button was hidden meanwhile: whatever press
  // was going on ended unseen, so it is at rest again.
  const long frame = world().time().frameCount;
  // Consecutive updates differ by 1 and pass; going from frame 10 to 25 settles the button. The -1
  // start keeps the first update from counting as a gap.
  if (lastFrame_ >= 0 && frame - lastFrame_ > 1) settle();
  lastFrame_ = frame;
  if (releasePending_ && !world().tweens().isRunning(shrink_)) comeBack();
}

// Starts over unpressed and forgets the tween ids, so a later cancel can't touch tweens this
// component didn't start.
void PressLook::remapReferences(const engine::ObjectRemap&) {
  pressed_ = releasePending_ = false;
  shrink_ = back_ = 0;
  lastFrame_ = -1;
}

void PressLook::settle() {
  auto& tweens = world().tweens();
  // Already at rest: the scale is left alone, so one set by other code survives the button being
  // hidden and shown.
  if (!pressed_ && !releasePending_ && !tweens.isRunning(shrink_) && !tweens.isRunning(back_)) return;
  // Cancelled before the scale is written, or a running tween would move it away again.
  cancelOwnTweens();
  pressed_ = releasePending_ = false;
  gameObject().transform().localScale = scaled(gameObject(), restScale);
}

// The shape is white and the face colour lives in the Button, which is why setColour changes
// normalColor and not the image.
ButtonView makeButton(engine::GameObject& object, engine::Color colour, float radius) {
  ButtonView view;
  view.root = &object;
  view.background = &setShape(object, engine::Color::white(), radius, Hits::Take);
  auto& button = object.addComponent<engine::Button>();
  button.normalColor = colour;
  button.disabledColor = colour::kDisabledLook;
  view.button = &button;
  view.press = &object.addComponent<PressLook>();
  return view;
}

// Writes the colour at every update, so a change of interactable shows without a notification. A
// colour set straight on the label is overwritten; setColour is the way to change it.
void CaptionLook::update(float /*deltaTime*/) {
  engine::Text* text = label.get();
  const engine::Button* b = button.get();
  if (text && b) text->color = b->interactable ? onFace : onDisabled;
}

void CaptionLook::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(label);
  remap.apply(button);
}

namespace {

// The caption follows the button's state (see CaptionLook).
void followState(const ButtonView& view, engine::Color face, engine::Color preferred) {
  // Needs view.label already filled in. Both caption colours are computed once here, since the
  // enabled and disabled faces may need different ones.
  auto& look = view.root->addComponent<CaptionLook>();
  look.label = view.label;
  look.button = view.button;
  look.onFace = readableOn(face, preferred);
  look.onDisabled = readableOn(colour::kDisabledLook, preferred);
}

}  // namespace

ButtonView pillButton(engine::GameObject& parent, const Box& box, std::string text, engine::Color colour,
                      std::string_view iconName, engine::Color textColour) {
  engine::GameObject& b = node(parent, box);
  ButtonView view = makeButton(b, colour, box.size.y / 2);
  float textX = 0;
  // A pill that widens with the text takes its label along, its icon at its end.
  const float widening = box.textGrowth.x;
  if (!iconName.empty()) {
    // The icon's centre stays 44 in from the left end: a pill 400 wide puts it at -156. It moves
    // by half the widening because the pill's left end lies half its width from the centre.
    view.icon = &icon(b, centred("icon", {-box.size.x / 2 + 44, 0}, {40, 40}).movingWithText({-widening / 2, 0}),
                      iconName);
    textX = 18;
  }
  if (!text.empty()) {
    view.label = &label(b,
                        centred("label", {textX, 0}, {box.size.x - 32, box.size.y}).growingWithText({widening, 0}),
                        std::move(text), text::kButton.in(readableOn(colour, textColour)));
    followState(view, colour, textColour);
  }
  return view;
}

ButtonView tileButton(engine::GameObject& parent, const Box& box, std::string text, engine::Color colour,
                      std::string_view iconName, engine::Color textColour) {
  engine::GameObject& b = node(parent, box);
  ButtonView view = makeButton(b, colour, metric::kTileRadius);
  const bool both = !iconName.empty() && !text.empty();
  // With icon and text on a tile 120 high, the icon is 54 and spans -10.2 to 43.8, while the label
  // spans -51.6 to -10.8, so they don't overlap. On taller tiles the icon stops growing at 56.
  const float iconSize = std::min(56.0f, box.size.y * (both ? 0.45f : 0.6f));
  if (!iconName.empty()) {
    view.icon = &icon(b, centred("icon", {0, both ? box.size.y * 0.14f : 0}, {iconSize, iconSize}), iconName);
  }
  if (!text.empty()) {
    const float height = both ? box.size.y * 0.34f : box.size.y;
    view.label = &label(b, centred("label", {0, both ? -box.size.y * 0.26f : 0}, {box.size.x - 16, height}),
                        std::move(text), (both ? text::kSmall : text::kButton).in(readableOn(colour, textColour)));
    followState(view, colour, textColour);
  }
  return view;
}

ButtonView iconButton(engine::GameObject& parent, const Box& box, std::string_view iconName, engine::Color face,
                      engine::Color glyph) {
  engine::GameObject& b = node(parent, box);
  ButtonView view = makeButton(b, face, std::min(box.size.x, box.size.y) / 2);
  // Keeps the glyph in proportion: a 96 button gets a 44 icon. The shorter side decides, so it
  // also fits a box that isn't square.
  const float size = std::min(box.size.x, box.size.y) * (44.0f / 96.0f);
  view.icon = &icon(b, centred("Icono", {}, {size, size}), iconName, glyph);
  return view;
}

void setEnabled(engine::Button& button, bool enabled) { button.interactable = enabled; }

void setEnabled(const ButtonView& view, bool enabled) {
  if (engine::Button* b = view.button.get()) setEnabled(*b, enabled);
}

void setColour(const ButtonView& view, engine::Color colour) {
  if (engine::Button* b = view.button.get()) b->normalColor = colour;
  if (engine::GameObject* o = view.root.get()) {
    // onDisabled stays as it is, since the disabled face doesn't change. The label takes the new
    // colour at CaptionLook's next update; buttons without a caption have no CaptionLook and skip
    // this.
    if (auto* look = o->getComponent<CaptionLook>()) look->onFace = readableOn(colour, look->onFace);
  }
}

}  // namespace game::ui
