// The colour map.
#include "engine/ui/Appearance.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

std::uint32_t rgbOf(Color c) {
  return static_cast<std::uint32_t>((channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b));
}

Color Appearance::shown(Color c) const {
  if (colours.empty()) return c;
  const auto it = colours.find(rgbOf(c));
  if (it == colours.end()) return c;
  const std::uint32_t to = it->second;
  return Color::rgba8(static_cast<int>((to >> 16) & 0xFF), static_cast<int>((to >> 8) & 0xFF),
                      static_cast<int>(to & 0xFF))
      .withAlpha(c.a);
}

}  // namespace engine
