// Turns SDL's input events into the event system's: mouse buttons and motion,
// and touch fingers, become pointer down, move and up in canvas units (one
// pointer: the first finger down leads until it lifts); typed text and
// backspace go to the focused field; Escape and the Android back key act as
// the back button; Tab, Enter, Space, digits, letters and arrows go to the
// event system's keys (without Ctrl, Alt or the system key held); Ctrl+M
// mutes, F11 asks for full screen.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/ui/EventSystem.h"
#include "front/sdl/render/CanvasMapping.h"

namespace front {

// The event system's key for an SDL key, if it has one.
std::optional<engine::Key> keyOf(SDL_Keycode code);

class InputTranslator {
 public:
  enum class Outcome { None, Quit, ToggleMute, ToggleFullscreen };
  Outcome translate(const SDL_Event& event, const CanvasMapping& mapping, engine::EventSystem& events);

 private:
  bool mouseDown_ = false;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
};

}  // namespace front
