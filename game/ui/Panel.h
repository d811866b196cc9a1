// Panels: a rounded face (#12253A at 92 %, radius 28) with a thin border (white
// at 12 %) over a soft shadow. The panel's own object holds, in order, "shadow",
// "face" (with its "border") and then whatever the screen puts on it, so its
// content is drawn over the face and addressed as panel/child.
#pragma once

#include "engine/core/Handle.h"
#include "engine/platform/Colour.h"
#include "game/ui/Box.h"
#include "game/ui/Style.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game::ui {

struct PanelStyle {
  engine::Color colour = colour::kPanel;
  float radius = metric::kPanelRadius;
  bool shadow = true;
  bool border = true;
};

// A dialog's or modal's card: opaque, so what is behind (dimmed) never reads through it.
inline constexpr PanelStyle kDialogPanel{.colour = colour::kDialog};

struct PanelView {
  engine::Handle<engine::GameObject> root;  // put the content here
  engine::Handle<engine::Image> face;
  engine::Handle<engine::GameObject> shadow;  // null without
  engine::Handle<engine::GameObject> border;  // null without
};

PanelView panel(engine::GameObject& parent, const Box& box, const PanelStyle& style = {});

// The menu's panel: a soft shadow "Sombra" as a sibling drawn first, then the
// face itself (the box, in the panel colour, taking the taps that land on it)
// with a 2-unit rim "Borde" (white at 12 %) along its top between the corners.
// A dialog's card passes colour::kDialog.
engine::GameObject& rimPanel(engine::GameObject& parent, const Box& box, float radius = metric::kPanelRadius,
                             engine::Color face = colour::kPanel);

// A 2-unit separator line (white at 12 %).
engine::GameObject& separator(engine::GameObject& parent, const Box& box);

}  // namespace game::ui
