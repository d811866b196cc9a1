// The focus ring as drawn: a band in #FFC83D just outside the ringed button,
// none inside it or over other buttons, none without a ring. Set
// PQ_FOCUS_RING_PNG to a file to keep the frame for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "front/sdl/platform/Offscreen.h"
#include "front/sdl/platform/SdlSystem.h"
#include "front/sdl/render/Fonts.h"
#include "front/sdl/render/SceneRenderer.h"
#include "front/sdl/render/Screenshot.h"
#include "front/sdl/sprites/SpriteLibrary.h"
#include "game/ui/Button.h"
#include "game/ui/Style.h"
#include "tests/harness/Harness.h"

namespace {

namespace ui = game::ui;
// Red, green and blue only, with no alpha byte, because it is compared with what rgbAt returns.
constexpr Uint32 kRing = 0xFFC83D;

// Two pill buttons stand on a bare screen, play above other, and each test steers the ring through
// the world's event system. A frame has to run after the input before the picture is taken.
// render() then draws the whole world into a new target, and at() reads single pixels from it in
// canvas units.
class FocusRing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    engine::GameObject& root = h.world().createObject("pantalla");
    root.addComponent<engine::RectTransform>().setStretch();
    play = ui::pillButton(root, ui::centred("Jugar", {0, 200}, {400, 96}), "PLAY", ui::colour::kRightButton);
    other = ui::pillButton(root, ui::centred("Otro", {0, -100}, {400, 96}), "CARDS", ui::colour::kPanel);
    h.frames(1);
  }

  // Builds target, fonts and sprites anew, so no pixel of an earlier frame can show. The returned
  // reference, and whatever at() reads, lasts only until the next call.
  front::Offscreen& render() {
    target = std::make_unique<front::Offscreen>(720, 1280);
    fonts = std::make_unique<front::Fonts>(front::locateFonts());
    sprites = std::make_unique<front::SpriteLibrary>(target->renderer(), *fonts, "/nonexistent-assets");
    front::SceneRenderer renderer(target->renderer(), *fonts, *sprites);
    renderer.draw(h.world(), target->mapping());
    SDL_RenderPresent(target->renderer());
    return *target;
  }
  // Canvas units have their origin in the centre with y upwards, pixels start at the top left with
  // y downwards. At one pixel a unit, (0, 256) becomes pixel (360, 384).
  Uint32 at(float x, float y) const { return target->rgbAt(static_cast<int>(x + 360), static_cast<int>(640 - y)); }

  // Declared first and so destroyed last, after the target, fonts and sprites below.
  front::SdlSystem sdl;
  pqtest::Harness h;
  ui::ButtonView play, other;
  std::unique_ptr<front::Offscreen> target;
  std::unique_ptr<front::Fonts> fonts;
  std::unique_ptr<front::SpriteLibrary> sprites;
};

TEST_F(FocusRing, OutlinesTheRingedButtonOnly) {
  h.world().events().pressKey(engine::Key::Tab);
  h.frames(1);
  ASSERT_EQ(h.world().events().keyFocus(), play.root.get());
  render();
  if (const char* keep = std::getenv("PQ_FOCUS_RING_PNG")) {
    std::string error;
    EXPECT_TRUE(front::saveScreenshot(target->renderer(), nullptr, keep, &error)) << error;
  }
  // The button spans y 152..248 and x -200..200; the ring lies 6 to 11 units outside.
  EXPECT_EQ(at(0, 248 + 8), kRing) << "above";
  EXPECT_EQ(at(0, 152 - 8), kRing) << "below";
  EXPECT_EQ(at(200 + 8, 200), kRing) << "right";
  EXPECT_EQ(at(-200 - 8, 200), kRing) << "left";
  // y 251 is 3 units above the top edge, short of the 6 where the ring begins.
  EXPECT_NE(at(0, 248 + 3), kRing) << "a gap between button and ring";
  EXPECT_NE(at(0, 248 + 15), kRing) << "thin";
  EXPECT_NE(at(-190, 240), kRing) << "the ring's corners follow the pill's rounding, not a square";
  // The other button's top edge is at -100 + 48 = -52, so -44 is 8 units outside it, where its own
  // ring would pass.
  EXPECT_NE(at(0, -100 + 56), kRing) << "no ring round the other button";
}

TEST_F(FocusRing, GoneAfterThePointerMoves) {
  h.world().events().pressKey(engine::Key::Tab);
  h.world().events().pointerMove({300, -600});
  h.frames(1);
  render();
  EXPECT_NE(at(0, 248 + 8), kRing);
}

// Drawn straight in the target, where the ring was is redrawn when it moves on or goes.
TEST_F(FocusRing, LeavesNothingBehindInATargetThatKeepsItsFrames) {
  front::Offscreen kept(720, 1280);
  front::Fonts keptFonts(front::locateFonts());  // (render() makes fonts of its own each time)
  front::SpriteLibrary keptSprites(kept.renderer(), keptFonts, "/nonexistent-assets");
  // This renderer lives through all the steps, while render() makes a new one for each.
  front::SceneRenderer running(kept.renderer(), keptFonts, keptSprites);
  running.drawStraightInto(kept.surface());
  struct Step {
    const char* what;
    void (*apply)(engine::EventSystem&);
  };
  // The steps build on one another: the second Tab moves the ring from the first button to the
  // second, and the pointer then hides it.
  const Step steps[] = {
      {"no ring", [](engine::EventSystem&) {}},
      {"the ring on the first button", [](engine::EventSystem& e) { e.pressKey(engine::Key::Tab); }},
      {"the ring moved on", [](engine::EventSystem& e) { e.pressKey(engine::Key::Tab); }},
      {"the ring gone",
       [](engine::EventSystem& e) {
         e.pointerMove({300, -600});
       }},
  };
  for (const Step& step : steps) {
    step.apply(h.world().events());
    h.frames(1);
    running.draw(h.world(), kept.mapping());
    SDL_RenderPresent(kept.renderer());
    const front::Offscreen& fresh = render();
    int differing = 0;
    // Every other row but every column is compared, which still crosses the upright and the level
    // parts of a band 5 units thick.
    for (int y = 0; y < 1280; y += 2) {
      for (int x = 0; x < 720; ++x) differing += kept.rgbAt(x, y) != fresh.rgbAt(x, y);
    }
    EXPECT_EQ(differing, 0) << step.what;
  }
}

}  // namespace
