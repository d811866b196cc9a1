// The write path's pipeline: a store write that fails refuses its batch and
// every batch checked on top of it, and the next batch is checked against what
// is durable, so a failed write never leaves an owner or a value behind.
#include "server/Database.h"

#include "server/Metrics.h"
#include "server/TokenHash.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>

using namespace pq::server;

namespace {

// A store that stages its writes like the SQLite one and can be told to hold
// its next write until released, then fail it.
class GatedStore final : public Store {
 public:
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool holdNext = false, holding = false, release = false, failHeld = false;
    int staged = 0;
  };
  explicit GatedStore(Gate& gate) : gate_(gate) {}

  Snapshot load() override { return {}; }
  std::vector<Change> begin() override { return {}; }
  void writeAt(const Change&, std::span<const Json* const>) override {}
  void commit(const Json&) override {}
  void rollback() noexcept override {}
  bool syncsLater() const override { return true; }
  bool stagesWrites() const override { return true; }
  std::unique_ptr<StagedBatch> stage(const FindNode&) override {
    std::lock_guard lock(gate_.mutex);
    ++gate_.staged;
    gate_.changed.notify_all();
    return std::make_unique<StagedBatch>();
  }
  void commitStaged(const std::vector<StagedBatch*>&) override {
    std::unique_lock lock(gate_.mutex);
    if (!gate_.holdNext) return;
    gate_.holdNext = false;
    gate_.holding = true;
    gate_.changed.notify_all();
    gate_.changed.wait(lock, [this] { return gate_.release; });
    gate_.holding = false;
    if (gate_.failHeld) throw StoreError("the disk is full");
  }

 private:
  Gate& gate_;
};

WriteRequest put(const std::string& name, const std::string& token, int score) {
  WriteRequest request;
  request.path = {"zan21", name};
  request.sets.push_back({{}, Json{{"id", "dev"}, {"username", name}, {"score", score}}});
  request.tokenHash = hashToken(token);
  return request;
}

TEST(DatabasePipeline, AFailedWriteRefusesEveryBatchCheckedOnItAndLeavesNothingBehind) {
  GatedStore::Gate gate;
  Metrics metrics;
  Database db(std::make_unique<GatedStore>(gate), std::make_shared<const Rules>(Rules::defaults()), metrics);
  db.start();
  const auto submit = [&db](WriteRequest request) {
    auto answer = std::make_shared<std::promise<WriteOutcome>>();
    auto future = answer->get_future();
    db.submit(std::move(request), [answer](const WriteOutcome& outcome) { answer->set_value(outcome); });
    return future;
  };
  const std::string ann = "token-of-ann-0123456789", bob = "token-of-bob-0123456789",
                    cy = "token-of-cy-01234567890";
  EXPECT_EQ(submit(put("ann", ann, 1)).get().status, 200);

  {
    std::lock_guard lock(gate.mutex);
    gate.holdNext = true;
    gate.failHeld = true;
  }
  // bob's first write is held in the store; bob's second is checked on top
  // of it (bob already owning his entry) while the first is being written.
  auto first = submit(put("bob", bob, 2));
  int stagedBefore = 0;
  {
    std::unique_lock lock(gate.mutex);
    gate.changed.wait(lock, [&] { return gate.holding; });
    stagedBefore = gate.staged;
  }
  auto second = submit(put("bob", bob, 3));
  {
    std::unique_lock lock(gate.mutex);
    gate.changed.wait(lock, [&] { return gate.staged > stagedBefore; });
    gate.release = true;
    gate.changed.notify_all();
  }
  EXPECT_EQ(first.get().status, 503);
  EXPECT_EQ(second.get().status, 503);

  // Nothing of bob's was durable: the name is free for another token, and
  // ann's entry is still hers.
  EXPECT_EQ(submit(put("bob", cy, 4)).get().status, 200);
  EXPECT_EQ(submit(put("bob", bob, 5)).get().status, 401);
  EXPECT_EQ(submit(put("ann", cy, 6)).get().status, 401);
  const Json tree = db.live().copy();
  EXPECT_EQ(tree["zan21"]["bob"]["score"], 4);
  EXPECT_EQ(tree["zan21"]["ann"]["score"], 1);
  db.stop();
}

}  // namespace
