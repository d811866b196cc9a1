// Stepwise routines: timed waits, frames, conditions, and their end with the owner.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "tests/harness/Harness.h"

namespace {

// Both routines leave their traces in plain fields, so a test can read from outside when a wait
// ended or how far a loop got. The -1 values mean that the wait has not ended yet.
struct Waiter : engine::Component {
  double resumedAt = -1;
  long resumedFrame = -1;
  int steps = 0;
  engine::Routine waitFor(double seconds) {
    co_await engine::seconds(seconds);
    resumedAt = world().time().time;
    resumedFrame = world().time().frameCount;
  }
  // Counts before it waits, so the count is one ahead of the frames run: 1 on starting, 4 after
  // three frames. The loop has no exit of its own and ends only when the routine is stopped.
  engine::Routine countFrames() {
    for (;;) {
      ++steps;
      co_await engine::nextFrame();
    }
  }
};

struct WaitCase {
  float dt;
  double wait;
  long expectedFrame;  // first frame whose clock reads at least the wait
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << "dt " << c.dt << ", wait " << c.wait; }

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeOnFirstFrameAtOrAfterTheWait) {
  const WaitCase c = GetParam();
  pqtest::Harness h({.fixedDeltaTime = c.dt});
  auto& w = h.world().createObject("w").addComponent<Waiter>();
  w.startRoutine(w.waitFor(c.wait));  // started at time 0, before the first frame
  // The three spare frames let a late resume still record its frame, so a failure shows by how
  // much it missed.
  h.frames(static_cast<int>(c.expectedFrame) + 3);
  EXPECT_EQ(w.resumedFrame, c.expectedFrame);
  // The small margin allows for rounding, since steps such as 0.1f are not exact in binary.
  EXPECT_GE(w.resumedAt + 1e-6, c.wait);
}

// With steps of 0.4 the clock reads 5.2 at frame 13 and 5.6 at frame 14, so a wait of 5.5 ends at
// 14. A wait of zero still gives up control and resumes on frame 1, not at once.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaits,
                         ::testing::Values(WaitCase{0.1f, 5.5, 55}, WaitCase{1.0f / 60, 5.5, 330},
                                           WaitCase{0.25f, 5.5, 22}, WaitCase{0.4f, 5.5, 14},
                                           WaitCase{0.1f, 0.0, 1}));

TEST(Routines, RunAtOnceUntilFirstWaitThenOncePerFrame) {
  pqtest::Harness h;
  auto& w = h.world().createObject("w").addComponent<Waiter>();
  w.startRoutine(w.countFrames());
  EXPECT_EQ(w.steps, 1);
  h.frames(3);
  EXPECT_EQ(w.steps, 4);
}

TEST(Routines, EndQuietlyWhenOwnerIsDeactivatedOrDestroyed) {
  pqtest::Harness h;
  auto& a = h.world().createObject("a").addComponent<Waiter>();
  auto& b = h.world().createObject("b").addComponent<Waiter>();
  a.startRoutine(a.countFrames());
  b.startRoutine(b.countFrames());
  h.frames(1);
  a.gameObject().setActive(false);
  b.gameObject().destroy();
  h.frames(3);
  // Both loops reached 2 in the single frame before the stop. Only a is read from here on, because
  // b goes with its destroyed object; the end of its routine shows in the final count of 0.
  EXPECT_EQ(a.steps, 2);
  a.gameObject().setActive(true);
  h.frames(2);
  EXPECT_EQ(a.steps, 2) << "a stopped routine does not come back with its object";
  EXPECT_EQ(h.world().routines().count(), 0u);
}

TEST(Routines, UntilWaitsForCondition) {
  pqtest::Harness h;
  bool ready = false;
  int after = 0;
  struct Owner : engine::Component {};
  auto& owner = h.world().createObject("o").addComponent<Owner>();
  // The references are parameters, not captures, because a coroutine keeps its parameters in its
  // own frame but not the captures of the lambda that made it.
  auto routine = [](bool& flag, int& out) -> engine::Routine {
    co_await engine::until([&flag] { return flag; });
    ++out;
  };
  owner.startRoutine(routine(ready, after));
  h.frames(3);
  EXPECT_EQ(after, 0);
  ready = true;
  h.frames(1);
  EXPECT_EQ(after, 1);
}

// A routine stopped in the middle of a wait releases what its wait holds, once:
// a condition capturing a shared value, and an asynchronous load.
TEST(Routines, StoppedWhileWaitingReleasesWhatTheWaitHolds) {
  pqtest::Harness h;
  h.world().scenes().registerScene(1, [](engine::World&) {});
  struct Owner : engine::Component {
    engine::Routine onCondition(std::shared_ptr<int> token) {
      // The token holds 1, so this stays false and the routine can leave its wait only by being
      // stopped.
      auto never = [token] { return *token < 0; };
      co_await engine::until(never);
    }
    engine::Routine onLoad() { co_await engine::until(world().scenes().loadSceneAsync(1)); }
  };
  auto token = std::make_shared<int>(1);
  engine::GameObject& object = h.world().createObject("o");
  auto& owner = object.addComponent<Owner>();
  owner.startRoutine(owner.onCondition(token));
  owner.startRoutine(owner.onLoad());
  h.frames(1);
  // The waiting routine holds copies of the token besides the test's own. The count must fall back
  // to exactly 1 once the routine is freed.
  EXPECT_GT(token.use_count(), 1);
  EXPECT_EQ(h.world().routines().count(), 2u);
  object.destroy();
  h.frames(2);  // stopped at the end of one frame, freed in the next one's routines
  EXPECT_EQ(h.world().routines().count(), 0u);
  EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
