// Buttons, sliders and input fields.
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Button::click() {
  // Guards pointer clicks too, as onPointerClick comes through here.
  if (!interactable) return;
  onClick.emit();
}

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::remapReferences(const ObjectRemap& remap) {
  remap.apply(targetGraphic);
  onClick.remapOwners(remap);
}

void Slider::setValue(float value) {
  // std::clamp needs its bounds in order, so a slider with minValue above maxValue is sorted
  // first.
  float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Refreshed even when the value stays the same, as minValue or maxValue may have changed since
  // the last call.
  if (Image* fill = fillImage.get()) fill->fillAmount = normalizedValue();
  if (changed) onValueChanged.emit(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed one works: from 10 to 0, a value of 4 gives
  // 0.6.
  if (maxValue == minValue) return 0;
  return (value_ - minValue) / (maxValue - minValue);
}

void Slider::remapReferences(const ObjectRemap& remap) {
  remap.apply(fillImage);
  onValueChanged.remapOwners(remap);
}

namespace {

// Counts the bytes that do not continue a character, so a two-byte letter counts once.
std::size_t utf8Length(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void InputField::setText(std::string text) {
  // Stops here for equal text, so a listener that sets the same text again does not start a loop.
  if (text == text_) return;
  text_ = std::move(text);
  refresh();
  onValueChanged.emit(text_);
}

bool InputField::isFocused() const { return world().events().focused() == this; }

void InputField::insertText(std::string_view typed) {
  if (!interactable || readOnly) return;
  std::string next = text_;
  // Take whole UTF-8 characters while the limit allows; drop control characters.
  std::size_t length = utf8Length(next);
  for (std::size_t i = 0; i < typed.size();) {
    const unsigned char lead = static_cast<unsigned char>(typed[i]);
    // The lead byte's high bits give the character's length: 0xC3 shifted right by 5 is 6, so two
    // bytes. A byte that fits no pattern is taken singly.
    std::size_t width = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
    // A character cut off at the end of the input is dropped, not stored in part.
    if (i + width > typed.size()) break;
    if (characterLimit > 0 && length >= static_cast<std::size_t>(characterLimit)) break;
    if (lead >= 0x20 && lead != 0x7F) {
      next.append(typed.substr(i, width));
      ++length;
    }
    i += width;
  }
  // Set once after the loop, so a whole paste emits onValueChanged at most once.
  setText(std::move(next));
}

void InputField::backspace() {
  if (!interactable || readOnly || text_.empty()) return;
  std::string next = text_;
  // Steps back over continuation bytes to the lead byte, so the last character goes whole.
  std::size_t cut = next.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
  next.erase(cut);
  setText(std::move(next));
}

void InputField::onPointerClick(const PointerEvent&) {
  // A read-only field still takes the focus; only insertText and backspace refuse it.
  if (interactable) world().events().setFocus(this);
}

// Repeated each frame, so a label or placeholder assigned after setText still shows the right
// state.
void InputField::update(float) { refresh(); }

void InputField::refresh() {
  if (Text* label = textComponent.get()) label->text = text_;
  if (Text* hint = placeholder.get()) hint->gameObject().setActive(text_.empty());
}

// Points a copied field at its own label and placeholder where the remap covers them.
void InputField::remapReferences(const ObjectRemap& remap) {
  remap.apply(textComponent);
  remap.apply(placeholder);
  onValueChanged.remapOwners(remap);
  onEndEdit.remapOwners(remap);
}

}  // namespace engine
