// The requested pictures, written after the frame that asked.
#include "front/sdl/render/PictureWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Pictures.h"
#include "front/sdl/render/Screenshot.h"

namespace front {

void writeRequestedPicture(SDL_Renderer* renderer, const SDL_Rect& canvas, const std::function<void()>& draw) {
  const std::optional<engine::pictures::Request> request = engine::pictures::take();
  if (!request) return;
  draw();
  // Canvas units (origin at the centre, y up) to the target's pixels (origin top-left, y down).
  const double scale = static_cast<double>(canvas.w) / engine::kCanvasWidth;
  const engine::pictures::Area& a = request->area;
  const double left = (a.x + engine::kCanvasWidth / 2) * scale;
  const double top = (engine::kCanvasHeight / 2 - (a.y + a.height)) * scale;
  SDL_Rect area{canvas.x + static_cast<int>(std::lround(left)), canvas.y + static_cast<int>(std::lround(top)),
                static_cast<int>(std::lround(a.width * scale)), static_cast<int>(std::lround(a.height * scale))};
  // Only what lies on the canvas.
  SDL_Rect inside{};
  if (!SDL_IntersectRect(&area, &canvas, &inside)) {
    engine::pictures::finished(false, "the picture's area is off the screen");
    return;
  }
  std::string error;
  const bool written = saveScreenshot(renderer, &inside, request->file, &error);
  if (written) {
    engine::log::info("picture written to " + request->file.string());
  } else {
    engine::log::warning("the picture could not be written to " + request->file.string() + ": " + error);
  }
  engine::pictures::finished(written, error);
}

}  // namespace front
