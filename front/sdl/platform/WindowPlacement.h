// Where the window opens: the size and place it had when the game last ran, and
// whether it was full screen, kept in the preference store under
// "settings.window.x", "settings.window.y", "settings.window.w",
// "settings.window.h" and "settings.fullscreen". A saved place that is off
// every display now attached (a monitor unplugged since) is ignored.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

namespace front {

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;  // screen points; x, y: the top-left corner
  bool operator==(const WindowGeometry&) const = default;
};

struct WindowSettings {
  std::optional<WindowGeometry> geometry;  // none saved (or a broken entry)
  bool fullscreen = false;
};

inline constexpr int kSmallestWindowWidth = 180;
inline constexpr int kSmallestWindowHeight = 320;

WindowSettings loadWindowSettings();
void saveWindowGeometry(const WindowGeometry& geometry);
void saveFullscreen(bool fullscreen);

// The saved geometry when enough of its top edge (where the title bar is) lies
// on one of the displays, with its size cut to that display and raised to the
// smallest window; else nothing (open centred as on a first run).
std::optional<WindowGeometry> placeOnDisplays(const WindowGeometry& saved, const std::vector<SDL_Rect>& displays);
// The bounds of the displays attached now.
std::vector<SDL_Rect> displayBounds();

}  // namespace front
