// An image: a sprite (or a flat colour when it has none), tinted by `color`,
// optionally cut by a fill amount (countdown bars and dials).
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/platform/Colour.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Component {
 public:
  std::optional<Sprite> sprite;
  Color color = Color::white();
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool raycastTarget = true;  // takes pointer hits
  bool preserveAspect = false;
  float cornerRadius = 0;  // rounded corners for flat images

  // Resizes the owner's rectangle to the sprite's native size.
  void setNativeSize();
};

}  // namespace engine
