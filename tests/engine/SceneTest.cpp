// Scene loads: applied at the end of the frame, objects that outlive loads.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "tests/harness/Harness.h"

namespace {

using engine::GameObject;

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
  EXPECT_EQ(h.world().roots().size(), 3u);
}

TEST_F(SceneLoads, AsyncLoadReportsProgressAndFinishesOverLaterFrames) {
  h.loadScene(0);
  auto op = h.world().scenes().loadSceneAsync(1);
  std::vector<float> progress;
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
  auto& loader = h.world().find("keeper")->addComponent<Loader>();
  loader.startRoutine(loader.run());
  h.frames(10);
  EXPECT_TRUE(loader.resumed);
  EXPECT_EQ(loader.sceneSeen, 1);
}

}  // namespace
