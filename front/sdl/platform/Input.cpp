// SDL events to pointer, text and back input.
#include "front/sdl/platform/Input.h"

namespace front {

// Turns SDL events into calls on the engine's event system and reports requests meant for the
// application as an Outcome. translate handles one event per call. Mouse and touch share a single
// pointer: mouseDown_, fingerDown_ and finger_ remember between calls which of them holds it, so a
// release counts only from the source whose press was accepted. Key presses and releases pass
// through keyOf, and keys it does not know are dropped.
std::optional<engine::Key> keyOf(SDL_Keycode code) {
  using engine::Key;
  // Relies on the digits being consecutive in both enumerations: SDLK_3 is 2 past SDLK_1 and so
  // becomes Digit1 + 2. The keypad and letter ranges work the same way.
  if (code >= SDLK_1 && code <= SDLK_4) return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_1));
  if (code >= SDLK_KP_1 && code <= SDLK_KP_4)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  switch (code) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    default: return std::nullopt;
  }
}

InputTranslator::Outcome InputTranslator::translate(const SDL_Event& e, const CanvasMapping& mapping,
                                                    engine::EventSystem& events) {
  switch (e.type) {
    case SDL_QUIT: return Outcome::Quit;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event with this id; taking both would press twice
      // for one tap.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
      mouseDown_ = true;
      events.pointerDown(mapping.pointToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
      break;
    case SDL_MOUSEMOTION:
      // No button check here: motion is passed on without a press too.
      if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
      events.pointerMove(mapping.pointToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      events.pointerUp(mapping.pointToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
      break;
    case SDL_FINGERDOWN:
      // A second finger, or a finger while the mouse button is held, is ignored until the pointer
      // is free.
      if (fingerDown_ || mouseDown_) break;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window, not pixels, hence the other mapping
      // call.
      events.pointerDown(mapping.touchToCanvas({e.tfinger.x, e.tfinger.y}));
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_)
        events.pointerMove(mapping.touchToCanvas({e.tfinger.x, e.tfinger.y}));
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        events.pointerUp(mapping.touchToCanvas({e.tfinger.x, e.tfinger.y}));
      }
      break;
    case SDL_TEXTINPUT: events.typeText(e.text.text); break;
    case SDL_KEYDOWN: {
      const SDL_Keycode code = e.key.keysym.sym;
      const Uint16 mods = e.key.keysym.mod;
      const bool repeat = e.key.repeat != 0;
      // Must come before the modifier check below, which would swallow Ctrl+M. Key repeats do
      // nothing, or holding the keys would flip the setting back and forth.
      if (code == SDLK_m && (mods & KMOD_CTRL)) return repeat ? Outcome::None : Outcome::ToggleMute;
      if (code == SDLK_F11) return repeat ? Outcome::None : Outcome::ToggleFullscreen;
      if (mods & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) break;  // shortcuts of the desktop, not the game's keys
      const std::optional<engine::Key> key = keyOf(code);
      if (!key) break;
      if (*key == engine::Key::Escape) {
        if (!repeat) events.pressBack();
      } else if (*key == engine::Key::Backspace) {
        events.backspace();  // repeats erase on
      } else if (*key == engine::Key::Tab || !repeat) {
        events.keyDown(*key, (mods & KMOD_SHIFT) != 0);  // a held Tab walks on
      }
      break;
    }
    case SDL_KEYUP:
      // Only Enter and Space report their release. Modifiers are not checked, so the release still
      // arrives if Ctrl went down after the key.
      if (const std::optional<engine::Key> key = keyOf(e.key.keysym.sym);
          key && (*key == engine::Key::Enter || *key == engine::Key::Space)) {
        events.keyUp(*key);
      }
      break;
    default: break;
  }
  return Outcome::None;
}

}  // namespace front
