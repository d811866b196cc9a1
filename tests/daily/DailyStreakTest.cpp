// The forgiving streak, case by case.
#include <gtest/gtest.h>

#include <vector>

#include "game/daily/DailyStreak.h"

namespace {

using namespace game::daily;

// Feeds short play histories to streakOn and compares the whole Streak it returns. A case gives
// its played days and its today as offsets from one base date, and the loop turns them into dates
// just before the call.
struct Case {
  const char* what;
  std::vector<long> played;  // days from 2027-03-01
  long today;
  Streak expected;
};

TEST(DailyStreak, Cases) {
  const Date base{2027, 3, 1};
  // Expected values are the current run, the best run and the freezes held. With days 0 to 6 and 8
  // played, the seventh day earns a freeze, missed day 7 spends it and day 8 adds one, hence {8,
  // 8, 0}.
  const std::vector<Case> cases = {
      {"nothing played", {}, 0, {0, 0, 0}},
      {"played each day, today done", {0, 1, 2, 3}, 3, {4, 4, 0}},
      {"played each day, today still to come", {0, 1, 2, 3}, 4, {4, 4, 0}},
      {"a missed day without a freeze ends it", {0, 1, 2}, 4, {0, 3, 0}},
      {"a missed day then play again starts anew", {0, 1, 2, 4}, 4, {1, 3, 0}},
      {"seven in a row earn a freeze", {0, 1, 2, 3, 4, 5, 6}, 6, {7, 7, 1}},
      {"a freeze covers a missed day", {0, 1, 2, 3, 4, 5, 6, 8}, 8, {8, 8, 0}},
      {"a freeze held keeps it alive over a missed day", {0, 1, 2, 3, 4, 5, 6}, 8, {7, 7, 1}},
      {"one freeze does not cover two missed days", {0, 1, 2, 3, 4, 5, 6, 9}, 9, {1, 7, 0}},
      {"at most two freezes held",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
       20,
       {21, 21, 2}},
      {"two freezes cover two missed days", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16}, 16, {15, 15, 0}},
      {"clock moved back before the last day played", {0, 1, 2, 3}, -5, {4, 4, 0}},
      {"a date earlier than the last one played adds a day", {0, 1, 2, 4, 3}, 4, {5, 5, 0}},
      {"same day twice counts once", {0, 1, 1, 2}, 2, {3, 3, 0}},
      {"trip west: today a day before the last played", {0, 1, 2}, 1, {3, 3, 0}},
      {"trip east: a day later than expected, then played", {0, 1, 2, 3}, 4, {4, 4, 0}},
      {"trip east then back home: the day played again", {0, 1, 2, 3, 3}, 3, {4, 4, 0}},
  };
  for (const Case& c : cases) {
    PlayedDates played;
    for (long d : c.played) played.insert(addDays(base, d));
    // Today can lie before the base: offset -5 is 2027-02-24.
    EXPECT_EQ(streakOn(played, addDays(base, c.today)), c.expected) << c.what;
  }
}

}  // namespace
