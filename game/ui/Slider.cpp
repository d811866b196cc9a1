// Building sliders.
#include "game/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/ui/Picture.h"

namespace game::ui {

engine::Slider& slider(engine::GameObject& parent, const Box& box, float maxValue, engine::Color track,
                       engine::Color fill) {
  engine::GameObject& o = node(parent, box);
  setShape(o, track, box.size.y / 2);
  // The fill is as large and as round as the track, and the value cuts it instead of resizing it.
  engine::Image& fillImage = shape(o, centred("Relleno", {}, box.size), fill, box.size.y / 2);
  fillImage.fillMethod = engine::FillMethod::Horizontal;
  auto& s = o.addComponent<engine::Slider>();
  s.maxValue = maxValue;
  s.fillImage = &fillImage;
  // Set last, once the slider has its maximum and the image that shows the value.
  s.setValue(0);
  return s;
}

}  // namespace game::ui
