// Handle::get checks, where assertions are on, that the object is of the
// handle's type and that it is read on the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "tests/harness/Harness.h"

namespace {

TEST(HandleChecks, HandlesOfTheRightTypeReadOnTheMainThread) {
  pqtest::Harness h;
  engine::GameObject& object = h.world().createObject("o");
  auto& button = object.addComponent<engine::Button>();
  engine::Handle<engine::Button> exact(&button);
  engine::Handle<engine::Component> base(exact);
  EXPECT_EQ(exact.get(), &button);
  EXPECT_EQ(base.get(), &button);
  object.destroy();
  h.frames(1);
  EXPECT_EQ(exact.get(), nullptr);
}

TEST(HandleChecks, MainThreadIsTheOneThatBuiltTheLatestWorld) {
  engine::Button* seen = nullptr;
  bool same = false;
  std::thread([&] {
    engine::World world;  // this thread's world: handles are read here now
    auto& button = world.createObject("o").addComponent<engine::Button>();
    engine::Handle<engine::Button> handle(&button);
    seen = handle.get();
    same = seen == &button;
  }).join();
  EXPECT_TRUE(same);
  pqtest::Harness h;  // and back to this thread
  engine::GameObject& object = h.world().createObject("o");
  EXPECT_EQ(engine::Handle<engine::GameObject>(&object).get(), &object);
}

#ifdef NDEBUG
TEST(HandleChecks, NeedAssertions) { GTEST_SKIP() << "the checks are compiled out with NDEBUG"; }
#else
class HandleCheckDeath : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(HandleCheckDeath, HandleToAnObjectOfAnotherTypeAsserts) {
  pqtest::Harness h;
  engine::GameObject& object = h.world().createObject("o");
  object.addComponent<engine::Image>();
  auto& button = object.addComponent<engine::Button>();
  // A handle re-pointed by id at the wrong object, as a faulty remap would do.
  auto wrong = engine::Handle<engine::Image>::fromId(button.objectId());
  EXPECT_DEATH(wrong.get(), "another type");
}

TEST_F(HandleCheckDeath, HandleReadOnAnotherThreadAsserts) {
  pqtest::Harness h;
  engine::GameObject& object = h.world().createObject("o");
  engine::Handle<engine::GameObject> handle(&object);
  EXPECT_DEATH(std::thread([&] { (void)handle.get(); }).join(), "off the main thread");
}
#endif

}  // namespace
