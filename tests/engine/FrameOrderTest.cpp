// The order of one frame, phase by phase, as docs/engine.md states it: every
// phase leaves a mark in one log during a single frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "tests/harness/Harness.h"

namespace {

using Marks = std::vector<std::string>;

// Marks start and update; in its update it asks for the doomed object to go
// and for the next scene.
struct Driver : engine::Component {
  // Set after addComponent returns, which is early enough because start waits for the first frame.
  Marks* marks = nullptr;
  engine::Handle<engine::GameObject> doomed;
  void start() override { marks->push_back("start"); }
  void update(float) override {
    marks->push_back("update");
    // Both this and the scene change are only requests: their marks must come after the routine,
    // tween and layout marks of the same frame.
    doomed->destroy();
    ASSERT_TRUE(world().scenes().loadScene(1));
  }
  // Leaves no mark before its wait, so starting it ahead of the frame keeps the log empty.
  engine::Routine waitOneFrame() {
    co_await engine::nextFrame();
    marks->push_back("routine");
  }
};

struct Doomed : engine::Component {
  Marks* marks = nullptr;
  void onDestroy() override { marks->push_back("destroy"); }
};

// Overrides only the horizontal step, so that one layout pass leaves a single mark.
struct MarkingLayout : engine::LayoutGroup {
  Marks* marks = nullptr;
  void setLayoutHorizontal() override { marks->push_back("layout"); }
};

// Its marks pointer is set after addComponent, so awake has to wait until the function that builds
// the scene has returned. An awake inside addComponent would find a null pointer.
struct NewScene : engine::Component {
  Marks* marks = nullptr;
  void awake() override { marks->push_back("new scene awake"); }
};

TEST(FrameOrder, EveryPhaseRunsInTheDocumentedOrder) {
  pqtest::Harness h;
  engine::World& world = h.world();
  Marks marks;
  world.scenes().registerScene(1, [&](engine::World& w) {
    marks.push_back("scene built");
    w.createObject("next").addComponent<NewScene>().marks = &marks;
  });

  engine::GameObject& keeper = world.createObject("keeper");
  // The driver, the tween and the sceneChanged connection all hang on keeper, so it has to outlive
  // the change of scene to leave the last mark.
  keeper.dontDestroyOnLoad();
  keeper.addComponent<engine::RectTransform>().setStretch();
  keeper.addComponent<MarkingLayout>().marks = &marks;

  engine::GameObject& button = keeper.addChild("button");
  // Centred, so that the press at {0, 0} below lands on it.
  button.addComponent<engine::RectTransform>().setCentered({100, 100}, {0, 0});
  button.addComponent<engine::Image>().raycastTarget = true;
  button.addComponent<engine::Button>().onClick.connect(keeper, [&] { marks.push_back("input"); });

  engine::GameObject& doomed = world.createObject("doomed");
  doomed.addComponent<Doomed>().marks = &marks;

  auto& driver = keeper.addComponent<Driver>();
  driver.marks = &marks;
  driver.doomed = &doomed;
  driver.startRoutine(driver.waitOneFrame());

  // Runs from 0 to 1 in no time, so it gives its one value and completes within the same frame.
  world.tweens().value(keeper, 0, 1, 0, [&](float) { marks.push_back("tween value"); }).setOnComplete(keeper, [&] {
    marks.push_back("tween complete");
  });
  world.scenes().sceneChanged.connect(keeper, [&](int index) {
    marks.push_back("sceneChanged " + std::to_string(index));
  });
  world.events().pointerDown({0, 0});
  world.events().pointerUp({0, 0});
  // Queued after the pointer calls, yet its mark comes first: the phase decides the order, not the
  // order of the calls.
  world.post([&] { marks.push_back("posted"); });

  ASSERT_TRUE(marks.empty()) << "nothing runs before the frame";
  h.frames(1);
  // The whole list is compared, so a phase that runs twice or not at all fails as well as one out
  // of order.
  EXPECT_EQ(marks, (Marks{"posted", "input", "start", "update", "routine", "tween value", "tween complete",
                          "layout", "destroy", "scene built", "new scene awake", "sceneChanged 1"}));
}

}  // namespace
