// Answers handed to a network thread: every answer runs, in order, on the
// context's thread; a group holds them back until it ends and then wakes the
// context once for all of them.
#include "server/AnswerGroup.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <memory>
#include <thread>
#include <vector>

using namespace pq::server;

namespace {

TEST(AnswerGroup, AnswersWaitForTheGroupThenRunInOrderInOneHandlerPerMailbox) {
  boost::asio::io_context first, second;
  AnswerMailbox toFirst(first), toSecond(second);
  std::vector<int> ranFirst, ranSecond;
  {
    AnswerGroup outer;
    for (int i = 0; i < 3; ++i) toFirst.put([&, i] { ranFirst.push_back(i); });
    {
      AnswerGroup nested;  // ending a nested group posts nothing yet
      toSecond.put([&] { ranSecond.push_back(10); });
    }
    toFirst.put([&] { ranFirst.push_back(3); });
    EXPECT_EQ(first.poll(), 0u) << "posted before the group ended";
    EXPECT_EQ(second.poll(), 0u) << "posted when the nested group ended";
  }
  first.restart();  // a poll that found no work leaves the context stopped
  second.restart();
  EXPECT_EQ(first.poll(), 1u) << "one wake-up for the whole batch";
  EXPECT_EQ(second.poll(), 1u);
  EXPECT_EQ(ranFirst, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(ranSecond, (std::vector<int>{10}));

  // Outside a group an answer is posted at once; one put while a post is
  // still queued rides along with it.
  toFirst.put([&] { ranFirst.push_back(4); });
  toFirst.put([&] { ranFirst.push_back(5); });
  first.restart();
  EXPECT_EQ(first.poll(), 1u);
  EXPECT_EQ(ranFirst, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  toFirst.put([&] { ranFirst.push_back(6); });
  first.restart();
  EXPECT_EQ(first.poll(), 1u) << "a put after the mailbox ran posts again";
  EXPECT_EQ(ranFirst.back(), 6);
}

TEST(AnswerGroup, AGroupOnAnotherThreadHoldsOnlyItsOwnAnswers) {
  boost::asio::io_context context;
  AnswerMailbox mailbox(context);
  int ran = 0;
  AnswerGroup group;  // this thread's group: the other thread's put is posted at once
  std::thread([&] { mailbox.put([&] { ++ran; }); }).join();
  EXPECT_EQ(context.poll(), 1u);
  EXPECT_EQ(ran, 1);
}

TEST(AnswerGroup, ClearedAnswersAreDroppedNotRun) {
  boost::asio::io_context context;
  AnswerMailbox mailbox(context);
  auto owned = std::make_shared<int>(0);
  std::weak_ptr<int> watch = owned;
  {
    AnswerGroup group;
    mailbox.put([owned = std::move(owned)] { ++*owned; });
    mailbox.clear();
  }
  EXPECT_TRUE(watch.expired()) << "the dropped answer still holds what it captured";
  EXPECT_EQ(context.poll(), 0u);
}

}  // namespace
