// Turns SDL's input events into the event system's: mouse buttons and motion,
// and touch fingers, become pointer down, move and up in canvas units (one
// pointer: the first finger down leads until it lifts); typed text and
// backspace go to the focused field; Escape and the Android back key act as
// the back button.
#pragma once

#include <SDL.h>

#include "engine/ui/EventSystem.h"
#include "front/sdl/render/CanvasMapping.h"

namespace front {

class InputTranslator {
 public:
  enum class Outcome { None, Quit, ToggleMute };
  Outcome translate(const SDL_Event& event, const CanvasMapping& mapping, engine::EventSystem& events);

 private:
  bool mouseDown_ = false;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
};

}  // namespace front
