// The colour map.
#include "engine/ui/Appearance.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Packs colours into 0xRRGGBB keys so that shown can look up a replacement in the colour map, and
// picks white or black for a label whose luminance contrast with its face is too low.
int channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

// Alpha is left out of the key. For example, (1, 0.5, 0) gives channels 255, 128 (127.5 rounded
// up) and 0, so 0xFF8000.
std::uint32_t rgbOf(Color c) {
  return static_cast<std::uint32_t>((channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b));
}

float relativeLuminance(Color c) {
  auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastRatio(Color a, Color b) {
  const float la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color readableOn(Color text, Color face, float leastContrast) {
  if (leastContrast <= 0 || contrastRatio(text, face) >= leastContrast) return text;
  // Both candidates take the label's alpha, so a faded label stays faded.
  const Color white = Color::white().withAlpha(text.a), black = Color::black().withAlpha(text.a);
  return contrastRatio(white, face) >= contrastRatio(black, face) ? white : black;
}

Color Appearance::shown(Color c) const {
  if (colours.empty()) return c;
  const auto it = colours.find(rgbOf(c));
  // Only an exact 8-bit match is replaced.
  if (it == colours.end()) return c;
  const std::uint32_t to = it->second;
  return Color::rgba8(static_cast<int>((to >> 16) & 0xFF), static_cast<int>((to >> 8) & 0xFF),
                      static_cast<int>(to & 0xFF))
      .withAlpha(c.a);
}

}  // namespace engine
