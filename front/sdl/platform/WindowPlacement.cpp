// Saving and checking the window's place.
#include "front/sdl/platform/WindowPlacement.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"

namespace front {

namespace {

// Keeps the window's place and full-screen state in the preference store and decides whether a
// stored place can still be used. Loading only rejects missing or empty sizes; placeOnDisplays()
// then checks the place against the displays, which displayBounds() can list only while the video
// subsystem is open.
constexpr const char* kX = "settings.window.x";
constexpr const char* kY = "settings.window.y";
constexpr const char* kWidth = "settings.window.w";
constexpr const char* kHeight = "settings.window.h";
constexpr const char* kFullscreen = engine::WindowRequests::kFullscreenKey;

// How much of the window's top strip must be on a display to reach it with the mouse.
constexpr int kGrabWidth = 64;
constexpr int kGrabHeight = 24;

}  // namespace

WindowSettings loadWindowSettings() {
  WindowSettings s;
  s.fullscreen = engine::prefs::getInt(kFullscreen, 0) != 0;
  // One missing key drops the whole geometry, so a stored position is never paired with a made-up
  // size.
  if (engine::prefs::hasKey(kX) && engine::prefs::hasKey(kY) && engine::prefs::hasKey(kWidth) &&
      engine::prefs::hasKey(kHeight)) {
    const WindowGeometry g{engine::prefs::getInt(kX), engine::prefs::getInt(kY), engine::prefs::getInt(kWidth),
                           engine::prefs::getInt(kHeight)};
    if (g.width > 0 && g.height > 0) s.geometry = g;
  }
  return s;
}

void saveWindowGeometry(const WindowGeometry& g) {
  if (g.width <= 0 || g.height <= 0) return;
  // An unset geometry never equals g, so the first save does write.
  if (loadWindowSettings().geometry == g) return;  // unchanged: no write
  engine::prefs::setInt(kX, g.x);
  engine::prefs::setInt(kY, g.y);
  engine::prefs::setInt(kWidth, g.width);
  engine::prefs::setInt(kHeight, g.height);
}

void saveFullscreen(bool fullscreen) { engine::prefs::setInt(kFullscreen, fullscreen ? 1 : 0); }

std::optional<WindowGeometry> placeOnDisplays(const WindowGeometry& saved, const std::vector<SDL_Rect>& displays) {
  if (saved.width <= 0 || saved.height <= 0) return std::nullopt;
  const SDL_Rect top{saved.x, saved.y, saved.width, std::min(saved.height, kGrabHeight)};
  for (const SDL_Rect& display : displays) {
    SDL_Rect on;
    if (!SDL_IntersectRect(&top, &display, &on)) continue;
    // On a display spanning 0 to 1920, a window 500 wide at x = 1900 shows 20 points and is
    // refused; at x = 1856 it shows 64 and passes.
    if (on.w < std::min(kGrabWidth, saved.width) || on.h < std::min(kGrabHeight, saved.height)) continue;
    WindowGeometry g = saved;
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires. Only the size changes, not the position.
    g.width = std::clamp(g.width, kSmallestWindowWidth, std::max(kSmallestWindowWidth, display.w));
    g.height = std::clamp(g.height, kSmallestWindowHeight, std::max(kSmallestWindowHeight, display.h));
    return g;
  }
  return std::nullopt;
}

std::vector<SDL_Rect> displayBounds() {
  std::vector<SDL_Rect> out;
  const int n = SDL_GetNumVideoDisplays();
  for (int i = 0; i < n; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(i, &r) == 0) out.push_back(r);
  }
  return out;
}

}  // namespace front
