// The press look of the kit's buttons: a pressed button shrinks, stays small
// while held, and comes back to exactly its rest scale; a disabled button
// neither shrinks nor clicks; a button hidden mid-press is at rest when shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Selectable.h"
#include "game/ui/Kit.h"
#include "tests/ui/KitFixture.h"

namespace {

using engine::GameObject;
namespace ui = game::ui;

// Drives one pill button through presses, releases and single frames, and samples its scale as it
// goes. The button's click handler is owned by the screen root and adds to `clicks`, so each test
// can check the look and the click together. Frames are stepped by hand because the shrink can
// still be playing after the release.
class PressLook : public pqtest::KitTest {
 protected:
  ui::ButtonView button =
      ui::pillButton(root, ui::centred("jugar", {0, 0}, {300, 96}), "PLAY", ui::colour::kRightButton);
  int clicks = 0;
  void SetUp() override {
    ui::onClick(button.button, root, [this] { ++clicks; });
    h.frames(1);
  }
  float scale() { return button.root->transform().localScale.x; }
};

TEST_F(PressLook, PressedButtonsShrinkAndComeBackExactlyToTheirRestScale) {
  struct Case {
    const char* what;
    int heldFrames;  // frames between press and release
    float restScale;
  };
  const Case cases[] = {
      {"a quick tap", 1, 1.0f},
      {"a held press", 40, 1.0f},
      {"a button at rest at another scale", 1, 0.8f},
      {"a press released mid-shrink", 3, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both are set together: the press returns to `restScale`, while `localScale` is where the
    // button stands now. At 0.8 the smallest scale is 0.8 * 0.85 = 0.68.
    button.press->restScale = {c.restScale, c.restScale};
    button.root->transform().localScale = {c.restScale, c.restScale, 1};
    press(*button.root);
    float smallest = scale();
    for (int i = 0; i < c.heldFrames; ++i) {
      h.frames(1);
      smallest = std::min(smallest, scale());
    }
    // Only the 40-frame case gets here; presses of 1 or 3 frames are released before the shrink is
    // complete.
    if (c.heldFrames >= 20) {
      EXPECT_FLOAT_EQ(scale(), c.restScale * 0.85f) << "stays small while held";
    }
    release(*button.root);
    // The minimum keeps being tracked after release, since a quick tap reaches its smallest scale
    // only here.
    for (int i = 0; i < 30; ++i) {
      h.frames(1);
      smallest = std::min(smallest, scale());
    }
    EXPECT_FLOAT_EQ(smallest, c.restScale * 0.85f) << "the whole shrink press plays";
    EXPECT_EQ(button.root->transform().localScale.x, c.restScale) << "back exactly";
    EXPECT_EQ(button.root->transform().localScale.y, c.restScale);
    EXPECT_EQ(button.root->transform().localScale.z, 1);
  }
  // One click per case, including the release mid-shrink.
  EXPECT_EQ(clicks, 4);
}

TEST_F(PressLook, RepeatedTapsNeverDriftFromTheRestScale) {
  // No settling time between taps: a rest scale read from the current one could sink from 0.85 to
  // 0.7225.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(h.tap("pantalla/jugar"));
  }
  h.wait(0.5);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_EQ(clicks, 5);
}

TEST_F(PressLook, ADisabledButtonIgnoresTapsAndDoesNotShrink) {
  ui::setEnabled(button, false);
  press(*button.root);
  // Checked every frame, as a brief shrink would be gone by the end.
  for (int i = 0; i < 10; ++i) {
    h.frames(1);
    EXPECT_EQ(scale(), 1.0f);
  }
  release(*button.root);
  h.frames(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.button->interactable);
  ui::setEnabled(button, true);
  ASSERT_TRUE(h.tap("pantalla/jugar"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PressLook, AButtonHiddenMidPressIsAtRestWhenShownAgain) {
  press(*button.root);
  h.frames(5);
  button.root->setActive(false);
  h.frames(1);
  h.frames(20);
  button.root->setActive(true);
  h.frames(1);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_FALSE(button.press->isPressed());
  // The late release of the interrupted press must not start the animation again.
  release(*button.root);
  h.wait(0.5);
  EXPECT_EQ(scale(), 1.0f);
}

TEST_F(PressLook, AClickHandlerEndsWithItsOwner) {
  GameObject& owner = root.addChild("dueno");
  int ownerClicks = 0;
  ui::onClick(button.button, owner, [&ownerClicks](GameObject&) { ++ownerClicks; });
  ASSERT_TRUE(h.tap("pantalla/jugar"));
  EXPECT_EQ(ownerClicks, 1);
  owner.destroy();
  h.frames(1);
  ASSERT_TRUE(h.tap("pantalla/jugar"));
  EXPECT_EQ(ownerClicks, 1) << "no call after the owner is gone";
  // The fixture's own handler, owned by `root`, outlives `owner` and counts both taps.
  EXPECT_EQ(clicks, 2);
}

}  // namespace
