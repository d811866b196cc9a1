// Opening the window and its renderer.
#include "front/sdl/platform/Window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"

namespace front {

// Opens the video subsystem, then a window placed from the saved settings or centred, then its
// renderer, and closes them in reverse when the Window is destroyed. Once the Window object
// exists, an early return from open() cleans up through its destructor; the error text is copied
// before that. While it lives, window events feed noteEvent(), which keeps the windowed place up
// to date, and drawing asks mapping() for the canvas position at the current size.
std::unique_ptr<Window> Window::open(std::string* error, bool allowInvisible, const WindowSettings& settings) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // Touch arrives as finger events; the mouse events SDL would add for them are ignored.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // With no display SDL falls back to its invisible drivers; a window nobody can
  // see is only wanted when asked for by name (SDL_VIDEODRIVER=offscreen).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible = driver == "offscreen" || driver == "dummy";
  // A driver name alone does not tell a fallback from a wish, so it is compared with the variable:
  // "dummy" with nothing requested fails here unless allowInvisible is set. No Window exists yet,
  // so the subsystem is closed by hand.
  if (invisible && !(requested && driver == requested) && !allowInvisible) {
    if (error) *error = "no display found";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Fit the portrait canvas into nine tenths of the usable screen height.
  int height = static_cast<int>(engine::kCanvasHeight), width = static_cast<int>(engine::kCanvasWidth);
  SDL_Rect usable;
  // With 1000 usable points the height becomes 900 and the width 900 * 720 / 1280 = 506.25,
  // rounded to 506.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    height = std::min(height, static_cast<int>(static_cast<float>(usable.h) * 0.9f));
    width =
        static_cast<int>(std::lround(static_cast<float>(height) * engine::kCanvasWidth / engine::kCanvasHeight));
  }
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  // When the saved place is refused, the centred position and the fitted size above stay.
  if (settings.geometry) {
    if (auto placed = placeOnDisplays(*settings.geometry, displayBounds())) {
      x = placed->x;
      y = placed->y;
      width = placed->width;
      height = placed->height;
    }
  }
  std::unique_ptr<Window> w(new Window());
  w->invisible_ = invisible;
  w->window_ =
      SDL_CreateWindow("Pitch Quiz", x, y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, kSmallestWindowWidth, kSmallestWindowHeight);
  // Recorded before full screen is entered, so windowedGeometry() has a size even if no move or
  // resize event follows.
  w->recordGeometry();
  if (settings.fullscreen) w->setFullscreen(true);
  // Nobody sees an offscreen window: draw it in software, without loading GL drivers.
  if (!invisible)
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Reached without a renderer both for an invisible window and when the accelerated one could not
  // be made.
  if (!w->renderer_) {
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    w->software_ = true;
  }
  if (!w->renderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  // The renderer's own flags decide; the value set above stands only if the query fails.
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return w;
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Reads both sizes on each call, so nothing has to be refreshed after a resize. Pixels come from
// the renderer and points from the window; on a high-density screen they differ.
CanvasMapping Window::mapping() const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  return CanvasMapping(pw, ph, ww, wh);
}

SDL_Rect Window::canvasRect() const {
  const PixelRect v = mapping().viewport();
  return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
          static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::setFullscreen(bool on) {
  if (on == fullscreen()) return;
  // Has to come before the switch, because recordGeometry() ignores a full-screen window.
  if (on) recordGeometry();
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::recordGeometry() {
  // Full screen and maximised sizes are not the window's own.
  if (fullscreen() || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) return;
  WindowGeometry g;
  SDL_GetWindowPosition(window_, &g.x, &g.y);
  SDL_GetWindowSize(window_, &g.width, &g.height);
  // An empty size never replaces the last good one.
  if (g.width > 0 && g.height > 0) windowed_ = g;
}

void Window::noteEvent(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
  // SIZE_CHANGED also covers sizes set by the program, which RESIZED leaves out.
  if (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    recordGeometry();
}

void Window::setTextInput(bool on) {
  // textInput_ starts true, so the first call with false does reach SDL.
  if (on == textInput_) return;
  textInput_ = on;
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

}  // namespace front
