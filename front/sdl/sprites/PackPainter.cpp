// The pack opener's artwork, kind "pack": "foil" (a pack's face, in white and
// greys for the image's tint to colour: shaded like a filled bag, with crimped
// ends, a rim and a diagonal shine); "rays-RRGGBBAA" (the light behind an
// opening) and "glow-RRGGBBAA" (a soft round light), painted in the colour their
// name gives, so that drawing them needs no tint (the cheapest copy); and the
// back of a foil ("pack-back") for a pack turned over: the same bag, plain,
// with the pack's mark.
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>

#include "front/sdl/sprites/PackPainters.h"

namespace front {

namespace {

using engine::Color;
using engine::Vec2;

Color grey(float v, float a = 1) { return Color{v, v, v, a}; }

// The bag between its crimped ends: a polygon whose top and bottom edges zigzag.
Path bag(float w, float h, float crimp) {
  const int teeth = std::max(6, static_cast<int>(w / std::max(1.0f, crimp * 1.2f)));
  Path::Contour points;
  const float tooth = w / static_cast<float>(teeth);
  for (int i = 0; i <= teeth; ++i) {  // the top edge, left to right
    const float x = static_cast<float>(i) * tooth;
    points.push_back({x, 0});
    if (i < teeth) points.push_back({x + tooth / 2, crimp * 0.45f});
  }
  for (int i = teeth; i >= 0; --i) {  // the bottom edge, right to left
    const float x = static_cast<float>(i) * tooth;
    points.push_back({x, h});
    if (i > 0) points.push_back({x - tooth / 2, h - crimp * 0.45f});
  }
  return Path().polygon(std::move(points));
}

void paintBag(Raster& r, bool back) {
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const float crimp = std::max(3.0f, h * 0.07f);
  const Path shape = bag(w, h, crimp);
  // Light from the upper left: bright towards the left third, darker to the right edge.
  r.fill(shape, Paint::linear({0, 0}, grey(0.86f), {w, 0}, grey(0.62f)));
  // A highlight down the left third, rising and falling off smoothly.
  r.fill(shape.clippedTo(0, 0, w * 0.28f, h),
         Paint::linear({w * 0.04f, 0}, grey(1, 0), {w * 0.28f, 0}, grey(1, 0.5f)));
  r.fill(shape.clippedTo(w * 0.28f, 0, w * 0.3f, h),
         Paint::linear({w * 0.28f, 0}, grey(1, 0.5f), {w * 0.58f, 0}, grey(1, 0)));
  // The crimped ends, pressed flat: darker, with fine ridges.
  const float ridge = std::max(1.0f, crimp * 0.12f);
  for (float y0 : {0.0f, h - crimp}) {
    r.fill(shape.clippedTo(0, y0, w, crimp), grey(0.0f, 0.22f));
    for (int k = 1; k <= 3; ++k) {
      const float y = y0 + crimp * static_cast<float>(k) / 4;
      r.fill(Path().rect(0, y, w, ridge).clippedTo(0, 0, w, h), grey(0, 0.18f));
    }
  }
  // The rim: a dark edge along the sides, so the pack stands off any ground.
  const float rim = std::max(1.5f, w * 0.02f);
  r.fill(Path().rect(0, crimp, rim, h - 2 * crimp), grey(0, 0.35f));
  r.fill(Path().rect(w - rim, crimp, rim, h - 2 * crimp), grey(0, 0.45f));
  if (back) {
    // The back: the pack's mark pressed into the middle, a ring and a star.
    const float ring = std::min(w, h) * 0.3f;
    r.fill(Path().circle(w / 2, h / 2, ring).circle(w / 2, h / 2, ring * 0.86f, true), grey(0, 0.2f));
    r.fill(Path().circle(w / 2, h / 2, ring * 0.82f), grey(1, 0.25f));
    r.fill(Path().star(w / 2, h / 2, ring * 0.6f), grey(0, 0.28f));
    return;
  }
  // The shine: a pale band across the face from the upper left.
  Path shine = Path().polygon(
      {{w * 0.08f, h * 0.55f}, {w * 0.62f, h * 0.08f}, {w * 0.8f, h * 0.08f}, {w * 0.18f, h * 0.66f}});
  r.fill(shine.clippedTo(0, crimp, w, h - 2 * crimp), grey(1, 0.22f));
}

// The colour at the end of a name ("rays-FFC83D38"); white when there is none.
Color colourOf(std::string_view name) {
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos || name.size() - dash - 1 != 8) return grey(1);
  unsigned value = 0;
  const char* first = name.data() + dash + 1;
  if (std::from_chars(first, first + 8, value, 16).ec != std::errc{}) return grey(1);
  auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color clearOf(Color c) { return Color{c.r, c.g, c.b, 0}; }

void paintRays(Raster& r, Color colour) {
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const Vec2 c{w / 2, h / 2};
  const float reach = std::min(w, h) / 2;
  constexpr int kRays = 14;
  constexpr float kPi = std::numbers::pi_v<float>;
  Path rays;
  for (int i = 0; i < kRays; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / kRays;
    const float half = kPi / kRays * 0.45f;
    rays.polygon({c,
                  {c.x + std::cos(a - half) * reach, c.y + std::sin(a - half) * reach},
                  {c.x + std::cos(a + half) * reach, c.y + std::sin(a + half) * reach}});
  }
  // Full at the centre, fading out before the ends.
  r.fill(rays, Paint::radial(c, colour, reach, clearOf(colour)));
}

void paintGlow(Raster& r, Color colour) {
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const Vec2 c{w / 2, h / 2};
  const float reach = std::min(w, h) / 2;
  r.fill(Path().circle(c.x, c.y, reach), Paint::radial(c, colour, reach, clearOf(colour)));
}

}  // namespace

void paintPack(const engine::Sprite& sprite, PaintContext& context) {
  const std::string_view name = sprite.name;
  if (name.starts_with("rays")) paintRays(context.raster, colourOf(name));
  else if (name.starts_with("glow")) paintGlow(context.raster, colourOf(name));
  else paintBag(context.raster, false);
}

void paintPackBack(const engine::Sprite&, PaintContext& context) { paintBag(context.raster, true); }

}  // namespace front
