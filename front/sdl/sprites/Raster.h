// A small software canvas for painting sprites: an RGBA pixel buffer (straight
// alpha, rows top to bottom) with anti-aliased filling of paths made of polygons,
// solid and gradient paints, blending of prepared images (text) and a blur for
// soft shadows. Knows nothing of SDL, so painters can be tested and reused alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Colour.h"

namespace front {

// Closed contours filled together with the non-zero rule: added shapes join,
// holes (added the other way round) cut.
class Path {
 public:
  using Contour = std::vector<engine::Vec2>;

  Path& polygon(Contour points, bool hole = false);
  Path& rect(float x, float y, float width, float height, bool hole = false);
  Path& roundedRect(float x, float y, float width, float height, float radius, bool hole = false);
  Path& ellipse(float cx, float cy, float rx, float ry, bool hole = false);
  Path& circle(float cx, float cy, float r, bool hole = false) { return ellipse(cx, cy, r, r, hole); }
  // A five-pointed star, one point up; `inner` is the inner radius over the outer.
  Path& star(float cx, float cy, float r, float inner = 0.382f, float rotationDegrees = 0);
  // A straight stroke from a to b of this width with round ends.
  Path& line(engine::Vec2 a, engine::Vec2 b, float width);
  // A circular arc stroke (degrees, counter-clockwise from +x with y down: clockwise on screen).
  Path& arc(float cx, float cy, float r, float fromDegrees, float toDegrees, float width);

  // The same path cut to an axis-aligned rectangle.
  Path clippedTo(float x, float y, float width, float height) const;

  const std::vector<Contour>& contours() const { return contours_; }

 private:
  std::vector<Contour> contours_;
};

struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  engine::Color from = engine::Color::white();
  engine::Color to = engine::Color::white();
  engine::Vec2 start, end;  // linear: from start to end; radial: centre and a point on the rim

  static Paint solid(engine::Color c) { return {Kind::Solid, c, c, {}, {}}; }
  static Paint linear(engine::Vec2 a, engine::Color ca, engine::Vec2 b, engine::Color cb) {
    return {Kind::Linear, ca, cb, a, b};
  }
  static Paint radial(engine::Vec2 centre, engine::Color inner, float radius, engine::Color outer) {
    return {Kind::Radial, inner, outer, centre, {centre.x + radius, centre.y}};
  }
};

class Raster {
 public:
  Raster(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* pixels() const { return pixels_.data(); }
  std::uint8_t* pixels() { return pixels_.data(); }
  int pitch() const { return width_ * 4; }

  // Whether large fills and blurs are shared out over the worker pool (not for
  // a raster painted on a thread of its own: the pool serves one caller at a time).
  void setShared(bool shared) { shared_ = shared; }
  // Once `*stop` is set, fills and blurs leave the rest of their rows undone
  // (a painting nobody will show any more).
  void setStop(const std::atomic<bool>* stop) { stop_ = stop; }

  void clear(engine::Color colour);
  void fill(const Path& path, const Paint& paint);
  void fill(const Path& path, engine::Color colour) { fill(path, Paint::solid(colour)); }
  // Blends an 8-bit alpha coverage image at (x, y) in `colour`.
  void blendCoverage(const std::uint8_t* coverage, int width, int height, int pitch, int x, int y,
                     engine::Color colour);
  // Draws `source` (the same size) over this raster.
  void composite(const Raster& source);
  // Multiplies every pixel's alpha by the coverage of `path` (rounded corners, cut-outs).
  void mask(const Path& path);
  // Blurs the whole image (three box passes, roughly Gaussian with this radius).
  void blur(int radius);

  engine::Color at(int x, int y) const;

 private:
  struct Edge {
    float x0, y0, x1, y1;
    int winding;
  };
  void fillRows(const std::vector<Edge>& edges, const Paint& paint, int rowStart, int rowEnd);
  void blendPixel(int x, int y, engine::Color c, float coverage);
  int width_, height_;
  bool shared_ = true;
  const std::atomic<bool>* stop_ = nullptr;
  bool stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }
  std::vector<std::uint8_t> pixels_;
};

// Colour helpers for painters.
engine::Color mix(engine::Color a, engine::Color b, float t);
engine::Color shade(engine::Color c, float amount);  // < 0 darker, > 0 lighter
// A stable colour from a hue in degrees, saturation and value in 0..1.
engine::Color hsv(float hueDegrees, float saturation, float value);
// A stable hash of a text (FNV-1a), for colours derived from names.
std::uint32_t nameHash(std::string_view text);

}  // namespace front
