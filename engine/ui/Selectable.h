// Controls that react to the pointer: buttons, sliders, scrollbars, input fields.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/platform/Colour.h"
#include "engine/ui/Events.h"

namespace engine {

class Image;
class Text;

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Handle<Image> targetGraphic;  // tinted by the colours below; the owner's image when null
  Color normalColor = Color::white();
  Color disabledColor = Color::rgba8(0x5B, 0x66, 0x70, 153);  // the disabled colour at 60 %

  // Emitted when a click lands while interactable. A copy of the button keeps
  // the listeners; those owned inside the copied hierarchy act on the copy.
  Signal<> onClick;
  // Emits onClick as a click would (no-op when not interactable).
  void click();

  void onPointerClick(const PointerEvent& event) override;
  void remapReferences(const ObjectRemap& remap) override;
};

class Slider : public Component, public PointerHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = false;
  Handle<Image> fillImage;  // fill amount follows the normalised value

  float value() const { return value_; }
  void setValue(float value);
  float normalizedValue() const;
  Signal<float> onValueChanged;  // when setValue changes the value
  void remapReferences(const ObjectRemap& remap) override;

 private:
  float value_ = 0;
};

class Scrollbar : public Component {
 public:
  float value = 0;  // 0..1
  float size = 0.2f;
  bool vertical = true;
};

class InputField : public Component, public PointerHandler {
 public:
  bool interactable = true;
  bool readOnly = false;
  int characterLimit = 0;  // 0: none (counted in UTF-8 characters)
  Handle<Text> textComponent;
  Handle<Text> placeholder;
  Signal<const std::string&> onValueChanged;  // whenever the text changes
  Signal<const std::string&> onEndEdit;       // when the field loses the focus

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool isFocused() const;

  // Typed text and backspace (from the event system while focused).
  void insertText(std::string_view typed);
  void backspace();

  void onPointerClick(const PointerEvent& event) override;
  void update(float) override;
  void remapReferences(const ObjectRemap& remap) override;

 private:
  void refresh();
  std::string text_;
};

}  // namespace engine
