// Anti-aliased polygon filling by sub-scanlines with exact horizontal coverage.
#include "front/sdl/sprites/Raster.h"

#include "engine/platform/WorkerPool.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>
#include <string_view>

namespace front {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Fills and blurs at least this large are shared out over the worker pool (a
// card's face is; an icon is not worth the hand-over).
constexpr long kSharedPixels = 60'000;

// Shoelace sum, with the last point joined back to the first. The sign tells the direction: with y
// growing downwards, a rectangle listed top left, top right, bottom right, bottom left comes out
// as plus w times h, and the reverse order as minus.
float signedArea(const Path::Contour& c) {
  float area = 0;
  for (std::size_t i = 0, n = c.size(); i < n; ++i) {
    const Vec2& a = c[i];
    const Vec2& b = c[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

}  // namespace

Path& Path::polygon(Contour points, bool hole) {
  // Fewer than three points enclose nothing, so the call adds no contour but still returns the
  // path for chaining.
  if (points.size() < 3) return *this;
  // Shapes wind one way and holes the other, so the non-zero rule joins and cuts.
  if ((signedArea(points) < 0) != hole) std::reverse(points.begin(), points.end());
  contours_.push_back(std::move(points));
  return *this;
}

Path& Path::rect(float x, float y, float w, float h, bool hole) {
  return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, hole);
}

// The radius is held to half the shorter side, so neighbouring arcs can meet but not overlap: 100
// by 20 with radius 50 gets radius 10, a pill. Radius zero falls back to the plain rectangle.
Path& Path::roundedRect(float x, float y, float w, float h, float r, bool hole) {
  r = std::clamp(r, 0.0f, std::min(w, h) / 2);
  if (r <= 0) return rect(x, y, w, h, hole);
  Contour c;
  // One step for every two units of radius, and at least four: radius 40 gives 20 steps, 21 points
  // a corner.
  const int steps = std::max(4, static_cast<int>(r / 2));
  // Top right, bottom right, bottom left, top left. This order must match the start angles below,
  // which begin at straight up (-90 degrees) and go on a quarter turn each time; the straight
  // sides are simply the joins from one arc's last point to the next one's first.
  const Vec2 centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kPi / 2 + static_cast<float>(corner) * kPi / 2;
    for (int i = 0; i <= steps; ++i) {
      const float a = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(steps);
      c.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  }
  return polygon(std::move(c), hole);
}

Path& Path::ellipse(float cx, float cy, float rx, float ry, bool hole) {
  // The larger radius sets the number of points, between 16 and 128. The loop stops short of the
  // full turn because a contour closes itself.
  const int steps = std::clamp(static_cast<int>(std::max(rx, ry)), 16, 128);
  Contour c;
  for (int i = 0; i < steps; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
    c.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return polygon(std::move(c), hole);
}

// Ten points 36 degrees apart, the even ones at the full radius and the odd ones at `inner` times
// it. Without rotation the first tip points straight up.
Path& Path::star(float cx, float cy, float r, float inner, float rotationDegrees) {
  Contour c;
  for (int i = 0; i < 10; ++i) {
    const float radius = i % 2 == 0 ? r : r * inner;
    const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5 + rotationDegrees * kPi / 180;
    c.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  return polygon(std::move(c));
}

// A quad with a round cap at both ends. The three contours overlap, which is harmless: polygon()
// winds them the same way, so the non-zero rule joins them. A line of no length skips the quad,
// whose normal would divide by zero, and leaves a dot.
Path& Path::line(Vec2 a, Vec2 b, float width) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  const float half = width / 2;
  if (length > 0) {
    const float nx = -dy / length * half, ny = dx / length * half;
    polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
  }
  circle(a.x, a.y, half);
  return circle(b.x, b.y, half);
}

Path& Path::arc(float cx, float cy, float r, float fromDegrees, float toDegrees, float width) {
  const float a0 = fromDegrees * kPi / 180, a1 = toDegrees * kPi / 180;
  // About one step for every three units along the arc: a quarter turn at radius 60 is 94 units
  // long and gets 31 steps.
  const int steps = std::max(8, static_cast<int>(std::fabs(a1 - a0) * r / 3));
  Contour c;
  // Out along the outer edge, then back along the inner one, which makes a single closed band. A
  // sweep in either direction works, as polygon() sets the winding.
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    c.push_back({cx + (r + width / 2) * std::cos(a), cy + (r + width / 2) * std::sin(a)});
  }
  for (int i = steps; i >= 0; --i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    c.push_back({cx + (r - width / 2) * std::cos(a), cy + (r - width / 2) * std::sin(a)});
  }
  polygon(std::move(c));
  circle(cx + r * std::cos(a0), cy + r * std::sin(a0), width / 2);
  return circle(cx + r * std::cos(a1), cy + r * std::sin(a1), width / 2);
}

// Cuts every contour by itself against the rectangle, one side after another, each side working on
// what the last one left. The path itself is unchanged.
Path Path::clippedTo(float x, float y, float w, float h) const {
  Path out;
  for (const Contour& contour : contours_) {
    Contour poly = contour;
    // Sutherland-Hodgman against the four sides.
    for (int side = 0; side < 4 && !poly.empty(); ++side) {
      // Points exactly on the side count as inside.
      auto inside = [&](Vec2 p) {
        switch (side) {
          case 0: return p.x >= x;
          case 1: return p.x <= x + w;
          case 2: return p.y >= y;
          default: return p.y <= y + h;
        }
      };
      // Where the edge from a to b meets the side. It is called only when one end is inside and
      // the other is not, so the two differ in the coordinate divided by and the divisor is not
      // zero.
      auto cut = [&](Vec2 a, Vec2 b) {
        float t = 0;
        switch (side) {
          case 0: t = (x - a.x) / (b.x - a.x); break;
          case 1: t = (x + w - a.x) / (b.x - a.x); break;
          case 2: t = (y - a.y) / (b.y - a.y); break;
          default: t = (y + h - a.y) / (b.y - a.y); break;
        }
        return Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      };
      Contour next;
      for (std::size_t i = 0, n = poly.size(); i < n; ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % n];
        const bool ia = inside(a), ib = inside(b);
        // The start point goes in before the crossing, which keeps the points in order round the
        // contour and so keeps its winding.
        if (ia) next.push_back(a);
        if (ia != ib) next.push_back(cut(a, b));
      }
      poly = std::move(next);
    }
    // Added directly rather than through polygon(), which would rewind a hole as a shape and fill
    // it in.
    if (poly.size() >= 3) out.contours_.push_back(std::move(poly));
  }
  return out;
}

// Sizes below 1 become 1, so there is always a pixel to address. All bytes start at zero:
// transparent black.
Raster::Raster(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

// Replaces every pixel, alpha included; nothing is blended with what was there.
void Raster::clear(Color c) {
  const std::uint8_t px[4] = {static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.f, 1.f) * 255)),
                              static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.f, 1.f) * 255)),
                              static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.f, 1.f) * 255)),
                              static_cast<std::uint8_t>(std::lround(std::clamp(c.a, 0.f, 1.f) * 255))};
  for (std::size_t i = 0; i < pixels_.size(); i += 4)
    std::copy(px, px + 4, pixels_.begin() + static_cast<long>(i));
}

Color Raster::at(int x, int y) const {
  // The caller must keep x and y inside the image; the check is gone in builds that define NDEBUG.
  assert(x >= 0 && y >= 0 && x < width_ && y < height_);
  const std::uint8_t* p =
      &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
  return Color::rgba8(p[0], p[1], p[2], p[3]);
}

namespace {

// Every byte over 255, as the blending reads it.
const auto kByteValue = [] {
  std::array<float, 256> values{};
  for (int i = 0; i < 256; ++i) values[static_cast<std::size_t>(i)] = static_cast<float>(i) / 255.0f;
  return values;
}();

// Rounds a value in [0, 1] to a byte as std::lround(v * 255) does, without the call.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

namespace {

// A colour over the straight-alpha pixel at `p` with this coverage. Kept inline
// (it runs once a covered pixel); the arithmetic is the same wherever it is compiled.
[[gnu::always_inline]] inline void blendInto(std::uint8_t* p, Color c, float coverage) {
  // The colour's own alpha times the coverage is the strength of this layer; at zero the pixel
  // stays as it is.
  const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  if (sa >= 1) {  // covers what was there
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = 255;
    return;
  }
  const float da = kByteValue[p[3]];
  // Alpha after laying the new layer over the old. It is above zero here because sa is, so the
  // division below is sound.
  const float oa = sa + da * (1 - sa);
  // (Over an opaque pixel oa is mostly exactly 1: no division then.)
  auto channel = [&](float s, std::uint8_t d) {
    // Both colours are weighted by their alpha, then divided by the total to get back to straight
    // alpha. Half-strength white over opaque black gives 0.5, byte 128; over a transparent pixel
    // it gives 0.5 / 0.5, full white, with alpha 128.
    const float v = s * sa + kByteValue[d] * da * (1 - sa);
    return toByte(oa == 1.0f ? v : v / oa);
  };
  p[0] = channel(c.r, p[0]);
  p[1] = channel(c.g, p[1]);
  p[2] = channel(c.b, p[2]);
  p[3] = static_cast<std::uint8_t>(oa * 255 + 0.5f);
}

[[gnu::always_inline]] inline Color mixInline(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Does no bounds check: blendCoverage() and composite() keep to the image before they call it.
void Raster::blendPixel(int x, int y, Color c, float coverage) {
  blendInto(
      &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4],
      c, coverage);
}

namespace {

[[gnu::always_inline]] inline Color paintAt(const Paint& paint, float x, float y) {
  switch (paint.kind) {
    case Paint::Kind::Solid: return paint.from;
    case Paint::Kind::Linear: {
      const float dx = paint.end.x - paint.start.x, dy = paint.end.y - paint.start.y;
      const float len2 = dx * dx + dy * dy;
      // How far the point lies along the line from start to end, by projection: 0 at the start, 1
      // at the end, clamped beyond both. If the two points coincide the start colour is used.
      const float t = len2 > 0 ? ((x - paint.start.x) * dx + (y - paint.start.y) * dy) / len2 : 0;
      return mixInline(paint.from, paint.to, std::clamp(t, 0.0f, 1.0f));
    }
    case Paint::Kind::Radial: {
      // The radius is read from the horizontal distance between the two points only; a radius of
      // zero gives the outer colour everywhere.
      const float radius = std::fabs(paint.end.x - paint.start.x);
      const float dx = x - paint.start.x, dy = y - paint.start.y;
      const float d = std::sqrt(dx * dx + dy * dy);
      return mixInline(paint.from, paint.to, radius > 0 ? std::clamp(d / radius, 0.0f, 1.0f) : 1.0f);
    }
  }
  return paint.from;
}

}  // namespace

// Turns the contours into a list of edges, finds the rows they touch, and has fillRows() paint
// those rows, here or in bands on the pool.
void Raster::fill(const Path& path, const Paint& paint) {
  std::vector<Edge> edges;
  float minY = static_cast<float>(height_), maxY = 0;
  for (const auto& contour : path.contours()) {
    for (std::size_t i = 0, n = contour.size(); i < n; ++i) {
      Vec2 a = contour[i], b = contour[(i + 1) % n];
      // Level edges do not cross a sub-scanline, and fillRows() would divide by their zero height.
      if (a.y == b.y) continue;
      int winding = 1;
      // Edges are stored from top to bottom; the sign keeps the direction they were drawn in,
      // which the non-zero rule needs.
      if (a.y > b.y) {
        std::swap(a, b);
        winding = -1;
      }
      edges.push_back({a.x, a.y, b.x, b.y, winding});
      minY = std::min(minY, a.y);
      maxY = std::max(maxY, b.y);
    }
  }
  if (edges.empty()) return;
  // By first row, so each sub-scanline visits only the edges it crosses.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  // Held to the image's rows. A path wholly above or below it gives an empty range and paints
  // nothing.
  const int rowStart = std::max(0, static_cast<int>(std::floor(minY)));
  const int rowEnd = std::min(height_, static_cast<int>(std::ceil(maxY)));
  // Rows are independent: a large fill (a backdrop) is shared out in bands.
  constexpr int kBandRows = 32;
  // Counts the full width of the touched rows, not the shape's own area.
  const long pixels = static_cast<long>(rowEnd - rowStart) * width_;
  if (pixels < kSharedPixels || !shared_) {
    fillRows(edges, paint, rowStart, rowEnd);
    return;
  }
  // Rounded up, so the last band may be short: 200 rows make 7 bands, the last of 8 rows. The
  // bands refer to `edges` and `paint` in this call, so run() must not return before they are
  // done.
  const int bands = (rowEnd - rowStart + kBandRows - 1) / kBandRows;
  engine::WorkerPool::shared().run(static_cast<std::size_t>(bands), [&](std::size_t band) {
    const int from = rowStart + static_cast<int>(band) * kBandRows;
    fillRows(edges, paint, from, std::min(rowEnd, from + kBandRows));
  });
}

// Samples each row on five sub-scanlines, adds up how much of every pixel lies inside, then blends
// once per pixel. Working lists are local and only rows from rowStart up to rowEnd are written, so
// bands can run side by side.
void Raster::fillRows(const std::vector<Edge>& edges, const Paint& paint, int rowStart, int rowEnd) {
  constexpr int kSubScanlines = 5;
  std::vector<float> coverage(static_cast<std::size_t>(width_) + 2);
  struct Crossing {
    float x;
    int winding;
  };
  std::vector<Crossing> crossings;
  // The edges begun by the current sub-scanline (edges come sorted by y0), less
  // those ended; the crossings are sorted by x anyway, so their order is free.
  std::vector<const Edge*> active;
  // Starts at the first edge for every band: a band further down takes in the edges begun above it
  // on its first sub-scanline and drops those already ended.
  std::size_t next = 0;
  // A stop is noticed between rows; the rows after it stay unpainted.
  for (int row = rowStart; row < rowEnd && !stopped(); ++row) {
    std::fill(coverage.begin(), coverage.end(), 0.0f);
    int spanMin = width_, spanMax = -1;
    for (int s = 0; s < kSubScanlines; ++s) {
      // Sampled at the middle of each fifth: row 10 is read at 10.1, 10.3, 10.5, 10.7 and 10.9.
      const float sy = static_cast<float>(row) + (static_cast<float>(s) + 0.5f) / kSubScanlines;
      for (; next < edges.size() && edges[next].y0 <= sy; ++next) active.push_back(&edges[next]);
      crossings.clear();
      std::size_t kept = 0;
      for (const Edge* e : active) {
        if (sy >= e->y1) continue;  // ended: dropped
        active[kept++] = e;
        if (sy < e->y0) continue;
        const float t = (sy - e->y0) / (e->y1 - e->y0);
        crossings.push_back({e->x0 + (e->x1 - e->x0) * t, e->winding});
      }
      active.resize(kept);
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      // The running sum is non-zero inside the shape. For a rectangle from 0 to 100 with a hole
      // from 40 to 60 it goes -1, 0, -1, 0, so only 0 to 40 and 60 to 100 are covered.
      int winding = 0;
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].winding;
        if (winding == 0) continue;
        // Parts beyond the sides are cut off; a span wholly outside shrinks to nothing and is
        // skipped.
        const float xa = std::clamp(crossings[i].x, 0.0f, static_cast<float>(width_));
        const float xb = std::clamp(crossings[i + 1].x, 0.0f, static_cast<float>(width_));
        if (xb <= xa) continue;
        const int pa = static_cast<int>(std::floor(xa));
        // A span ending at the right edge would name a pixel past the row. At width 10 an end of
        // 10 gives pixel 9, and `last` is then 1, the whole pixel.
        const int pb = std::min(width_ - 1, static_cast<int>(std::floor(xb)));
        float* cover = coverage.data();
        if (pa == pb) {
          cover[pa] += (xb - xa) / kSubScanlines;
        } else {
          // A span from 2.25 to 5.5 adds 0.75 of a fifth to pixel 2, a whole fifth to pixels 3 and
          // 4, and half a fifth to pixel 5.
          cover[pa] += (static_cast<float>(pa + 1) - xa) / kSubScanlines;
          constexpr float kWhole = 1.0f / kSubScanlines;
          for (int px = pa + 1; px < pb; ++px) cover[px] += kWhole;  // whole pixels inside the span
          const float last = xb - static_cast<float>(pb);
          if (last > 0) cover[pb] += last / kSubScanlines;
        }
        spanMin = std::min(spanMin, pa);
        spanMax = std::max(spanMax, pb);
      }
    }
    // A solid paint, or a gradient straight down, has one colour a row.
    const bool rowColour = paint.kind == Paint::Kind::Solid ||
                           (paint.kind == Paint::Kind::Linear && paint.end.x == paint.start.x);
    // For a paint that varies across the row this value goes unused, and the colour is worked out
    // at each pixel's centre instead.
    const Color rowPaint = paintAt(paint, 0.5f, static_cast<float>(row) + 0.5f);
    std::uint8_t* line = &pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) * 4];
    // With nothing covered spanMax is still -1, so the row is skipped.
    for (int px = std::max(0, spanMin); px <= spanMax; ++px) {
      const float c = std::min(1.0f, coverage[static_cast<std::size_t>(px)]);
      if (c > 0.002f)
        blendInto(line + static_cast<std::size_t>(px) * 4,
                  rowColour ? rowPaint
                            : paintAt(paint, static_cast<float>(px) + 0.5f, static_cast<float>(row) + 0.5f),
                  c);
    }
  }
}

// `pitch` is the step in bytes from one coverage row to the next and may be larger than w. The
// block may hang over any side of the image; pixels outside are left out.
void Raster::blendCoverage(const std::uint8_t* coverage, int w, int h, int pitch, int x, int y, Color colour) {
  for (int j = 0; j < h; ++j) {
    const int ty = y + j;
    if (ty < 0 || ty >= height_) continue;
    for (int i = 0; i < w; ++i) {
      const int tx = x + i;
      if (tx < 0 || tx >= width_) continue;
      const std::uint8_t a =
          coverage[static_cast<std::size_t>(j) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(i)];
      if (a) blendPixel(tx, ty, colour, a / 255.0f);
    }
  }
}

// Lays the source over this image with their top left corners together, over the area they share.
void Raster::composite(const Raster& source) {
  const int w = std::min(width_, source.width_), h = std::min(height_, source.height_);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* s =
          &source.pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width_) +
                           static_cast<std::size_t>(x)) *
                          4];
      // The source's alpha goes in as coverage, with the colour made opaque, so that it counts
      // once and not twice.
      if (s[3]) blendPixel(x, y, Color::rgba8(s[0], s[1], s[2], 255), s[3] / 255.0f);
    }
  }
}

// Multiplies the image's alpha by the path's coverage and leaves the colours alone.
void Raster::mask(const Path& path) {
  // Begins transparent, so after the white fill its alpha is the coverage itself.
  Raster coverage(width_, height_);
  coverage.shared_ = shared_;  // painted on a thread of its own, it stays there
  coverage.stop_ = stop_;
  coverage.fill(path, Color::white());
  for (std::size_t i = 3; i < pixels_.size(); i += 4) {
    // Adding 127 rounds to the nearest: 200 under coverage 128 gives 25727 / 255, which is 100.
    pixels_[i] = static_cast<std::uint8_t>((pixels_[i] * coverage.pixels_[i] + 127) / 255);
  }
}

// Three box blurs in each direction, which together come close to a Gaussian.
void Raster::blur(int radius) {
  if (radius <= 0) return;
  // Premultiplied, so transparent pixels do not bleed their colour; one plane a
  // channel. A colourless image (a shadow) blurs its alpha alone: its colour
  // stays black.
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  bool colourless = true;
  for (std::size_t i = 0; i < count && colourless; ++i)
    colourless = pixels_[i * 4 + 3] == 0 ||
                 (pixels_[i * 4] == 0 && pixels_[i * 4 + 1] == 0 && pixels_[i * 4 + 2] == 0);
  const int firstPlane = colourless ? 3 : 0;
  std::vector<float> planes[4], scratch(count);
  for (int k = firstPlane; k < 4; ++k) {
    planes[k].resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const float a = pixels_[i * 4 + 3] / 255.0f;
      planes[k][i] = k == 3 ? a : pixels_[i * 4 + static_cast<std::size_t>(k)] / 255.0f * a;
    }
  }
  const float norm = 1.0f / static_cast<float>(2 * radius + 1);
  // A running box sum along every row (step 1) or column (step width).
  auto pass = [&](std::vector<float>& plane, bool horizontal) {
    const int lines = horizontal ? height_ : width_;
    const int length = horizontal ? width_ : height_;
    const std::size_t step = horizontal ? 1 : static_cast<std::size_t>(width_);
    const std::size_t lineStep = horizontal ? static_cast<std::size_t>(width_) : 1;
    auto blurLines = [&](int first, int last) {
      for (int line = first; line < last && !stopped(); ++line) {
        const float* in = plane.data() + static_cast<std::size_t>(line) * lineStep;
        float* out = scratch.data() + static_cast<std::size_t>(line) * lineStep;
        // Reading past either end repeats the end pixel, so edges do not darken or fade.
        auto at = [&](int i) { return in[static_cast<std::size_t>(std::clamp(i, 0, length - 1)) * step]; };
        float sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < length; ++i) {
          out[static_cast<std::size_t>(i) * step] = sum * norm;
          sum += at(i + radius + 1) - at(i - radius);
        }
      }
    };
    // Lines are independent: a large image's are shared out in bands.
    constexpr int kBandLines = 32;
    if (count < kSharedPixels || !shared_) {
      blurLines(0, lines);
    } else {
      engine::WorkerPool::shared().run(static_cast<std::size_t>((lines + kBandLines - 1) / kBandLines),
                                       [&](std::size_t band) {
                                         const int first = static_cast<int>(band) * kBandLines;
                                         blurLines(first, std::min(lines, first + kBandLines));
                                       });
    }
    // The result becomes the plane and the old plane the next scratch. All planes share that one
    // buffer, so passes must run one after another.
    std::swap(plane, scratch);
  };
  for (int k = firstPlane; k < 4; ++k) {
    for (int i = 0; i < 3; ++i) {
      pass(planes[k], true);
      pass(planes[k], false);
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    const float a = planes[3][i];
    for (int k = 0; k < 3; ++k) {
      // Back to straight alpha; a fully transparent pixel becomes black instead of dividing by
      // zero.
      const float v = colourless || a <= 0 ? 0 : planes[k][i] / a;
      pixels_[i * 4 + static_cast<std::size_t>(k)] = toByte(v);
    }
    pixels_[i * 4 + 3] = toByte(a);
  }
}

// `t` is not clamped: values outside 0 to 1 go beyond the two colours.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Negative amounts go towards black, positive ones towards white, and alpha is kept: -0.6 turns a
// channel of 0.62 into 0.248.
Color shade(Color c, float amount) {
  return amount < 0 ? mix(c, Color{0, 0, 0, c.a}, -amount) : mix(c, Color{1, 1, 1, c.a}, amount);
}

Color hsv(float hue, float s, float v) {
  // Wraps any hue into one turn, negative ones too: -30 becomes 330.
  hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f);
  // `c` is the spread between the strongest and weakest channel, `x` the middle channel and `m`
  // the level added to all three. Hue 90, s 0.45, v 0.62 gives c 0.279, x 0.1395, m 0.341, so
  // about (0.48, 0.62, 0.34).
  const float c = v * s;
  const float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
  const float m = v - c;
  float r = 0, g = 0, b = 0;
  if (hue < 60) {
    r = c;
    g = x;
  } else if (hue < 120) {
    r = x;
    g = c;
  } else if (hue < 180) {
    g = c;
    b = x;
  } else if (hue < 240) {
    g = x;
    b = c;
  } else if (hue < 300) {
    r = x;
    b = c;
  } else {
    r = c;
    b = x;
  }
  return {r + m, g + m, b + m, 1};
}

// FNV-1a over the bytes, wrapping at 32 bits. The same text gives the same value on every run, and
// paintPhoto() takes its hue from it, so a change here recolours the figures.
std::uint32_t nameHash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  // Read as unsigned, so bytes of 128 and up hash alike whether or not plain char is signed.
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 16777619u;
  }
  return h;
}

}  // namespace front
