// Building labels.
#include "game/ui/Label.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game::ui {

namespace {

// A line of text takes about this much of its font size in height.
constexpr float kLineHeight = 1.2f;
// The largest text scale the settings offer, above 1.
constexpr float kMostExtraScale = 0.5f;

// A one-line label's box grows in height (about its pivot) to hold its line at
// the larger text scales, where it is lower than that line, but never past the
// height of a parent box of fixed height (a row in a tight stack keeps its text
// within it unless the row grows too). Wrapping labels keep their boxes and
// break into more, smaller lines within them, and display figures larger than
// titles are large enough as built.
void growForText(engine::GameObject& object, const TextStyle& style) {
  auto* rect = object.getComponent<engine::RectTransform>();
  if (!rect || style.wrap || style.size > type::kTitle || rect->anchorMin.y != rect->anchorMax.y) return;
  auto heightAtMost = [](const engine::RectTransform& r) {
    return r.sizeDelta.y + r.textGrowth.y * kMostExtraScale;
  };
  float needed = style.size * kLineHeight * (1 + kMostExtraScale);
  const engine::GameObject* parent = object.parent();
  const auto* room = parent ? parent->getComponent<engine::RectTransform>() : nullptr;
  if (room && room->anchorMin.y == room->anchorMax.y) needed = std::min(needed, heightAtMost(*room));
  const float height = heightAtMost(*rect);
  if (needed > height) rect->textGrowth.y += (needed - height) / kMostExtraScale;
}

}  // namespace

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
  growForText(object, style);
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
