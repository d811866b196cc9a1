// Outlines: a rounded ring along the edge of the sprite's rectangle, for panel
// borders. The name gives the corner radius and the line width in canvas units,
// "28/2"; a name without a width draws 2 units wide.
#include <exception>
#include <string>

#include "front/sdl/sprites/SpritePainters.h"

namespace front {

void paintOutline(const engine::Sprite& sprite, PaintContext& context) {
  Raster& r = context.raster;
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const float scale = w / std::max(1.0f, sprite.width);
  float radius = 0, width = 2;
  try {
    const std::size_t slash = sprite.name.find('/');
    radius = std::stof(sprite.name.substr(0, slash));
    if (slash != std::string::npos) width = std::stof(sprite.name.substr(slash + 1));
  } catch (const std::exception&) {
    radius = 0;
  }
  const float line = std::max(1.0f, width * scale);
  const float outer = std::min(radius * scale, std::min(w, h) / 2);
  const float inner = std::max(0.0f, outer - line);
  r.fill(Path().roundedRect(0, 0, w, h, outer).roundedRect(line, line, w - 2 * line, h - 2 * line, inner, true),
         engine::Color::white());
}

}  // namespace front
