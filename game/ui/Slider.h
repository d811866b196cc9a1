// A horizontal slider from 0 to a maximum: the box is its track (rounded by half
// its height), its child "Relleno" the fill image cut by the value (the object's
// second image).
//
//   engine::Slider& volume = ui::slider(row, kVolume, 1, ui::colour::kFaint, ui::colour::kGold);
#pragma once

#include "engine/platform/Colour.h"
#include "game/ui/Box.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game::ui {

engine::Slider& slider(engine::GameObject& parent, const Box& box, float maxValue, engine::Color track,
                       engine::Color fill);

}  // namespace game::ui
