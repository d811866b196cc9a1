// SDL input to the event system: mouse and touch land where the player sees
// the canvas (letterboxed, high-density), touch is not counted twice through
// the mouse events SDL adds for it, typed text and backspace reach the focused
// field, Escape is the back button.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "front/sdl/platform/Input.h"
#include "tests/harness/Harness.h"

namespace {

using engine::GameObject;

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(SDL_Keycode code, Uint16 mods = KMOD_NONE, bool repeat = false, Uint32 type = SDL_KEYDOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mods;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& screen = h.world().createObject("screen");
    screen.addComponent<engine::RectTransform>().setStretch();
    // A button in the top-right quarter of the canvas.
    GameObject& button = screen.addChild("button");
    button.addComponent<engine::RectTransform>().setCentered({200, 200}, {180, 320});
    button.addComponent<engine::Image>();
    button.addComponent<engine::Button>().onClick.connect([this] { ++clicks; });
    GameObject& field = screen.addChild("field");
    field.addComponent<engine::RectTransform>().setCentered({400, 100}, {0, -300});
    field.addComponent<engine::Image>();
    input = &field.addComponent<engine::InputField>();
  }

  void send(const SDL_Event& e) { translator.translate(e, mapping, h.world().events()); }

  pqtest::Harness h;
  front::InputTranslator translator;
  // A 1280 x 1280-pixel drawable in a 640 x 640-point window: bars of 280 pixels
  // (140 points) left and right, two pixels a point.
  front::CanvasMapping mapping{1280, 1280, 640, 640};
  engine::InputField* input = nullptr;
  int clicks = 0;
};

TEST_F(Input, AMouseClickLandsOnTheCanvasPointUnderIt) {
  // Canvas (180, 320) is pixel (280 + 540, 320) = point (410, 160).
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 410, 160));
  h.frames(1);
  send(mouseButton(SDL_MOUSEBUTTONUP, 410, 160));
  h.frames(1);
  EXPECT_EQ(clicks, 1);
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 160));  // the same height, left of the button
  send(mouseButton(SDL_MOUSEBUTTONUP, 300, 160));
  h.frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Input, ATouchIsOneClickEvenWithTheMouseEventsSdlAddsForIt) {
  const float x = 410.0f / 640, y = 160.0f / 640;
  send(finger(SDL_FINGERDOWN, x, y));
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 410, 160, SDL_TOUCH_MOUSEID));
  h.frames(1);
  send(finger(SDL_FINGERUP, x, y));
  send(mouseButton(SDL_MOUSEBUTTONUP, 410, 160, SDL_TOUCH_MOUSEID));
  h.frames(1);
  EXPECT_EQ(clicks, 1);
  // The mouse events SDL makes from a touch are left alone: the finger events carry it.
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 410, 160, SDL_TOUCH_MOUSEID));
  send(mouseButton(SDL_MOUSEBUTTONUP, 410, 160, SDL_TOUCH_MOUSEID));
  h.frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Input, TypedTextAndBackspaceReachTheFocusedFieldAndEscapeIsBack) {
  h.world().events().setFocus(input);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "Gol");
  send(text);
  send(key(SDLK_BACKSPACE));
  h.frames(1);
  EXPECT_EQ(input->text(), "Go");
  EXPECT_FALSE(h.world().events().backPressed());
  send(key(SDLK_ESCAPE));
  h.frames(1);
  EXPECT_TRUE(h.world().events().backPressed());
}

TEST_F(Input, KeysReachTheScreenOnceWithoutShortcutsOrRepeats) {
  std::vector<engine::Key> keys;
  h.world().events().keyPressed.connect([&](engine::Key k) { keys.push_back(k); });
  send(key(SDLK_1));
  send(key(SDLK_KP_4));
  send(key(SDLK_h));
  send(key(SDLK_UP));
  send(key(SDLK_KP_ENTER));
  send(key(SDLK_h, KMOD_NONE, true));  // held: no repeat
  send(key(SDLK_c, KMOD_LCTRL));       // a desktop shortcut
  send(key(SDLK_F4, KMOD_LALT));
  send(key(SDLK_F1));  // no key of the game's
  h.frames(1);
  using engine::Key;
  EXPECT_EQ(keys, (std::vector<Key>{Key::Digit1, Key::Digit4, Key::H, Key::Up, Key::Enter}));
}

TEST_F(Input, TabShiftTabAndEnterDriveTheRingAndTheButton) {
  auto& events = h.world().events();
  send(key(SDLK_TAB));
  h.frames(1);
  // The field is no button: the only stop is the button.
  ASSERT_NE(events.keyFocus(), nullptr);
  EXPECT_EQ(events.keyFocus()->name(), "button");
  send(key(SDLK_TAB, KMOD_LSHIFT));
  h.frames(1);
  EXPECT_EQ(events.keyFocus()->name(), "button");
  send(key(SDLK_RETURN));
  h.frames(1);
  EXPECT_EQ(clicks, 0) << "the click comes with the key's release";
  send(key(SDLK_RETURN, KMOD_NONE, true));  // held down
  send(key(SDLK_RETURN, KMOD_NONE, false, SDL_KEYUP));
  h.frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(translator.translate(key(SDLK_m, KMOD_LCTRL), mapping, events),
            front::InputTranslator::Outcome::ToggleMute);
}

TEST_F(Input, ClosingTheWindowAsksToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(translator.translate(quit, mapping, h.world().events()), front::InputTranslator::Outcome::Quit);
}

}  // namespace
