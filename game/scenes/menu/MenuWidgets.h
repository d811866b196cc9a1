// The pieces the menu scene's screens are built from, in the game's look:
// panels with their shadow, labels, pill and tile buttons, icons, sliders. Every
// button gives feedback (the hub's press dip and the click) before its action.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/platform/Colour.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class Slider;
}  // namespace engine

namespace game {

class PersistentManager;

namespace menuui {

// An empty screen object of `size` centred at `at` in its parent.
engine::GameObject& node(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                         engine::Vec2 at = {});
// A flat image (a rounded rectangle when `radius` > 0) on `o`.
engine::Image& fill(engine::GameObject& o, engine::Color colour, float radius = 0, bool hits = false);
// An icon sprite (the front end paints it) as a child of `parent`.
engine::GameObject& icon(engine::GameObject& parent, const std::string& name, const std::string& iconName,
                         float size, engine::Vec2 at, engine::Color colour);
engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vec2 size, engine::Vec2 at, float fontSize, engine::Color colour,
                    engine::TextAlign align = engine::TextAlign::Center,
                    engine::FontStyle style = engine::FontStyle::Bold);
// A soft shadow under a panel of `size` at `at` (add it before the panel).
engine::GameObject& shadow(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 at, float radius);
// A panel face in the panel colour, with its shadow drawn first as a sibling.
engine::GameObject& card(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                         float radius = 28);

// A button: `o` gets an engine Button; taps run the hub's press feedback on `o`
// and its click, then `action`, while `owner` lives.
engine::Button& makeButton(engine::GameObject& o, PersistentManager& hub, std::function<void()> action);
// Runs `action` on taps of `o`'s button while `owner` lives (no feedback added).
void onTap(engine::GameObject& o, const engine::Component& owner, std::function<void()> action);

// A pill button (radius 48) with a label and an optional icon on its left.
engine::GameObject& pill(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                         engine::Color colour, const std::string& text, engine::Color textColour,
                         const std::string& iconName = {});
// A round icon button.
engine::GameObject& roundButton(engine::GameObject& parent, const std::string& name, float size, engine::Vec2 at,
                                engine::Color colour, const std::string& iconName, engine::Color iconColour);

// A horizontal slider from 0 to `maxValue`: a track image, then a fill image
// (its second image) cut by the value.
engine::Slider& slider(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                       float maxValue, engine::Color track, engine::Color fillColour);

}  // namespace menuui

}  // namespace game
