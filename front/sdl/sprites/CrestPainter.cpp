// Club crests: a shield in two colours derived from the club's name, one of a few
// patterns, a rim, and the club's initials.
#include <cmath>

#include "front/sdl/sprites/SpritePainters.h"

namespace front {

using engine::Color;
using engine::Vec2;

namespace {

Path::Contour shield(float x, float y, float w, float h) {
  Path::Contour c;
  // Flat top with rounded shoulders, straight sides, curved point at the bottom.
  c.push_back({x + w * 0.08f, y});
  c.push_back({x + w * 0.92f, y});
  c.push_back({x + w, y + h * 0.08f});
  c.push_back({x + w, y + h * 0.45f});
  constexpr int kSteps = 16;
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // Quadratic curve from the right side to the point, then mirrored.
    const Vec2 p0{x + w, y + h * 0.45f}, p1{x + w, y + h * 0.8f}, p2{x + w * 0.5f, y + h};
    const float u = 1 - t;
    c.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const Vec2 p0{x + w * 0.5f, y + h}, p1{x, y + h * 0.8f}, p2{x, y + h * 0.45f};
    const float u = 1 - t;
    c.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
  c.push_back({x, y + h * 0.08f});
  return c;
}

}  // namespace

void paintCrest(const engine::Sprite& sprite, PaintContext& context) {
  Raster& r = context.raster;
  const float W = static_cast<float>(r.width()), H = static_cast<float>(r.height());
  const float size = std::min(W, H);
  const float w = size * 0.82f, h = size * 0.94f;
  const float x = (W - w) / 2, y = (H - h) / 2;
  const std::uint32_t hash = nameHash(sprite.name);
  const float hue = static_cast<float>(hash % 360);
  const Color primary = hsv(hue, 0.72f, 0.62f + static_cast<float>((hash >> 9) % 20) / 100.0f);
  const int secondChoice = static_cast<int>((hash >> 13) % 3);
  const Color secondary = secondChoice == 0   ? Color::white()
                          : secondChoice == 1 ? Color::rgba8(0xFF, 0xC8, 0x3D)
                                              : hsv(hue + 180, 0.6f, 0.35f);
  const Color rim = secondChoice == 1 ? Color::white() : Color::rgba8(0xFF, 0xC8, 0x3D);

  const Path outer = Path().polygon(shield(x, y, w, h));
  const float inset = size * 0.06f;
  const Path::Contour innerContour = shield(x + inset, y + inset, w - 2 * inset, h - 2 * inset);
  // Soft drop shadow, rim, then the field and its pattern inside the rim.
  r.fill(Path().polygon(shield(x, y + size * 0.025f, w, h)), Color{0, 0, 0, 0.35f});
  r.fill(outer, rim);
  Raster field(r.width(), r.height());
  field.fill(Path().rect(0, 0, W, H), primary);
  switch ((hash >> 17) % 4) {
    case 0:  // vertical stripes
      for (int i = 1; i < 7; i += 2)
        field.fill(Path().rect(x + w * static_cast<float>(i) / 7, 0, w / 7, H), secondary);
      break;
    case 1:  // horizontal band
      field.fill(Path().rect(0, y + h * 0.36f, W, h * 0.24f), secondary);
      break;
    case 2:  // diagonal sash
      field.fill(Path().line({x - w * 0.1f, y - h * 0.05f}, {x + w * 1.1f, y + h * 1.05f}, w * 0.28f), secondary);
      break;
    default:  // halves
      field.fill(Path().rect(x + w / 2, 0, W, H), secondary);
      break;
  }
  field.mask(Path().polygon(innerContour));
  r.composite(field);
  // Top gloss.
  r.fill(Path().polygon(innerContour).clippedTo(0, 0, W, y + h * 0.3f), Color{1, 1, 1, 0.12f});
  if (context.text) {
    const std::string initials = initialsOf(sprite.name, 3);
    const Color ink = secondChoice == 1 ? Color::rgba8(0x12, 0x25, 0x3A) : Color::white();
    const Vec2 centre{W / 2, y + h * 0.48f};
    // A plate behind the letters keeps them readable over any pattern.
    r.fill(Path().roundedRect(x + w * 0.16f, centre.y - h * 0.13f, w * 0.68f, h * 0.26f, h * 0.06f),
           secondChoice == 1 ? Color::white().withAlpha(0.9f) : shade(primary, -0.35f).withAlpha(0.9f));
    context.text->draw(r, initials, true, h * 0.22f, centre, w * 0.6f, ink);
  }
}

}  // namespace front
