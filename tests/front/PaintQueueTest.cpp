// The painting threads: every piece of work asked is done once, its result in its future.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <vector>

#include "front/sdl/sprites/PaintQueue.h"

namespace {

TEST(PaintQueue, EveryPieceOfWorkIsDoneOnceIntoItsFuture) {
  front::PaintQueue queue(2);
  std::atomic<int> runs = 0;
  std::vector<std::future<int>> results;
  for (int i = 0; i < 50; ++i)
    results.push_back(queue.submit([i, &runs] {
      ++runs;
      return i * i;
    }));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)].get(), i * i);
  EXPECT_EQ(runs.load(), 50);
}

}  // namespace
