// The pop-up text and the loading spinner, driven frame by frame.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/cards/FloatingText.h"
#include "game/cards/LoadingRotate.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;

class PopUp : public ::testing::Test {
 protected:
  pqtest::Harness h{{.fixedDeltaTime = 0.125f}};  // exact in binary: 1 s and 1.5 s are whole frames
  GameObject& go = h.world().createObject("goal");
  FloatingText& text = go.addComponent<FloatingText>();
  void SetUp() override { go.transform().localScale = engine::Vec3::zero(); }
};

TEST_F(PopUp, GrowsWhileTiltingThenEndsHiddenFlatAndUnrotated) {
  text.GoalAnimation();
  // Eight frames of 0.125 s: growth has just finished while the tilt has four frames left.
  h.wait(1.0);
  EXPECT_TRUE(go.activeSelf());
  EXPECT_FLOAT_EQ(go.transform().localScale.x, 1) << "the scale tween lasts 1 s";
  EXPECT_NE(go.transform().localEulerAngles.z, 0) << "the tilt lasts 1.5 s";
  h.wait(0.5);
  EXPECT_FALSE(go.activeSelf());
  EXPECT_EQ(go.transform().localScale, engine::Vec3::zero());
  EXPECT_EQ(go.transform().localEulerAngles, engine::Vec3::zero());
}

TEST_F(PopUp, PlaysAgainOnceShownAgain) {
  text.GoalAnimation();
  h.wait(1.6);
  ASSERT_FALSE(go.activeSelf());
  // The animation ends by deactivating its object, so a replay needs it shown first; the second
  // run must then grow from the zero scale the first one left.
  go.setActive(true);
  text.GoalAnimation();
  h.wait(1.0);
  EXPECT_FLOAT_EQ(go.transform().localScale.y, 1);
  h.wait(0.6);
  EXPECT_FALSE(go.activeSelf());
  EXPECT_EQ(go.transform().localEulerAngles, engine::Vec3::zero());
}

TEST_F(PopUp, DestroyedMidwayEndsQuietly) {
  text.GoalAnimation();
  h.wait(0.5);
  go.destroy();
  h.wait(1.5);
  // After destroy() the references go and text must not be used, so the check asks the world for
  // leftover tweens instead.
  EXPECT_EQ(h.world().tweens().count(), 0u);
}

TEST(Spinner, StartsAQuarterTurnEveryFrameAndTheTurnsAddUp) {
  pqtest::Harness h{{.fixedDeltaTime = 0.1f}};
  GameObject& go = h.world().createObject("spinner");
  go.addComponent<LoadingRotate>();
  // The first frame's tween completes its 90 degrees and the tenth's has turned 9, giving 495 in
  // total. The angle is compared beyond 360, so it must not be wrapped.
  h.frames(10);
  // Frame k's tween has run (10 - k + 1) tenths of its second: 90 * 0.1 * (1 + ... + 10).
  EXPECT_NEAR(go.transform().localEulerAngles.y, 90 * 0.1 * 55, 1e-2);
  EXPECT_EQ(go.transform().localEulerAngles.x, 0);
  EXPECT_EQ(go.transform().localEulerAngles.z, 0);
}

TEST(Spinner, DoesNothingWhileInactive) {
  pqtest::Harness h;
  GameObject& go = h.world().createObject("spinner");
  go.addComponent<LoadingRotate>();
  go.setActive(false);
  h.frames(30);
  EXPECT_EQ(go.transform().localEulerAngles.y, 0);
  // An unchanged angle could hide a tween that has yet to move; a count of zero shows none was
  // started.
  EXPECT_EQ(h.world().tweens().count(), 0u);
}

}  // namespace
