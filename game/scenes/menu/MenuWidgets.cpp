// Building the menu's screen pieces.
#include "game/scenes/menu/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/PersistentManager.h"
#include "game/scenes/menu/MenuLayout.h"

namespace game::menuui {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Pieces are stacked from small helpers: node makes a child with a centred rectangle, fill and
// label put an image or text on one, and card, pill, roundButton and slider combine these into
// finished parts. Most helpers return the object or component they made, so a caller can adjust
// it. Taps are wired separately: pill and roundButton only draw a face that takes hits, and
// makeButton or onTap then connects the action.
GameObject& node(GameObject& parent, const std::string& name, Vec2 size, Vec2 at) {
  GameObject& o = parent.addChild(name);
  o.addComponent<engine::RectTransform>().setCentered(size, at);
  return o;
}

engine::Image& fill(GameObject& o, Color colour, float radius, bool hits) {
  auto& image = o.addComponent<engine::Image>();
  image.color = colour;
  image.cornerRadius = radius;
  image.raycastTarget = hits;
  return image;
}

GameObject& icon(GameObject& parent, const std::string& name, const std::string& iconName, float size, Vec2 at,
                 Color colour) {
  GameObject& o = node(parent, name, {size, size}, at);
  engine::Image& image = fill(o, colour);
  // The sprite takes the same size as the rectangle, and the colour set by fill stays on the
  // image.
  image.sprite = engine::Sprite{iconName, "icon", size, size};
  return o;
}

engine::Text& label(GameObject& parent, const std::string& name, const std::string& text, Vec2 size, Vec2 at,
                    float fontSize, Color colour, engine::TextAlign align, engine::FontStyle style) {
  GameObject& o = node(parent, name, size, at);
  auto& t = o.addComponent<engine::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = colour;
  t.alignment = align;
  t.fontStyle = style;
  // Text stays on one line and shrinks to fit, so a long translation gets smaller type instead of
  // a second row.
  t.wrap = false;
  t.shrinkToFit = true;
  return t;
}

GameObject& shadow(GameObject& parent, Vec2 size, Vec2 at, float radius) {
  // 16 units more on each side, then 12 down: the shadow shows 28 below the panel and 4 above it.
  const Vec2 grown{size.x + 32, size.y + 32};
  GameObject& o = node(parent, "Sombra", grown, {at.x, at.y - 12});
  engine::Image& image = fill(o, Color{0, 0, 0, 0.35f});
  // The radius travels as the sprite's name, cut to a whole number: 43.2 gives "43".
  image.sprite = engine::Sprite{std::to_string(static_cast<int>(radius)), "shadow", grown.x, grown.y};
  return o;
}

GameObject& card(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, float radius) {
  // Added before the face so that it is drawn behind it. As a sibling it does not follow later
  // moves or hiding of the returned face.
  shadow(parent, size, at, radius);
  GameObject& o = node(parent, name, size, at);
  fill(o, menulayout::kPanel, radius, true);  // takes the taps that land on it
  GameObject& rim = node(o, "Borde", {size.x - 2 * radius, 2}, {0, size.y / 2 - 1});
  fill(rim, menulayout::kSeparator);
  return o;
}

engine::Button& makeButton(GameObject& o, PersistentManager& hub, std::function<void()> action) {
  if (engine::Image* image = o.getComponent<engine::Image>()) image->raycastTarget = true;
  // Reuses a button already on the object, so actions from makeButton and onTap share one onClick.
  engine::Button* existing = o.getComponent<engine::Button>();
  engine::Button& button = existing ? *existing : o.addComponent<engine::Button>();
  // The button lives on `o`, so `o` is there whenever the button is clicked.
  engine::Handle<GameObject> target(&o);
  button.onClick.connect(hub, [target, action = std::move(action)](PersistentManager& p) {
    p.GameFeel(*target);
    if (p.click) p.click->play();
    // An empty action is allowed: the tap then gives feedback only.
    if (action) action();
  });
  return button;
}

void onTap(GameObject& o, const engine::Component& owner, std::function<void()> action) {
  // Unlike makeButton, this leaves raycastTarget as it is, so the object's image must already take
  // hits.
  engine::Button* button = o.getComponent<engine::Button>();
  if (!button) button = &o.addComponent<engine::Button>();
  button->onClick.connect(owner, std::move(action));
}

GameObject& pill(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, Color colour,
                 const std::string& text, Color textColour, const std::string& iconName) {
  GameObject& o = node(parent, name, size, at);
  fill(o, colour, size.y / 2, true);
  const float iconSize = size.y * 0.46f;
  float textX = 0;
  if (!iconName.empty()) {
    // Moves the label right to make room for the icon. At 300 by 96 the icon is 44.16 wide at x
    // -98, and the label is 159.84 wide at x 28.08, which leaves about 24 between them.
    textX = iconSize / 2 + 6;
    icon(o, "Icono", iconName, iconSize, {-size.x / 2 + size.y / 2 + 4, 0}, textColour)
        .getComponent<engine::Image>()
        ->raycastTarget = false;
  }
  label(o, "Texto", text, {size.x - size.y - (iconName.empty() ? 0 : iconSize), size.y * 0.6f}, {textX, 0},
        menulayout::kButtonFont * (size.y < 90 ? 0.8f : 1.0f), textColour);
  return o;
}

GameObject& roundButton(GameObject& parent, const std::string& name, float size, Vec2 at, Color colour,
                        const std::string& iconName, Color iconColour) {
  GameObject& o = node(parent, name, {size, size}, at);
  fill(o, colour, size / 2, true);
  icon(o, "Icono", iconName, size * 0.5f, {}, iconColour).getComponent<engine::Image>()->raycastTarget = false;
  return o;
}

engine::Slider& slider(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, float maxValue,
                       Color track, Color fillColour) {
  GameObject& o = node(parent, name, size, at);
  fill(o, track, size.y / 2);
  GameObject& bar = node(o, "Relleno", size);
  engine::Image& fillImage = fill(bar, fillColour, size.y / 2);
  fillImage.fillMethod = engine::FillMethod::Horizontal;
  auto& s = o.addComponent<engine::Slider>();
  s.maxValue = maxValue;
  // The fill image sits on a child of the slider's object, so the two share one subtree.
  s.fillImage = &fillImage;
  s.setValue(0);
  return s;
}

}  // namespace game::menuui
