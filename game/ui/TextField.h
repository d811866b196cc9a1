// A text field: a dark rounded box that takes taps (focus) and typing, the typed
// text and a placeholder shown while it is empty. Parts: FIELD/text and
// FIELD/placeholder.
//
//   ui::TextFieldView answer = ui::textField(panel, kRespuesta, "Your answer…");
//   answer.input->onEndEdit = ...;   // the engine's InputField
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/ui/Box.h"
#include "game/ui/Label.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game::ui {

struct TextFieldView {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::InputField> input;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::Text> placeholder;
};

// `characterLimit` 0: no limit (counted in UTF-8 characters).
TextFieldView textField(engine::GameObject& parent, const Box& box, std::string placeholder,
                        int characterLimit = 0,
                        const TextStyle& style = text::kBody.aligned(engine::TextAlign::Left));

}  // namespace game::ui
