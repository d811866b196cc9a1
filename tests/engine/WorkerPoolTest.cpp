// The engine's worker pool: every part runs once, parts really run side by side,
// concurrent callers take turns, and idle workers sleep instead of spinning
// unless a burst keeps them awake.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/platform/WorkerPool.h"

namespace {

// Waits (without a deadline that a test depends on) until every worker sleeps.
bool allAsleep(const engine::WorkerPool& pool) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (pool.sleepingWorkers() != pool.threads() - 1) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(WorkerPool, EveryPartRunsOnceWhateverTheCount) {
  engine::WorkerPool pool(4);
  for (std::size_t count : {0u, 1u, 2u, 3u, 4u, 5u, 64u, 1000u}) {
    std::vector<std::atomic<int>> runs(count);
    pool.run(count, [&](std::size_t i) { runs[i].fetch_add(1); });
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << i << " of " << count;
  }
}

TEST(WorkerPool, PartsRunOnEveryThreadAtOnce) {
  // Each part waits until all four have started: the run ends only if four
  // threads (the caller and three workers) hold a part at the same time.
  engine::WorkerPool pool(4);
  ASSERT_EQ(pool.threads(), 4u);
  std::latch started(4);
  std::mutex mutex;
  std::set<std::thread::id> threads;
  pool.run(4, [&](std::size_t) {
    {
      std::lock_guard lock(mutex);
      threads.insert(std::this_thread::get_id());
    }
    started.arrive_and_wait();
  });
  EXPECT_EQ(threads.size(), 4u);
  EXPECT_TRUE(threads.contains(std::this_thread::get_id()));
}

TEST(WorkerPool, APoolOfOneRunsOnTheCaller) {
  engine::WorkerPool pool(1);
  EXPECT_EQ(pool.threads(), 1u);
  std::set<std::thread::id> threads;
  pool.run(10, [&](std::size_t) { threads.insert(std::this_thread::get_id()); });
  EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
  const engine::WorkerPool::Burst burst(pool);  // nothing to wake
}

TEST(WorkerPool, CallersFromSeveralThreadsTakeTurns) {
  engine::WorkerPool pool(3);
  constexpr std::size_t kParts = 200;
  std::vector<std::atomic<int>> runs(kParts * 4);
  std::vector<std::thread> callers;
  for (std::size_t caller = 0; caller < 4; ++caller) {
    callers.emplace_back([&, caller] {
      for (int round = 0; round < 20; ++round) {
        pool.run(kParts, [&](std::size_t i) { runs[caller * kParts + i].fetch_add(1); });
      }
    });
  }
  for (std::thread& t : callers) t.join();
  for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 20) << i;
}

TEST(WorkerPool, IdleWorkersSleepAndOnlyABurstKeepsThemWatching) {
  engine::WorkerPool pool(4);
  // Runs without a burst: a worker out of parts goes straight to sleep.
  for (int round = 0; round < 50; ++round) {
    pool.run(16, [](std::size_t) {});
  }
  EXPECT_TRUE(allAsleep(pool));
  EXPECT_EQ(pool.watchPeriods(), 0u);

  {
    const engine::WorkerPool::Burst burst(pool);
    pool.run(16, [](std::size_t) {});
    pool.run(16, [](std::size_t) {});
  }
  // Once the burst is over nobody watches any more, however soon it ended.
  EXPECT_TRUE(allAsleep(pool));
  const std::uint64_t afterBurst = pool.watchPeriods();
  pool.run(16, [](std::size_t) {});
  EXPECT_TRUE(allAsleep(pool));
  EXPECT_EQ(pool.watchPeriods(), afterBurst);
}

TEST(WorkerPool, WorkersThatSleepWakeForTheNextRun) {
  engine::WorkerPool pool(3);
  pool.run(3, [](std::size_t) {});
  ASSERT_TRUE(allAsleep(pool));
  std::latch started(3);
  pool.run(3, [&](std::size_t) { started.arrive_and_wait(); });
  SUCCEED();  // the run above needs both sleeping workers
}

}  // namespace
