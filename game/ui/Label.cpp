// Building labels.
#include "game/ui/Label.h"

#include "engine/core/GameObject.h"

namespace game::ui {

engine::Text& setLabel(engine::GameObject& object, std::string value, const TextStyle& style) {
  auto* existing = object.getComponent<engine::Text>();
  engine::Text& t = existing ? *existing : object.addComponent<engine::Text>();
  t.text = std::move(value);
  t.fontSize = style.size;
  t.fontStyle = style.face;
  t.color = style.colour;
  t.alignment = style.align;
  t.wrap = style.wrap;
  // Text that does not fit (a long word, a longer language, a larger text
  // scale) shrinks within its box rather than running out of it.
  t.shrinkToFit = true;
  t.minFontSize = style.minSize;
  return t;
}

engine::Text& label(engine::GameObject& parent, const Box& box, std::string value, const TextStyle& style) {
  return setLabel(node(parent, box), std::move(value), style);
}

engine::Text& centredLabel(engine::GameObject& parent, std::string_view name, std::string value, engine::Vec2 size,
                           engine::Vec2 at, float fontSize, engine::Color colour, engine::TextAlign align,
                           engine::FontStyle face) {
  const TextStyle style{fontSize, face, colour, align, false, fontSize * 0.5f};
  return label(parent, centred(name, at, size), std::move(value), style);
}

}  // namespace game::ui
