// The progress bar.
#include "game/ui/ProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/Picture.h"

namespace game::ui {

// Builds a rounded track with a fill image stretched over it, and shows progress by cutting the
// fill, not by resizing it. The fill image itself holds the value: setProgress writes it and
// progressOf reads it back, so copies of the view agree.
ProgressBarView progressBar(engine::GameObject& parent, const Box& box, engine::Color fill, float progress,
                            engine::Color track) {
  ProgressBarView view;
  engine::GameObject& root = node(parent, box);
  view.root = &root;
  const float radius = box.size.y / 2;
  view.track = &setShape(root, track, radius);
  engine::Image& bar = shape(root, {"fill", Anchor::Stretch, {}, {}}, fill, radius);
  bar.fillMethod = engine::FillMethod::Horizontal;
  view.fill = &bar;
  setProgress(view, progress);
  return view;
}

void setProgress(const ProgressBarView& view, float progress) {
  // Out of range values are stored clamped, so 1.3 reads back as 1.
  if (engine::Image* f = view.fill.get()) f->fillAmount = std::clamp(progress, 0.0f, 1.0f);
}

float progressOf(const ProgressBarView& view) {
  const engine::Image* f = view.fill.get();
  return f ? f->fillAmount : 0;
}

}  // namespace game::ui
