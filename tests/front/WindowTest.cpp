// The window's place and full screen across runs: the preference keys, saved
// places off every display ignored, sizes cut to the display, F11 from the
// keyboard, and a window opened (on SDL's offscreen driver) where it was saved.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/platform/Preferences.h"
#include "front/sdl/platform/Input.h"
#include "front/sdl/platform/Window.h"
#include "front/sdl/platform/WindowPlacement.h"
#include "tests/harness/Harness.h"

namespace {

using front::WindowGeometry;

TEST(WindowSettings, GeometryAndFullScreenSurviveARestart) {
  pqtest::Harness h;
  EXPECT_FALSE(front::loadWindowSettings().geometry) << "a first run opens centred";
  EXPECT_FALSE(front::loadWindowSettings().fullscreen);
  front::saveWindowGeometry({100, 80, 540, 960});
  front::saveFullscreen(true);
  // Makes the following load depend on what was stored and not on values still held from the two
  // saves.
  h.restartPreferences();
  const front::WindowSettings s = front::loadWindowSettings();
  ASSERT_TRUE(s.geometry);
  EXPECT_EQ(*s.geometry, (WindowGeometry{100, 80, 540, 960}));
  EXPECT_TRUE(s.fullscreen);
  // Pins the stored key names themselves. Saving and loading through the same functions would
  // still agree if a key were renamed, but settings kept from earlier runs would no longer be
  // found.
  EXPECT_EQ(engine::prefs::getInt("settings.window.x"), 100);
  EXPECT_EQ(engine::prefs::getInt("settings.window.y"), 80);
  EXPECT_EQ(engine::prefs::getInt("settings.window.w"), 540);
  EXPECT_EQ(engine::prefs::getInt("settings.window.h"), 960);
  EXPECT_EQ(engine::prefs::getInt("settings.fullscreen"), 1);
  front::saveFullscreen(false);
  h.restartPreferences();
  EXPECT_FALSE(front::loadWindowSettings().fullscreen);
}

// Each step builds on the one before: x, y and width are valid throughout, so the height alone
// decides. It is first absent, then negative, then a string under the same key.
TEST(WindowSettings, ABrokenOrPartEntryIsNoPlace) {
  pqtest::Harness h;
  engine::prefs::setInt("settings.window.x", 10);
  engine::prefs::setInt("settings.window.y", 10);
  engine::prefs::setInt("settings.window.w", 500);
  EXPECT_FALSE(front::loadWindowSettings().geometry) << "no height";
  engine::prefs::setInt("settings.window.h", -5);
  EXPECT_FALSE(front::loadWindowSettings().geometry) << "a negative height";
  engine::prefs::setString("settings.window.h", "tall");
  EXPECT_FALSE(front::loadWindowSettings().geometry) << "not a number";
}

TEST(WindowPlacement, ASavedPlaceMustBeOnADisplay) {
  // Two displays side by side: 1920x1080 at the origin, 1280x1024 to its right.
  const std::vector<SDL_Rect> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  // A missing placed value means the saved place must not be used at all; otherwise it is the
  // place after any change of size.
  struct Case {
    const char* what;
    WindowGeometry saved;
    std::optional<WindowGeometry> placed;
  };
  // The right edge of the second display is at 1920 + 1280 = 3200. A window at 3100 shows 100
  // pixels and is kept as it is, one at 3180 shows 20 and is refused. A height of 2000 is cut to
  // 1024, the height of the display the window is on, not of the first. A size of 20 by 30 is
  // raised to 180 by 320, but a size of zero counts as no place and is not raised.
  const std::vector<Case> cases{
      {"on the first", {100, 80, 540, 960}, WindowGeometry{100, 80, 540, 960}},
      {"on the second", {2000, 20, 540, 960}, WindowGeometry{2000, 20, 540, 960}},
      {"partly off the right edge", {3100, 20, 540, 960}, WindowGeometry{3100, 20, 540, 960}},
      {"only a sliver on screen", {3180, 20, 540, 960}, std::nullopt},
      {"title bar above every display", {100, -500, 540, 400}, std::nullopt},
      {"below every display", {100, 1100, 540, 960}, std::nullopt},
      {"on a display unplugged since", {-2000, 0, 540, 960}, std::nullopt},
      {"taller than its display", {2000, 0, 700, 2000}, WindowGeometry{2000, 0, 700, 1024}},
      {"smaller than the smallest window", {10, 10, 20, 30}, WindowGeometry{10, 10, 180, 320}},
      {"no size", {10, 10, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(front::placeOnDisplays(c.saved, displays), c.placed);
  }
  EXPECT_EQ(front::placeOnDisplays({100, 80, 540, 960}, {}), std::nullopt) << "no display at all";
}

TEST(WindowPlacement, F11AsksForFullScreenOnce) {
  engine::World world;
  front::InputTranslator input;
  // Zeroed, so the first event has repeat at 0 and counts as a fresh press.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F11;
  EXPECT_EQ(input.translate(e, front::CanvasMapping(720, 1280), world.events()),
            front::InputTranslator::Outcome::ToggleFullscreen);
  // Holding a key down makes SDL send more key-down events with repeat set. Without the check on
  // it, full screen would flip back and forth while F11 is held.
  e.key.repeat = 1;
  EXPECT_EQ(input.translate(e, front::CanvasMapping(720, 1280), world.events()),
            front::InputTranslator::Outcome::None);
}

// SDL's offscreen video driver probes the system's EGL libraries, which keep a
// few allocations the leak checker reports once they are unloaded: not ours, so
// the checker looks away while the windows are made.
class OffscreenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    // The hint has to be set before video starts, since SDL chooses its driver then. SDL_Init(0)
    // starts no subsystem by itself.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_Init(0), 0);
  }
  void TearDown() override {
    // SDL shuts down while the leak checker is still off, and only then is it switched on again,
    // so each disable in SetUp has its matching enable. The windows are locals of the test body
    // and are gone by now.
    SDL_Quit();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }
};

TEST_F(OffscreenWindow, OpensWhereItWasSavedAndFullScreenAsSaved) {
  front::WindowSettings saved;
  // The window ends at 440 across and 730 down, inside the display, so its size is not cut and the
  // checks below can expect exactly 400 by 700.
  saved.geometry = WindowGeometry{40, 30, 400, 700};  // fits the offscreen display (1024 x 768)
  std::string error;
  {
    // The block ends this window's life before the second one is opened.
    auto window = front::Window::open(&error, true, saved);
    ASSERT_TRUE(window) << error;
    int w = 0, h = 0;
    SDL_GetWindowSize(window->window(), &w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 700);
    EXPECT_EQ(window->windowedGeometry().width, 400);
    EXPECT_FALSE(window->fullscreen());
  }
  saved.fullscreen = true;
  auto window = front::Window::open(&error, true, saved);
  ASSERT_TRUE(window) << error;
  EXPECT_TRUE(window->fullscreen());
  // While full screen, the window's actual size is that of the display, so windowedGeometry must
  // answer from the saved place. Saving the display's size instead would lose the user's window
  // size.
  EXPECT_EQ(window->windowedGeometry().height, 700) << "the windowed size is kept for the next run";
  window->setFullscreen(false);
  EXPECT_FALSE(window->fullscreen());
}

}  // namespace
