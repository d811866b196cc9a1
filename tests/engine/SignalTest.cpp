// Signals: listeners end with their owner, follow copies of their owner, and
// survive changes to the listener list made while an emit runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "tests/harness/Harness.h"

namespace {

TEST(Signals, ListenersOfDestroyedOwnersAreDroppedWithoutACall) {
  pqtest::Harness h;
  engine::Signal<int> scored;
  engine::GameObject& keeper = h.world().createObject("keeper");
  engine::GameObject& leaver = h.world().createObject("leaver");
  std::vector<std::string> calls;
  scored.connect(keeper, [&](int v) { calls.push_back("keeper " + std::to_string(v)); });
  engine::Connection gone = scored.connect(leaver, [&](int v) { calls.push_back("leaver " + std::to_string(v)); });
  scored.emit(1);
  leaver.destroy();
  h.frames(1);
  EXPECT_FALSE(gone.connected());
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

struct Tally : engine::Component {
  std::vector<int> seen;
};

TEST(Signals, OwnerParameterListenerIsCalledWithItsOwner) {
  pqtest::Harness h;
  auto& tally = h.world().createObject("tally").addComponent<Tally>();
  engine::Signal<int> scored;
  scored.connect(tally, [](Tally& t, int goals) { t.seen.push_back(goals); });
  scored.emit(3);
  scored.emit(5);
  EXPECT_EQ(tally.seen, (std::vector<int>{3, 5}));
}

TEST(Signals, DisconnectingOneConnectionLeavesTheOthers) {
  pqtest::Harness h;
  engine::GameObject& owner = h.world().createObject("owner");
  engine::Signal<> ping;
  std::string calls;
  engine::Connection a = ping.connect(owner, [&] { calls += 'a'; });
  engine::Connection b = ping.connect(owner, [&] { calls += 'b'; });
  engine::Connection c = ping.connect([&] { calls += 'c'; });
  engine::Connection copyOfB = b;  // a copy of the token names the same listener
  copyOfB.disconnect();
  ping.emit();
  EXPECT_EQ(calls, "ac");
  EXPECT_TRUE(a.connected());
  EXPECT_FALSE(b.connected());
  EXPECT_TRUE(c.connected());
  EXPECT_EQ(ping.size(), 2u);
  {
    engine::Connection dropped = ping.connect([&] { calls += 'd'; });
  }  // destroying the token does not disconnect
  ping.emit();
  EXPECT_EQ(calls, "acacd");
  ping.disconnect(owner);  // every listener bound to the owner, none unbound
  ping.emit();
  EXPECT_EQ(calls, "acacdcd");
  ping.disconnectAll();
  ping.emit();
  EXPECT_EQ(calls, "acacdcd");
  EXPECT_EQ(ping.size(), 0u);
  EXPECT_FALSE(c.connected());
}

TEST(Signals, UnboundListenerOutlivesEveryObject) {
  engine::Signal<int> sceneChanged;
  int last = -1;
  engine::Connection c;
  {
    pqtest::Harness h;
    c = sceneChanged.connect([&](int index) { last = index; });
  }
  sceneChanged.emit(4);
  EXPECT_EQ(last, 4);
  EXPECT_TRUE(c.connected());
}

TEST(Signals, ChangesDuringEmitApplyInOrder) {
  pqtest::Harness h;
  engine::GameObject& owner = h.world().createObject("owner");
  engine::Signal<> ping;
  std::string calls;
  engine::Connection self, later;
  // The first listener disconnects itself and the third; the second re-emits once.
  self = ping.connect(owner, [&] {
    calls += '1';
    self.disconnect();
    later.disconnect();
  });
  int depth = 0;
  ping.connect(owner, [&] {
    calls += '2';
    if (depth++ == 0) ping.emit();
  });
  later = ping.connect(owner, [&] { calls += '3'; });
  ping.connect(owner, [&] { calls += '4'; });
  ping.emit();
  // Outer: 1, 2, inner emit (2 only re-enters once, 1 and 3 are gone): 2, 4; outer resumes: 4.
  EXPECT_EQ(calls, "12244");
  EXPECT_FALSE(self.connected());
  EXPECT_EQ(ping.size(), 2u);
  calls.clear();
  ping.emit();
  EXPECT_EQ(calls, "24");
}

TEST(Signals, ListenerThatDestroysItsOwnSignalHolderStillEndsTheEmit) {
  // Destruction waits for the end of the frame, so a click handler may destroy
  // its own button: the emit completes and later clicks find no button.
  pqtest::Harness h;
  engine::GameObject& object = h.world().createObject("button");
  auto& button = object.addComponent<engine::Button>();
  int calls = 0;
  button.onClick.connect(object, [&](engine::GameObject& o) {
    ++calls;
    o.destroy();
  });
  button.onClick.connect(object, [&] { ++calls; });
  button.click();
  EXPECT_EQ(calls, 2);
  h.frames(1);
  EXPECT_EQ(h.world().find("button"), nullptr);
}

// A prefab: a tally at the root and a button under it whose click counts on the tally.
struct Prefab {
  engine::GameObject& root;
  Tally& tally;
  engine::Button& button;
};

Prefab makePrefab(engine::World& world) {
  engine::GameObject& root = world.createObject("prefab");
  auto& tally = root.addComponent<Tally>();
  auto& button = root.addChild("button").addComponent<engine::Button>();
  button.onClick.connect(tally, [](Tally& t) { t.seen.push_back(1); });
  return {root, tally, button};
}

TEST(Signals, CopiedButtonCallsItsCopy) {
  pqtest::Harness h;
  Prefab original = makePrefab(h.world());
  // A listener owned outside the prefab stays with its owner in the copy.
  auto& screen = h.world().createObject("screen").addComponent<Tally>();
  original.button.onClick.connect(screen, [](Tally& t) { t.seen.push_back(2); });

  engine::GameObject& copy = h.world().instantiate(original.root);
  auto* copyTally = copy.getComponent<Tally>();
  auto* copyButton = copy.find("button")->getComponent<engine::Button>();
  ASSERT_TRUE(copyTally && copyButton);
  copyButton->click();
  EXPECT_EQ(copyTally->seen, (std::vector<int>{1}));
  EXPECT_TRUE(original.tally.seen.empty());
  EXPECT_EQ(screen.seen, (std::vector<int>{2}));

  original.button.click();
  EXPECT_EQ(original.tally.seen, (std::vector<int>{1}));
  EXPECT_EQ(copyTally->seen, (std::vector<int>{1}));

  // The copy's listeners are its own: the original going takes none of them.
  original.root.destroy();
  h.frames(1);
  copyButton->click();
  EXPECT_EQ(copyTally->seen, (std::vector<int>{1, 1}));
  EXPECT_EQ(screen.seen, (std::vector<int>{2, 2, 2}));
}

TEST(Signals, CopiedSliderAndFieldReportToTheirCopies) {
  pqtest::Harness h;
  engine::GameObject& root = h.world().createObject("form");
  auto& tally = root.addComponent<Tally>();
  auto& slider = root.addChild("slider").addComponent<engine::Slider>();
  slider.maxValue = 10;
  slider.onValueChanged.connect(tally, [](Tally& t, float v) { t.seen.push_back(static_cast<int>(v)); });
  auto& field = root.addChild("field").addComponent<engine::InputField>();
  field.onValueChanged.connect(tally, [](Tally& t, const std::string& s) {
    t.seen.push_back(static_cast<int>(s.size()));
  });

  engine::GameObject& copy = h.world().instantiate(root);
  copy.find("slider")->getComponent<engine::Slider>()->setValue(7);
  copy.find("field")->getComponent<engine::InputField>()->setText("abc");
  EXPECT_EQ(copy.getComponent<Tally>()->seen, (std::vector<int>{7, 3}));
  EXPECT_TRUE(tally.seen.empty());
}

}  // namespace
