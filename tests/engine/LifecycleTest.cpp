// Awake, start, update and destroy notifications, in order.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/harness/Harness.h"

namespace {

using engine::GameObject;

// Shared by the probes of a test, so that the order between different objects can be seen and not
// just the order within one.
struct Journal {
  std::vector<std::string> entries;
  void add(const std::string& s) { entries.push_back(s); }
};

class Probe : public engine::Component {
 public:
  // Takes the journal in the constructor because awake writes to it, and a field set after
  // addComponent could come too late.
  Probe(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}
  void awake() override { journal_->add(name_ + ".awake"); }
  void start() override { journal_->add(name_ + ".start"); }
  void update(float) override {
    ++updates;
    // Only the first update is written down, which keeps the expected lists short; the later ones
    // are just counted.
    if (updates == 1) journal_->add(name_ + ".update");
  }
  void onDestroy() override { journal_->add(name_ + ".destroy"); }
  int updates = 0;

 private:
  Journal* journal_;
  std::string name_;
};

TEST(Lifecycle, SceneAwakesAllBeforeAnyStartAndStartsBeforeFirstUpdate) {
  pqtest::Harness h;
  Journal j;
  h.world().scenes().registerScene(0, [&](engine::World& w) {
    w.createObject("a").addComponent<Probe>(j, "a");
    w.createObject("b").addComponent<Probe>(j, "b");
  });
  h.loadScene(0);
  // Loading the scene wakes both objects, but their start waits for a frame.
  EXPECT_EQ(j.entries, (std::vector<std::string>{"a.awake", "b.awake"}));
  h.frames(1);
  // The calls go phase by phase, not object by object: b starts before a gets its first update.
  EXPECT_EQ(j.entries,
            (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start", "a.update", "b.update"}));
}

TEST(Lifecycle, InactiveObjectsGetNoUpdatesAndAwakeOnFirstActivation) {
  pqtest::Harness h;
  Journal j;
  GameObject& parent = h.world().createObject("parent");
  parent.setActive(false);
  // The child is active itself, but its inactive parent holds back even its awake.
  auto& probe = parent.addChild("child").addComponent<Probe>(j, "child");
  h.frames(3);
  EXPECT_TRUE(j.entries.empty());
  parent.setActive(true);
  // Awake comes from within setActive, before another frame runs.
  EXPECT_EQ(j.entries, (std::vector<std::string>{"child.awake"}));
  h.frames(2);
  EXPECT_EQ(probe.updates, 2);
  parent.setActive(false);
  h.frames(2);
  EXPECT_EQ(probe.updates, 2);
}

TEST(Lifecycle, DestroyIsDeferredNotifiesOnceAndSurvivesDestroyFromOnDestroy) {
  pqtest::Harness h;
  Journal j;
  GameObject& a = h.world().createObject("a");
  auto& probeA = a.addComponent<Probe>(j, "a");
  GameObject& b = h.world().createObject("b");
  b.addComponent<Probe>(j, "b");
  // Asks for the end of another object while its own is being destroyed; the handle is checked
  // first, as that object may be gone already.
  struct Chain : engine::Component {
    engine::Handle<GameObject> next;
    void onDestroy() override {
      if (next) next->destroy();
    }
  };
  a.addComponent<Chain>().next = &b;
  // Gets awake, start and the first update out of the way, so probeA stands at 1 update and the
  // cleared journal holds only what follows.
  h.frames(1);
  j.entries.clear();
  a.destroy();
  a.destroy();
  EXPECT_TRUE(j.entries.empty());
  struct UpdateCounter : engine::Component {
    Probe* watched;
    // Starts at -1 so that a counter which never ran differs from one that saw 0 updates. It reads
    // the probe during the frame because the probe is gone afterwards.
    int seen = -1;
    void update(float) override { seen = watched->updates; }
  };
  auto& counter = h.world().createObject("counter").addComponent<UpdateCounter>();
  counter.watched = &probeA;
  h.frames(1);
  EXPECT_EQ(counter.seen, 1) << "an object marked for destruction gets no more updates";
  // Two calls to destroy give one notice, and b, marked only while a was going, still goes in the
  // same frame.
  EXPECT_EQ(j.entries, (std::vector<std::string>{"a.destroy", "b.destroy"}));
}

TEST(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
  pqtest::Harness h;
  Journal j;
  struct Spawner : engine::Component {
    Journal* journal;
    bool done = false;
    void update(float) override {
      // Without this a new object would be made in every frame, and the second frame would add
      // another awake.
      if (done) return;
      done = true;
      world().createObject("spawned").addComponent<Probe>(*journal, "spawned");
    }
  };
  h.world().createObject("spawner").addComponent<Spawner>().journal = &j;
  h.frames(1);
  // The new object wakes in the frame that made it, but gets start and update only in the next.
  EXPECT_EQ(j.entries, (std::vector<std::string>{"spawned.awake"}));
  h.frames(1);
  EXPECT_EQ(j.entries, (std::vector<std::string>{"spawned.awake", "spawned.start", "spawned.update"}));
}

}  // namespace
