// A progress bar: a rounded track and a fill image cut horizontally by the
// progress (0 to 1). Parts: BAR (the track) and BAR/fill.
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

struct ProgressBarView {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::Image> track;
  engine::Handle<engine::Image> fill;
};

// Rounded by half the box's height.
ProgressBarView progressBar(engine::GameObject& parent, const Box& box, engine::Color fill, float progress = 1,
                            engine::Color track = colour::kBorder);
// Sets the fill, clamped to 0..1.
void setProgress(const ProgressBarView& view, float progress);
float progressOf(const ProgressBarView& view);

}  // namespace game::ui
