// How the 720 x 1280 reference canvas sits in a window: scaled uniformly to fit
// the drawable area, centred, with bars on the sides that are left over
// (letterboxing). Converts between canvas units (origin at the centre, y up) and
// pixels (origin top left, y down), and from window points on high-density screens
// (where a point is several pixels) to the canvas.
#pragma once

#include "engine/core/Math.h"

namespace front {

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class CanvasMapping {
 public:
  CanvasMapping() = default;
  // `pixelWidth` x `pixelHeight`: the drawable size in pixels; `pointWidth` x
  // `pointHeight`: the window's size in points (mouse coordinates), 0 for the same.
  CanvasMapping(int pixelWidth, int pixelHeight, int pointWidth = 0, int pointHeight = 0);

  // Pixels per canvas unit.
  float scale() const { return scale_; }
  // Where the canvas lands in the drawable, in pixels.
  const PixelRect& viewport() const { return viewport_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

  engine::Vec2 canvasToPixel(engine::Vec2 canvas) const;
  engine::Vec2 pixelToCanvas(engine::Vec2 pixel) const;
  // Window points (mouse and touch coordinates) to canvas units. Points over the
  // bars map outside the canvas rectangle; the event system finds nothing there.
  engine::Vec2 pointToCanvas(engine::Vec2 point) const;
  // Normalised touch coordinates (0..1 over the window) to canvas units.
  engine::Vec2 touchToCanvas(engine::Vec2 normalised) const;

 private:
  int pixelWidth_ = 720, pixelHeight_ = 1280;
  float pointToPixelX_ = 1, pointToPixelY_ = 1;
  float scale_ = 1;
  PixelRect viewport_{0, 0, 720, 1280};
};

}  // namespace front
