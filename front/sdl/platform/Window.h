// The game window: portrait, sized to fit the screen, resizable, sharp on
// high-density screens (drawn at the drawable's pixel size), with a vsync'd
// renderer (accelerated when available, else software). It opens where it was
// last (see WindowPlacement.h) and goes full screen and back on request.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "front/sdl/platform/WindowPlacement.h"
#include "front/sdl/render/CanvasMapping.h"

namespace front {

class Window {
 public:
  // Opens the video subsystem and the window. Null, with `error` set, when there
  // is no display or the window cannot be made. `allowInvisible`: with no display,
  // accept SDL's offscreen driver (a bounded run that only writes screenshots).
  // `settings`: the saved place and full-screen state (none: centred, windowed).
  static std::unique_ptr<Window> open(std::string* error, bool allowInvisible = false,
                                      const WindowSettings& settings = {});
  // True when drawing on SDL's offscreen or dummy driver: nobody sees the window.
  bool invisible() const { return invisible_; }
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The canvas in the drawable as it is now (after resizes).
  CanvasMapping mapping() const;
  // The canvas's pixel rectangle (for screenshots of the game without the bars).
  SDL_Rect canvasRect() const;
  // Turns the platform's text input (and on-screen keyboard) on or off.
  void setTextInput(bool on);
  bool softwareRenderer() const { return software_; }

  // Full screen on the window's display (at the desktop's resolution) or back.
  bool fullscreen() const;
  void setFullscreen(bool on);
  // The window's place and size while windowed (kept through full screen).
  WindowGeometry windowedGeometry() const { return windowed_; }
  // Follows moves and resizes (call with every SDL window event).
  void noteEvent(const SDL_Event& event);

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool textInput_ = true;
  bool software_ = false;
  bool invisible_ = false;
  WindowGeometry windowed_;
  void recordGeometry();
};

}  // namespace front
