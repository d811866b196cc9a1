// Subscriptions end with their owner.
#include <gtest/gtest.h>

#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "tests/harness/Harness.h"

namespace {

TEST(Signals, ListenersOfDestroyedOwnersAreDroppedWithoutACall) {
  pqtest::Harness h;
  engine::Signal<int> scored;
  engine::GameObject& keeper = h.world().createObject("keeper");
  engine::GameObject& leaver = h.world().createObject("leaver");
  std::vector<std::string> calls;
  scored.connect(keeper, [&](int v) { calls.push_back("keeper " + std::to_string(v)); });
  scored.connect(leaver, [&](int v) { calls.push_back("leaver " + std::to_string(v)); });
  scored.emit(1);
  leaver.destroy();
  h.frames(1);
  scored.emit(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"keeper 1", "leaver 1", "keeper 2"}));
  EXPECT_EQ(scored.size(), 1u);
}

TEST(Signals, ListenerConnectedDuringEmitWaitsForTheNextOne) {
  pqtest::Harness h;
  engine::Signal<> ping;
  engine::GameObject& owner = h.world().createObject("owner");
  int late = 0;
  ping.connect(owner, [&] { ping.connect(owner, [&] { ++late; }); });
  ping.emit();
  EXPECT_EQ(late, 0);
  ping.emit();
  EXPECT_EQ(late, 1);
}

}  // namespace
