// SDL input to the event system: mouse and touch land where the player sees
// the canvas (letterboxed, high-density), touch is not counted twice through
// the mouse events SDL adds for it, typed text and backspace reach the focused
// field, Escape is the back button.
#include <gtest/gtest.h>

#include <cstring>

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

SDL_Event key(SDL_Keycode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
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

TEST_F(Input, ClosingTheWindowAsksToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(translator.translate(quit, mapping, h.world().events()), front::InputTranslator::Outcome::Quit);
}

}  // namespace
