// SDL events to pointer, text and back input.
#include "front/sdl/platform/Input.h"

namespace front {

InputTranslator::Outcome InputTranslator::translate(const SDL_Event& e, const CanvasMapping& mapping,
                                                    engine::EventSystem& events) {
  switch (e.type) {
    case SDL_QUIT:
      return Outcome::Quit;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
      mouseDown_ = true;
      events.pointerDown(mapping.pointToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
      events.pointerMove(mapping.pointToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      events.pointerUp(mapping.pointToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
      break;
    case SDL_FINGERDOWN:
      if (fingerDown_ || mouseDown_) break;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      events.pointerDown(mapping.touchToCanvas({e.tfinger.x, e.tfinger.y}));
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_) events.pointerMove(mapping.touchToCanvas({e.tfinger.x, e.tfinger.y}));
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        events.pointerUp(mapping.touchToCanvas({e.tfinger.x, e.tfinger.y}));
      }
      break;
    case SDL_TEXTINPUT:
      events.typeText(e.text.text);
      break;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE:
          events.backspace();
          break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          if (!e.key.repeat) events.pressBack();
          break;
        case SDLK_m:
          if (!e.key.repeat && (e.key.keysym.mod & KMOD_CTRL)) return Outcome::ToggleMute;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return Outcome::None;
}

}  // namespace front
