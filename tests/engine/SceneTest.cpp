// Scene loads: applied at the end of the frame, objects that outlive loads, the
// answer to unknown indexes, which of several requests wins, sceneChanged.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "tests/harness/Harness.h"

namespace {

using engine::GameObject;

// Scene 0 builds a menu and a keeper, scene 1 a game object. Only the keeper of the first build is
// marked to outlive loads, so a later return to scene 0 adds an ordinary keeper beside the
// persistent one. Tests attach components to that first keeper when these must survive the load
// they are watching.
class SceneLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    h.world().scenes().registerScene(0, [this](engine::World& w) {
      ++builds0;
      w.createObject("menu");
      GameObject& keeper = w.createObject("keeper");
      if (keepFirst && builds0 == 1) keeper.dontDestroyOnLoad();
    });
    h.world().scenes().registerScene(1, [](engine::World& w) { w.createObject("game"); });
  }
  pqtest::Harness h;
  int builds0 = 0;
  bool keepFirst = true;
};

TEST_F(SceneLoads, LoadIsAppliedAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  h.loadScene(0);
  ASSERT_NE(h.world().find("menu"), nullptr);
  // A handle follows this one object and turns false when it goes. A lookup by name could not tell
  // it from the second keeper built later.
  engine::Handle<GameObject> keeper(h.world().find("keeper"));
  h.world().scenes().loadScene(1);
  EXPECT_NE(h.world().find("menu"), nullptr) << "nothing changes before the frame ends";
  h.frames(1);
  EXPECT_EQ(h.world().find("menu"), nullptr);
  EXPECT_NE(h.world().find("game"), nullptr);
  EXPECT_TRUE(keeper) << "marked to outlive loads";
  EXPECT_EQ(h.world().scenes().activeSceneIndex(), 1);
  // Back to the menu: a second keeper is built; the first is still there.
  h.loadScene(0);
  EXPECT_TRUE(keeper);
  // The three are the persistent keeper, the new menu and the new keeper; the game object went
  // with scene 1.
  EXPECT_EQ(h.world().roots().size(), 3u);
}

TEST_F(SceneLoads, AsyncLoadReportsProgressAndFinishesOverLaterFrames) {
  h.loadScene(0);
  auto op = h.world().scenes().loadSceneAsync(1);
  std::vector<float> progress;
  // Progress is noted before each frame, so the list has one entry for each frame the load took,
  // and the final 1.0 is checked apart. The limit of five turns a load that never ends into a
  // failed assertion instead of an endless loop.
  for (int i = 0; i < 5 && !op->isDone(); ++i) {
    progress.push_back(op->progress());
    h.frames(1);
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_GE(progress.size(), 2u) << "an asynchronous load takes more than one frame";
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_NE(h.world().find("game"), nullptr);
}

TEST_F(SceneLoads, RoutineOfPersistentObjectWaitsForAsyncLoad) {
  h.loadScene(0);
  struct Loader : engine::Component {
    bool resumed = false;
    int sceneSeen = -1;
    engine::Routine run() {
      auto op = world().scenes().loadSceneAsync(1);
      co_await engine::until(op);
      resumed = true;
      sceneSeen = world().scenes().activeSceneIndex();
    }
  };
  // The owner has to be the persistent keeper: a routine ends with its owner, so one on the menu
  // would be stopped by the very load it waits for.
  auto& loader = h.world().find("keeper")->addComponent<Loader>();
  loader.startRoutine(loader.run());
  h.frames(10);
  EXPECT_TRUE(loader.resumed);
  EXPECT_EQ(loader.sceneSeen, 1);
}

TEST_F(SceneLoads, RoutineWaitingOnAnOvertakenLoadResumesAndSeesItCancelled) {
  h.loadScene(0);
  struct Loader : engine::Component {
    bool resumed = false, cancelled = false;
    engine::Routine run() {
      auto op = world().scenes().loadSceneAsync(1);
      // The wait has to end on cancellation as well as on completion, or the routine would hang
      // for good. Keeping the operation in a local lets the routine ask afterwards which of the
      // two it was.
      co_await engine::until(op);
      resumed = true;
      cancelled = op->isCancelled();
    }
  };
  auto& loader = h.world().find("keeper")->addComponent<Loader>();
  loader.startRoutine(loader.run());
  // Starting the routine ran it up to its first wait, so its request for scene 1 is already in.
  // This request is therefore the later one and overtakes it.
  h.world().scenes().loadScene(0);
  h.frames(2);
  EXPECT_TRUE(loader.resumed);
  EXPECT_TRUE(loader.cancelled);
  EXPECT_EQ(h.world().scenes().activeSceneIndex(), 0);
}

TEST_F(SceneLoads, UnknownIndexIsRefusedAndLeavesTheRequestsAsTheyWere) {
  h.loadScene(0);
  engine::SceneManager& scenes = h.world().scenes();
  EXPECT_TRUE(scenes.loadScene(1));
  EXPECT_FALSE(scenes.loadScene(7));
  // A refused asynchronous load gives back null, not an operation that has already failed, so a
  // caller with an uncertain index must check before using it.
  EXPECT_EQ(scenes.loadSceneAsync(-1), nullptr);
  EXPECT_EQ(h.log().count("no scene with build index 7"), 1);
  EXPECT_EQ(h.log().count("no scene with build index -1"), 1);
  h.frames(1);
  EXPECT_EQ(scenes.activeSceneIndex(), 1) << "the valid request still stands";
  // Taken after the valid load was applied, so any further rise could come only from the refused
  // request below.
  const int loads = scenes.loadCount();
  EXPECT_FALSE(scenes.loadScene(7));
  h.frames(3);
  EXPECT_EQ(scenes.loadCount(), loads) << "a refused request loads nothing";
}

// Two requests of one frame, in every combination of kinds, and an asynchronous
// load overtaken in the very frame it would complete.
TEST_F(SceneLoads, TheLaterRequestWinsAndAnOvertakenAsyncLoadIsCancelled) {
  enum class Kind { Sync, Async };
  struct Request {
    Kind kind;
    int index;
  };
  struct Case {
    const char* name;
    Request first, second;
    int framesBetween;  // frames run between the two requests
  };
  const Case cases[] = {
      {"sync then sync", {Kind::Sync, 0}, {Kind::Sync, 1}, 0},
      {"async then sync", {Kind::Async, 0}, {Kind::Sync, 1}, 0},
      {"sync then async", {Kind::Sync, 0}, {Kind::Async, 1}, 0},
      {"async then async", {Kind::Async, 0}, {Kind::Async, 1}, 0},
      {"sync in the frame the async load completes", {Kind::Async, 0}, {Kind::Sync, 1}, 2},
      {"async over an async load in progress", {Kind::Async, 0}, {Kind::Async, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own harness, so no scene, request or listener carries over from the case
    // before.
    pqtest::Harness fresh;
    engine::SceneManager& scenes = fresh.world().scenes();
    std::vector<int> built;
    for (int index : {0, 1, 2}) {
      scenes.registerScene(index, [index, &built](engine::World&) { built.push_back(index); });
    }
    // Starting from scene 2, which no case requests, makes either request a real change. Its build
    // is cleared from the list, and the listener is connected only afterwards, so both lists hold
    // just what the two requests cause.
    fresh.loadScene(2);
    built.clear();
    std::vector<int> announced;
    scenes.sceneChanged.connect([&](int index) { announced.push_back(index); });
    auto request = [&](const Request& r) -> std::shared_ptr<engine::AsyncOperation> {
      if (r.kind == Kind::Async) return scenes.loadSceneAsync(r.index);
      EXPECT_TRUE(scenes.loadScene(r.index));
      return nullptr;
    };
    auto firstOp = request(c.first);
    fresh.frames(c.framesBetween);
    // Even after two frames the first asynchronous load has built nothing, so the second request
    // still comes in time to overtake it.
    EXPECT_TRUE(built.empty());
    auto secondOp = request(c.second);
    // Ten frames are enough for an asynchronous load to finish, and would also bring to light a
    // late build by the overtaken request.
    fresh.frames(10);
    EXPECT_EQ(built, (std::vector<int>{c.second.index})) << "only the later request builds its scene";
    EXPECT_EQ(announced, built);
    EXPECT_EQ(scenes.activeSceneIndex(), c.second.index);
    if (firstOp) {
      EXPECT_TRUE(firstOp->isCancelled());
      // A cancelled load never counts as done, so code that polls must look at isCancelled() too.
      EXPECT_FALSE(firstOp->isDone());
      EXPECT_LT(firstOp->progress(), 1.0f);
    }
    if (secondOp) {
      EXPECT_TRUE(secondOp->isDone());
      EXPECT_FALSE(secondOp->isCancelled());
    }
  }
}

TEST_F(SceneLoads, SceneChangedFiresAfterTheNewSceneIsBuiltAndAwake) {
  struct Probe : engine::Component {
    std::vector<std::string>* log = nullptr;
    void awake() override { log->push_back("awake"); }
  };
  std::vector<std::string> events;
  h.world().scenes().registerScene(3, [&](engine::World& w) {
    events.push_back("built");
    // The log is set only after addComponent() returns, and awake() writes through it. This works
    // because awake() runs once the builder has finished, which the expected order of "built"
    // before "awake" also checks.
    w.createObject("probe").addComponent<Probe>().log = &events;
  });
  // One listener bound to a persistent object, one bound to an object of the old
  // scene (dropped with it), one unbound.
  h.loadScene(0);
  GameObject& keeper = *h.world().find("keeper");
  GameObject& menu = *h.world().find("menu");
  auto& scenes = h.world().scenes();
  // Looking up the probe from inside the listener shows that the new scene's objects can already
  // be found when the signal fires.
  scenes.sceneChanged.connect(keeper, [&](int index) {
    events.push_back("keeper " + std::to_string(index) + " " + (h.world().find("probe") ? "sees" : "misses"));
  });
  scenes.sceneChanged.connect(menu, [&](int) { events.push_back("menu"); });
  scenes.sceneChanged.connect([&](int index) { events.push_back("service " + std::to_string(index)); });
  ASSERT_TRUE(scenes.loadScene(3));
  h.frames(1);
  // No "menu" entry appears, because that listener's owner went with scene 0 before the signal
  // fired. The other two are called in the order they were connected.
  EXPECT_EQ(events, (std::vector<std::string>{"built", "awake", "keeper 3 sees", "service 3"}));
}

}  // namespace
