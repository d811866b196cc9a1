// The statistics worked out from a kept history: totals and win rates, the
// elements uncovered at right guesses only (today's marked), the best run,
// and a calendar of Monday-first weeks ending with today's.
#include <gtest/gtest.h>

#include "game/daily/DailyStats.h"

namespace {

using namespace game::daily;

constexpr Date kToday{2026, 12, 26};  // a Saturday

StoredDaily history() {
  StoredDaily s;
  struct Day {
    Date date;
    Mode mode;
    bool won;
    int figure;
  } days[] = {
      {{2026, 12, 1}, Mode::Guess, true, 4},        {{2026, 12, 2}, Mode::Guess, false, 9},
      {{2026, 12, 2}, Mode::HigherLower, false, 3}, {{2026, 12, 20}, Mode::Guess, true, 4},
      {{2026, 12, 21}, Mode::HigherLower, true, 8}, {{2026, 12, 25}, Mode::Quiz, true, 1},
      {{2026, 12, 26}, Mode::Guess, true, 2},
  };
  for (const Day& d : days) {
    s.history.record(d.date, d.mode, d.won);
    s.keep(d.date, d.mode, "text", d.figure);
  }
  return s;
}

TEST(DailyStats, TotalsRatesAndTheBestRun) {
  const DailyStats s = statsOf(history(), kToday);
  EXPECT_EQ(s.modes[0].played, 4);
  EXPECT_EQ(s.modes[0].won, 3);
  EXPECT_EQ(s.modes[0].winRate(), 75);
  EXPECT_EQ(s.modes[1].winRate(), 50);
  EXPECT_EQ(s.all.played, 7);
  EXPECT_EQ(s.all.won, 5);
  EXPECT_EQ(s.all.winRate(), 71);
  EXPECT_EQ(ModeFigures{}.winRate(), 0) << "nothing played";
  EXPECT_EQ(s.bestRun, 8);
  EXPECT_EQ(s.streak.current, 2);  // the 25th and the 26th
  EXPECT_EQ(s.streak.best, 2);
}

TEST(DailyStats, TheChartCountsRightGuessesOnlyAndMarksToday) {
  const DailyStats s = statsOf(history(), kToday);
  std::array<int, 13> expected{};
  expected[4] = 2;  // the 1st and the 20th; the lost guess of the 2nd (9) is not counted
  expected[2] = 1;
  EXPECT_EQ(s.uncoveredAtWin, expected);
  EXPECT_EQ(s.todayUncovered, 2);
  EXPECT_EQ(statsOf(history(), {2026, 12, 27}).todayUncovered, std::nullopt) << "no guess yet on the 27th";
}

TEST(DailyStats, TheCalendarIsMondayFirstWeeksEndingWithTodaysWeek) {
  EXPECT_EQ(weekday({1970, 1, 1}), 3);    // a Thursday
  EXPECT_EQ(weekday({2026, 12, 28}), 0);  // a Monday
  EXPECT_EQ(weekday(kToday), 5);
  const DailyStats s = statsOf(history(), kToday);
  ASSERT_EQ(s.calendar.size(), static_cast<std::size_t>(7 * kCalendarWeeks));
  EXPECT_EQ(s.calendar.front().date, (Date{2026, 11, 23}));
  EXPECT_EQ(s.calendar.back().date, (Date{2026, 12, 27}));
  struct Cell {
    Date date;
    Outcome outcome;
    bool today, future;
  } cells[] = {
      {{2026, 12, 1}, Outcome::Won, false, false},  {{2026, 12, 2}, Outcome::Played, false, false},
      {{2026, 12, 3}, Outcome::None, false, false}, {{2026, 12, 26}, Outcome::Won, true, false},
      {{2026, 12, 27}, Outcome::None, false, true},
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(formatDate(c.date));
    const auto found =
        std::find_if(s.calendar.begin(), s.calendar.end(), [&](const CalendarDay& d) { return d.date == c.date; });
    ASSERT_NE(found, s.calendar.end());
    EXPECT_EQ(found->outcome, c.outcome);
    EXPECT_EQ(found->today, c.today);
    EXPECT_EQ(found->future, c.future);
  }
}

}  // namespace
