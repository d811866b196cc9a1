// The focus ring as a band of triangles between two rounded rectangles.
#include "front/sdl/render/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/FocusOrder.h"
#include "engine/ui/Image.h"

namespace front {

namespace {

constexpr int kArcSteps = 10;  // segments per corner

// Points of a rounded rectangle's outline (pixels, y down), corner by corner.
void outline(float x0, float y0, float x1, float y1, float radius, std::vector<SDL_FPoint>& out) {
  radius = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) / 2);
  // Top right, bottom right, bottom left, top left: clockwise on the screen.
  const float cx[4] = {x1 - radius, x1 - radius, x0 + radius, x0 + radius};
  const float cy[4] = {y0 + radius, y1 - radius, y1 - radius, y0 + radius};
  const float pi = std::numbers::pi_v<float>;
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -pi / 2 + static_cast<float>(corner) * pi / 2;
    for (int i = 0; i <= kArcSteps; ++i) {
      const float a = start + static_cast<float>(i) * (pi / 2) / kArcSteps;
      out.push_back({cx[corner] + radius * std::cos(a), cy[corner] + radius * std::sin(a)});
    }
  }
}

}  // namespace

SDL_Rect drawFocusRing(SDL_Renderer* renderer, const CanvasMapping& mapping, const engine::GameObject& object) {
  const engine::Rect b = engine::canvasBounds(object);
  const float s = mapping.scale();
  const engine::Vec2 topLeft = mapping.canvasToPixel({b.x, b.y + b.height});
  const engine::Vec2 bottomRight = mapping.canvasToPixel({b.x + b.width, b.y});
  const float gap = kFocusRingGap * s, thickness = std::max(2.0f, kFocusRingThickness * s);
  float radius = 0;
  if (const auto* image = object.getComponent<engine::Image>()) radius = image->cornerRadius * s;
  // The outer edge stays on the canvas: round a button at the canvas's edge
  // (a tab bar's) the ring moves in over the button instead of being cut off.
  const PixelRect& v = mapping.viewport();
  const float ox0 = std::max(topLeft.x - gap - thickness, v.x), oy0 = std::max(topLeft.y - gap - thickness, v.y);
  const float ox1 = std::min(bottomRight.x + gap + thickness, v.x + v.width);
  const float oy1 = std::min(bottomRight.y + gap + thickness, v.y + v.height);
  if (ox1 - ox0 <= 2 * thickness || oy1 - oy0 <= 2 * thickness) return {0, 0, 0, 0};
  std::vector<SDL_FPoint> inner, outer;
  outline(ox0, oy0, ox1, oy1, radius + gap + thickness, outer);
  outline(ox0 + thickness, oy0 + thickness, ox1 - thickness, oy1 - thickness, radius + gap, inner);
  const SDL_Color c{static_cast<Uint8>(std::lround(kFocusRingColour.r * 255)),
                    static_cast<Uint8>(std::lround(kFocusRingColour.g * 255)),
                    static_cast<Uint8>(std::lround(kFocusRingColour.b * 255)), 255};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(inner.size() * 6);
  const std::size_t n = inner.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const SDL_FPoint quad[6] = {inner[i], outer[i], outer[j], inner[i], outer[j], inner[j]};
    for (const SDL_FPoint& p : quad) vertices.push_back({p, c, {0, 0}});
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  // What it covers, with a pixel of slack (its triangles' edges round to whole pixels).
  const int x0 = static_cast<int>(std::floor(ox0)) - 1, y0 = static_cast<int>(std::floor(oy0)) - 1;
  return {x0, y0, static_cast<int>(std::ceil(ox1)) + 1 - x0, static_cast<int>(std::ceil(oy1)) + 1 - y0};
}

}  // namespace front
