// Letterboxed placement of the reference canvas.
#include "front/sdl/render/CanvasMapping.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace front {

// Works out one uniform scale and a centred viewport from the drawable size, which the conversions
// then share. Window points and touches are first turned into pixels, then go through
// pixelToCanvas(). In a 1000 x 1280 drawable the scale is min(1.39, 1) = 1 and the viewport starts
// at x = (1000 - 720) / 2 = 140.
CanvasMapping::CanvasMapping(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight)
    : pixelWidth_(std::max(1, pixelWidth)), pixelHeight_(std::max(1, pixelHeight)) {
  if (pointWidth > 0 && pointHeight > 0) {
    pointToPixelX_ = static_cast<float>(pixelWidth_) / static_cast<float>(pointWidth);
    pointToPixelY_ = static_cast<float>(pixelHeight_) / static_cast<float>(pointHeight);
  }
  scale_ = std::min(static_cast<float>(pixelWidth_) / engine::kCanvasWidth,
                    static_cast<float>(pixelHeight_) / engine::kCanvasHeight);
  viewport_.width = engine::kCanvasWidth * scale_;
  viewport_.height = engine::kCanvasHeight * scale_;
  viewport_.x = (static_cast<float>(pixelWidth_) - viewport_.width) / 2;
  viewport_.y = (static_cast<float>(pixelHeight_) - viewport_.height) / 2;
}

// The y axis flips here: canvas y = 640, the top edge, lands on viewport_.y.
engine::Vec2 CanvasMapping::canvasToPixel(engine::Vec2 c) const {
  return {viewport_.x + (c.x + engine::kCanvasWidth / 2) * scale_,
          viewport_.y + (engine::kCanvasHeight / 2 - c.y) * scale_};
}

// Exact inverse of canvasToPixel() apart from rounding; pixel sizes of at least 1 keep scale_
// above zero.
engine::Vec2 CanvasMapping::pixelToCanvas(engine::Vec2 p) const {
  return {(p.x - viewport_.x) / scale_ - engine::kCanvasWidth / 2,
          engine::kCanvasHeight / 2 - (p.y - viewport_.y) / scale_};
}

engine::Vec2 CanvasMapping::pointToCanvas(engine::Vec2 point) const {
  return pixelToCanvas({point.x * pointToPixelX_, point.y * pointToPixelY_});
}

engine::Vec2 CanvasMapping::touchToCanvas(engine::Vec2 n) const {
  return pixelToCanvas({n.x * static_cast<float>(pixelWidth_), n.y * static_cast<float>(pixelHeight_)});
}

}  // namespace front
