// Tweens: easing, delays, start values, stacking, completion and targets that go away.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "tests/harness/Harness.h"

namespace {

using engine::Axis;
using engine::Ease;
using engine::GameObject;
using engine::Vec3;

// One point on an easing curve: evaluateEase(ease, t) has to give expected to within 1e-4. The
// parameterised fixture below runs the same test once for each row, so covering another curve only
// takes another row.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// EaseCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << "ease " << static_cast<int>(c.ease) << " at " << c.t; }

class EasingValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingValues, MatchKnownPoints) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(engine::evaluateEase(c.ease, c.t), c.expected, 1e-4);
}

// The Out rows mirror the In rows as 1 - f(1 - t): InCubic at 0.5 is 0.5 cubed, 0.125, so OutCubic
// there is 0.875. The InOutBack rows at 0.25 and 0.75 are mirrored in the same way and add up to
// 1.
INSTANTIATE_TEST_SUITE_P(
    Penner, EasingValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                      // Back curves dip below 0 and overshoot 1.
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{Ease::InOutBack, 0.25f, -0.0996818f}, EaseCase{Ease::InOutBack, 0.5f, 0.5f},
                      EaseCase{Ease::InOutBack, 0.75f, 1.0996818f}, EaseCase{Ease::InOutBack, 1.0f, 1.0f},
                      EaseCase{Ease::OutElastic, 1.0f, 1.0f}));

TEST(EasingValues, InOutBackOvershootPeaksAboveOne) {
  float peak = 0;
  // Steps of 0.001 find the peak wherever it lies between the table's points; the table only pins
  // the curve at 0.75, where it is 1.0996818.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, engine::evaluateEase(Ease::InOutBack, i / 1000.0f));
  EXPECT_NEAR(peak, 1.0998f, 1e-3);
}

class Tweens : public ::testing::Test {
 protected:
  // A frame advances 0.05 s, so a 0.2 s tween takes four frames and stands halfway after two. The
  // harness is declared first because the two references below are taken from its world.
  pqtest::Harness h{{.fixedDeltaTime = 0.05f}};
  GameObject& go = h.world().createObject("target");
  engine::TweenSystem& tweens = h.world().tweens();
};

TEST_F(Tweens, DelayedTweenTakesItsStartValueWhenItStarts) {
  tweens.moveLocalX(go, 100, 0.2f);
  // The end value equals the x the object has now. A start value read at this point would give a
  // tween from 0 to 0; read when the delay is over, it is 100.
  tweens.moveLocalX(go, 0, 0.2f).setDelay(0.2f);
  h.frames(2);
  EXPECT_NEAR(go.transform().localPosition.x, 50, 1e-3) << "the delayed tween has not started yet";
  h.frames(2);
  EXPECT_NEAR(go.transform().localPosition.x, 100, 1e-3);
  // Six frames make 0.3 s, which is 0.1 s into the delayed tween and so halfway from 100 to 0.
  h.frames(2);
  EXPECT_NEAR(go.transform().localPosition.x, 50, 1e-3) << "started from 100, not from 0";
  // The delayed tween ends at 0.4 s, the eighth frame; this runs to the ninth.
  h.frames(3);
  EXPECT_NEAR(go.transform().localPosition.x, 0, 1e-3);
}

TEST_F(Tweens, PressFeedbackReturnsToOriginalScale) {
  // A harness of its own with a finer step: 0.15 s is nine frames at 60 per second, so growing and
  // shrinking take 18 of the 30 frames run below.
  pqtest::Harness fine{{.fixedDeltaTime = 1.0f / 60}};
  GameObject& button = fine.world().createObject("button");
  fine.world().tweens().scale(button, {1.15f, 1.15f, 1}, 0.15f);
  fine.world().tweens().scale(button, {1, 1, 1}, 0.15f).setDelay(0.15f);
  float peak = 0;
  for (int i = 0; i < 30; ++i) {
    fine.frames(1);
    peak = std::max(peak, button.transform().localScale.x);
  }
  // The second tween starts just as the first ends, so this also shows that the handover does not
  // cut off the full 1.15.
  EXPECT_NEAR(peak, 1.15f, 1e-3);
  // Compared exactly: the last step has to leave the end value itself, not an interpolation that
  // comes close to it.
  EXPECT_EQ(button.transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_FALSE(fine.world().tweens().isTweening(button));
}

TEST_F(Tweens, RotateByTweensAddUp) {
  // The tweens start at 0, 0.1 and 0.2 s and overlap until the first ends at 1 s. Each has to add
  // its own share of 90 degrees; if each wrote an absolute angle, they would overwrite one another
  // and the sum of 270 would be lost.
  for (int i = 0; i < 3; ++i) tweens.rotateBy(go, Axis::Y, 90, 1.0f).setDelay(0.1f * i);
  h.wait(2.0);
  EXPECT_NEAR(go.transform().localEulerAngles.y, 270, 1e-3);
}

TEST_F(Tweens, RotateToTurnsFromCurrentAngle) {
  go.transform().localEulerAngles.z = 10;
  tweens.rotateTo(go, Axis::Z, -2, 0.2f);
  h.frames(2);
  // Halfway from 10 to -2 is 4. The end is read back as -2, not wrapped to 358.
  EXPECT_NEAR(go.transform().localEulerAngles.z, 4, 1e-3);
  h.frames(2);
  EXPECT_NEAR(go.transform().localEulerAngles.z, -2, 1e-3);
}

TEST_F(Tweens, DestroyedTargetEndsWithoutCallback) {
  bool called = false;
  tweens.scale(go, {2, 2, 2}, 0.2f).setOnComplete([&] { called = true; });
  // One frame gets the tween under way, so the target goes in the middle of it.
  h.frames(1);
  go.destroy();
  h.frames(10);
  EXPECT_FALSE(called);
  // The tween itself has to be dropped too, not just its callback.
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, CompletionCallbackMayStartANewTween) {
  int completions = 0;
  tweens.moveLocalY(go, 10, 0.1f).setOnComplete([&] {
    ++completions;
    // This callback runs after the outer one has returned, so it may only refer to things that
    // live as long as the test.
    tweens.moveLocalY(go, 0, 0.1f).setOnComplete([&] { ++completions; });
  });
  h.frames(2);
  EXPECT_EQ(completions, 1);
  // The new tween has not moved the object yet: its first step comes with the next frame, and two
  // more frames finish it.
  EXPECT_NEAR(go.transform().localPosition.y, 10, 1e-3);
  h.frames(2);
  EXPECT_EQ(completions, 2);
  EXPECT_NEAR(go.transform().localPosition.y, 0, 1e-3);
}

TEST_F(Tweens, ZeroDurationSetsTheValueOnItsFirstStep) {
  bool done = false;
  // With no duration there is no fraction of time to ease over, so the end value and the
  // completion both come with the first frame.
  tweens.scale(go, {0, 0, 0}, 0).setOnComplete([&] { done = true; });
  h.frames(1);
  EXPECT_EQ(go.transform().localScale, (Vec3{0, 0, 0}));
  EXPECT_TRUE(done);
}

TEST_F(Tweens, CancelStopsWithoutCallbackAndAlphaFadesImage) {
  auto& image = go.addComponent<engine::Image>();
  bool called = false;
  tweens.alpha(go, 0, 0.2f).setOnComplete([&] { called = true; });
  h.frames(2);
  EXPECT_NEAR(image.color.a, 0.5f, 1e-3);
  EXPECT_TRUE(tweens.isTweening(go));
  tweens.cancel(go);
  // Enough frames for the cancelled tween to have finished. The alpha has to stay where it was,
  // neither going on to 0 nor jumping back to 1.
  h.frames(4);
  EXPECT_FALSE(called);
  EXPECT_NEAR(image.color.a, 0.5f, 1e-3);
}

TEST_F(Tweens, ValueTweenReportsEveryStep) {
  std::vector<float> seen;
  tweens.value(go, 0, 1, 0.2f, [&](float v) { seen.push_back(v); }).setEase(Ease::InQuad);
  h.frames(5);
  // Five frames but four values: one for each step and none after the end. The assertion also
  // guards the indexing below.
  ASSERT_EQ(seen.size(), 4u);
  // The second of four steps is t = 0.5, which InQuad turns into 0.25.
  EXPECT_NEAR(seen[1], 0.25f, 1e-4);
  EXPECT_FLOAT_EQ(seen.back(), 1);
}

// Counts calls through a pointer to a counter in the test, so the count can still be read after
// the component is gone. The pointer has to be set before Hide runs.
struct Popup : engine::Component {
  int* hides = nullptr;
  void Hide() { ++*hides; }
};

// Completion counts for each way a tween can end, with the callback bound to a
// component on a second object so the owner can go separately from the target.
TEST_F(Tweens, CompletionFiresOnceOnlyForATweenThatFinishes) {
  enum class End { Finishes, Cancelled, CancelledById, TargetDestroyed, OwnerDestroyed };
  struct Case {
    const char* name;
    End end;
    int expected;
  };
  const Case cases[] = {
      {"finishes", End::Finishes, 1},
      {"cancelled by target", End::Cancelled, 0},
      {"cancelled by id", End::CancelledById, 0},
      {"target destroyed", End::TargetDestroyed, 0},
      {"owner destroyed", End::OwnerDestroyed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& target = h.world().createObject("target");
    GameObject& ownerObject = h.world().createObject("owner");
    int hides = 0, unbound = 0;
    ownerObject.addComponent<Popup>().hides = &hides;
    const engine::TweenId id = tweens.scale(target, {2, 2, 2}, 0.2f)
                                   .setOnComplete(*ownerObject.getComponent<Popup>(), [](Popup& p) { p.Hide(); })
                                   .id();
    // A second, unbound completion on its own tween for the same target.
    tweens.moveLocalX(target, 5, 0.2f).setOnComplete([&] { ++unbound; });
    // One of four steps is done, so each way of ending meets a running tween.
    h.frames(1);
    switch (c.end) {
      case End::Finishes: break;
      case End::Cancelled: tweens.cancel(target); break;
      case End::CancelledById: tweens.cancel(id); break;
      case End::TargetDestroyed: target.destroy(); break;
      case End::OwnerDestroyed: ownerObject.destroy(); break;
    }
    h.frames(12);
    EXPECT_EQ(hides, c.expected);
    // Cancelling by target stops both of its tweens, cancelling by id only the scale. The unbound
    // callback has no owner, so destroying the owner leaves it alone.
    const bool targetStayed = c.end == End::Finishes || c.end == End::CancelledById ||
                              c.end == End::OwnerDestroyed;
    EXPECT_EQ(unbound, targetStayed ? 1 : 0);
    EXPECT_EQ(tweens.count(), 0u);
    // Destroys only what the case has left, so that no object is destroyed twice and the next case
    // starts with new ones.
    if (c.end != End::TargetDestroyed) target.destroy();
    if (c.end != End::OwnerDestroyed) ownerObject.destroy();
    h.frames(1);
  }
}

TEST_F(Tweens, CompletionCancelledByAnEarlierCompletionOfTheSameFrameStaysSilent) {
  GameObject& other = h.world().createObject("other");
  std::string calls;
  tweens.scale(go, {2, 2, 2}, 0.1f).setOnComplete([&] {
    calls += 'a';
    // Both tweens are due in this frame, and the other's completion has not run yet. Collecting
    // the callbacks first and then running them unchecked would give "ab".
    tweens.cancel(other);
  });
  tweens.scale(other, {2, 2, 2}, 0.1f).setOnComplete([&] { calls += 'b'; });
  h.frames(10);
  EXPECT_EQ(calls, "a");
}

TEST_F(Tweens, SettingTheCompletionAgainReplacesIt) {
  int hides = 0, unbound = 0;
  auto& popup = go.addComponent<Popup>();
  popup.hides = &hides;
  // The replacement also holds across the two forms: a callback bound to a component takes the
  // place of a plain one.
  tweens.scale(go, {2, 2, 2}, 0.1f).setOnComplete([&] { ++unbound; }).setOnComplete(popup, [](Popup& p) {
    p.Hide();
  });
  h.frames(10);
  EXPECT_EQ(unbound, 0);
  EXPECT_EQ(hides, 1);
}

}  // namespace
