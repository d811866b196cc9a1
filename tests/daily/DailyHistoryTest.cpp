// The daily history: one counted result per game and day, statistics, and a
// JSON form that comes back whole and refuses what is not a history.
#include <gtest/gtest.h>

#include "game/daily/DailyHistory.h"

namespace {

using namespace game::daily;

// Exercises DailyHistory in memory: record returns whether a result counted, and the first one for
// a game on a date stands. Here the win of 2 January survives the later loss, giving two guess
// games played and one won, while three counted results fall on only two dates. The other tests
// turn a history into JSON and back, and check which texts fromJson refuses and which it merely
// reads past.
TEST(DailyHistory, KeepsTheFirstResultOfADayAndCounts) {
  DailyHistory history;
  EXPECT_TRUE(history.record(Date{2027, 1, 2}, Mode::Guess, true));
  EXPECT_FALSE(history.record(Date{2027, 1, 2}, Mode::Guess, false));
  EXPECT_TRUE(history.record(Date{2027, 1, 2}, Mode::Quiz, false));
  EXPECT_TRUE(history.record(Date{2027, 1, 4}, Mode::Guess, false));
  EXPECT_EQ(history.day(Date{2027, 1, 2})->of(Mode::Guess), Outcome::Won);
  EXPECT_EQ(history.gamesPlayed(Mode::Guess), 2);
  EXPECT_EQ(history.gamesWon(Mode::Guess), 1);
  EXPECT_EQ(history.gamesPlayed(Mode::HigherLower), 0);
  EXPECT_EQ(history.played().size(), 2u);
}

TEST(DailyHistory, JsonComesBackWhole) {
  DailyHistory history;
  history.record(Date{2027, 1, 2}, Mode::Guess, true);
  history.record(Date{2027, 1, 2}, Mode::HigherLower, false);
  // Recorded last but dated first: the expected text lists days by date, not by order of
  // recording. A loss is written as "played", and a game without a result is left out.
  history.record(Date{2026, 12, 31}, Mode::Quiz, true);
  const std::string json = history.toJson();
  EXPECT_EQ(
      json,
      R"({"version":1,"days":{"2026-12-31":{"quiz":"won"},"2027-01-02":{"guess":"won","higherlower":"played"}}})");
  const DailyHistory::Parsed back = DailyHistory::fromJson(json);
  ASSERT_TRUE(back.history) << back.error;
  EXPECT_EQ(*back.history, history);
}

TEST(DailyHistory, RefusesWhatIsNotAHistory) {
  // Besides text that is not an object, these lack a version, carry version 2, name 30 February,
  // use the unknown outcome "lost", or give a number where a day's object belongs.
  for (const char* text : {"", "[]", "{\"days\":{}}", "{\"version\":2,\"days\":{}}",
                           "{\"version\":1,\"days\":{\"2027-02-30\":{\"guess\":\"won\"}}}",
                           "{\"version\":1,\"days\":{\"2027-01-02\":{\"guess\":\"lost\"}}}",
                           "{\"version\":1,\"days\":{\"2027-01-02\":3}}"}) {
    const DailyHistory::Parsed parsed = DailyHistory::fromJson(text);
    EXPECT_FALSE(parsed.history) << text;
    EXPECT_FALSE(parsed.error.empty()) << text;
  }
  // An unknown game name is no reason to refuse the file. It is skipped, and since the day holds
  // nothing else, the date does not count as played.
  const DailyHistory::Parsed later =
      DailyHistory::fromJson(R"({"version":1,"days":{"2027-01-02":{"relay":"won"}}})");
  ASSERT_TRUE(later.history);
  EXPECT_TRUE(later.history->played().empty());
}

}  // namespace
