// Building panels.
#include "game/ui/Panel.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Picture.h"

namespace game::ui {

PanelView panel(engine::GameObject& parent, const Box& box, const PanelStyle& style) {
  PanelView view;
  engine::GameObject& holder = node(parent, box);
  view.root = &holder;
  if (style.shadow) view.shadow = &softShadow(holder, box.size, {}, style.radius);
  engine::GameObject& face = node(holder, {"face", Anchor::Stretch, {}, {}});
  view.face = &setShape(face, style.colour, style.radius);
  if (style.border) view.border = &border(face, box.size, style.radius);
  return view;
}

engine::GameObject& rimPanel(engine::GameObject& parent, const Box& box, float radius, engine::Color faceColour) {
  // The shadow: the box grown by the blur's reach (16 past every edge) and dropped;
  // its sprite is painted at the size the box comes to in the parent.
  constexpr float kBlur = 32;
  const Box shadowBox{"Sombra",
                      box.anchor,
                      {box.at.x, box.at.y - metric::kShadowDrop},
                      {box.size.x + kBlur, box.size.y + kBlur},
                      box.centrePivot,
                      box.textGrowth,
                      box.textShift};
  engine::GameObject& shadow = node(parent, shadowBox);
  const engine::Rect shadowRect = shadow.getComponent<engine::RectTransform>()->rect();
  setSprite(shadow, std::to_string(static_cast<int>(std::lround(radius))), "shadow",
            {shadowRect.width, shadowRect.height}, colour::kShadow);
  engine::GameObject& face = node(parent, box);
  setShape(face, faceColour, radius, Hits::Take);
  const engine::RectTransform& faceRect = *face.getComponent<engine::RectTransform>();
  const engine::Rect rect = faceRect.rect();
  // The top rim keeps to the top edge of a card that grows with the text, at
  // whatever scale it was built.
  const engine::Vec2 grown = faceRect.scaledSize() - faceRect.sizeDelta;
  const float width = rect.width - grown.x;
  const float height = rect.height - grown.y;
  separator(face, centred("Borde", {0, height / 2 - metric::kBorderWidth / 2},
                          {width - 2 * radius, metric::kBorderWidth})
                      .growingWithText({box.textGrowth.x, 0})
                      .movingWithText({0, box.textGrowth.y / 2}));
  return face;
}

engine::GameObject& separator(engine::GameObject& parent, const Box& box) {
  engine::GameObject& line = node(parent, box);
  setShape(line, colour::kBorder);
  return line;
}

}  // namespace game::ui
