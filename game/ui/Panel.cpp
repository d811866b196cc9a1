// Building panels.
#include "game/ui/Panel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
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

engine::GameObject& rimPanel(engine::GameObject& parent, const Box& box, float radius) {
  softShadow(parent, box.size, box.at, radius, "Sombra");
  engine::GameObject& face = node(parent, box);
  setShape(face, colour::kPanel, radius, Hits::Take);
  separator(face, centred("Borde", {0, box.size.y / 2 - metric::kBorderWidth / 2},
                          {box.size.x - 2 * radius, metric::kBorderWidth}));
  return face;
}

engine::GameObject& separator(engine::GameObject& parent, const Box& box) {
  engine::GameObject& line = node(parent, box);
  setShape(line, colour::kBorder);
  return line;
}

}  // namespace game::ui
