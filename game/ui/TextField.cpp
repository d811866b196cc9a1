// Building text fields.
#include "game/ui/TextField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/Picture.h"
#include "game/ui/Style.h"

namespace game::ui {

TextFieldView textField(engine::GameObject& parent, const Box& box, std::string placeholder, int characterLimit,
                        const TextStyle& style) {
  TextFieldView view;
  engine::GameObject& field = node(parent, box);
  view.root = &field;
  setShape(field, engine::Color{0, 0, 0, 0.28f}, 18, Hits::Take);
  auto& input = field.addComponent<engine::InputField>();
  input.characterLimit = characterLimit;
  view.input = &input;
  // Leaves 20 units free at each side: a field 400 wide gives its text 360.
  const Box inner = centred("text", {}, {box.size.x - 40, box.size.y});
  view.text = &label(field, inner, "", style);
  // Uses the same box and style as the typed text, with only the colour changed, so that the hint
  // stands where the typing will appear.
  view.placeholder =
      &label(field, inner.named("placeholder"), std::move(placeholder), style.in(colour::kPlaceholder));
  // The input field works on these two labels, so both have to be built before it is given them.
  input.textComponent = view.text;
  input.placeholder = view.placeholder;
  return view;
}

}  // namespace game::ui
