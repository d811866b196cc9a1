// Screen backgrounds: the floodlit pitch (deep green, mown stripes, a glow from
// the top and darker edges) and a plain navy night.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <string>

#include "engine/platform/Colour.h"
#include "front/sdl/sprites/SpritePainters.h"

namespace front {

using engine::Color;

void paintBackdrop(const engine::Sprite& sprite, PaintContext& context) {
  Raster& r = context.raster;
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const bool night = sprite.name == "night";
  const Color top = night ? engine::htmlColor("#12253A") : engine::htmlColor("#0B3D2E");
  const Color bottom = night ? engine::htmlColor("#070F19") : engine::htmlColor("#06211A");
  r.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, top, {0, h}, bottom));
  if (!night) {
    // Mown stripes across the pitch.
    const float stripe = h / 12;
    Path stripes;
    for (int i = 0; i < 12; i += 2) stripes.rect(0, stripe * static_cast<float>(i), w, stripe);
    r.fill(stripes, Color{1, 1, 1, 0.025f});
    // Faint pitch markings: the halfway line and centre circle.
    const float line = std::max(1.0f, w / 360);
    r.fill(Path().rect(0, h * 0.5f - line, w, 2 * line), Color{1, 1, 1, 0.05f});
    r.fill(Path().circle(w / 2, h / 2, w * 0.22f).circle(w / 2, h / 2, w * 0.22f - 2 * line, true),
           Color{1, 1, 1, 0.05f});
  }
  // Floodlight glow from the top, and a vignette.
  r.fill(Path().rect(0, 0, w, h),
         Paint::radial({w / 2, -h * 0.05f}, Color{1, 1, 1, 0.10f}, h * 0.55f, Color{1, 1, 1, 0}));
  r.fill(Path().rect(0, 0, w, h),
         Paint::radial({w / 2, h / 2}, Color{0, 0, 0, 0}, h * 0.75f, Color{0, 0, 0, 0.35f}));
}

namespace {

// A blurred rounded rectangle `margin` inside the raster's edges.
void paintBlurredShape(Raster& r, float margin, float radius) {
  r.fill(Path().roundedRect(margin, margin, static_cast<float>(r.width()) - 2 * margin,
                            static_cast<float>(r.height()) - 2 * margin, radius),
         Color::black());
  r.blur(static_cast<int>(margin / 2.5f));
}

}  // namespace

void paintShadow(const engine::Sprite& sprite, PaintContext& context) {
  // The shadow's rectangle is the object's grown by the blur margin on each side;
  // the name is the object's corner radius in canvas units ("28").
  Raster& r = context.raster;
  const float scale = static_cast<float>(r.width()) / std::max(1.0f, sprite.width);
  constexpr float kMargin = 16;
  float radius = 0;
  try {
    radius = std::stof(sprite.name);
  } catch (const std::exception&) {
    radius = 0;
  }
  const float m = kMargin * scale;
  // Away from the corners every row (and column) of the shadow is the same: a
  // large one is painted small, its middle row and column repeated to size.
  const int blur = static_cast<int>(m / 2.5f);
  const int edge = static_cast<int>(std::ceil(m + radius * scale)) + 3 * blur + 2;
  const int w = r.width(), h = r.height();
  const int sw = std::min(w, 2 * edge + 1), sh = std::min(h, 2 * edge + 1);
  if (sw == w && sh == h) {
    paintBlurredShape(r, m, radius * scale);
    return;
  }
  Raster small(sw, sh);
  paintBlurredShape(small, m, radius * scale);
  auto from = [](int i, int size, int smallSize, int reach) {
    if (smallSize == size || i < reach) return i;
    return i >= size - reach ? i - (size - smallSize) : reach;
  };
  std::uint8_t* out = r.pixels();
  const std::uint8_t* in = small.pixels();
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = in + static_cast<std::ptrdiff_t>(from(y, h, sh, edge)) * small.pitch();
    std::uint8_t* target = out + static_cast<std::ptrdiff_t>(y) * r.pitch();
    for (int x = 0; x < w; ++x) std::memcpy(target + x * 4, row + from(x, w, sw, edge) * 4, 4);
  }
}

}  // namespace front
