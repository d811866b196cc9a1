// What the statistics panel shows, worked out from the kept daily history:
// games played and won per game, the streaks, the elements uncovered at a
// right guess (0 to 12), the best run, and the calendar of the last weeks.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/daily/DailyStore.h"
#include "game/daily/DailyStreak.h"

namespace game::daily {

inline constexpr int kCalendarWeeks = 5;

struct ModeFigures {
  int played = 0;
  int won = 0;
  int winRate() const { return played ? (won * 100 + played / 2) / played : 0; }  // rounded percent
};

struct CalendarDay {
  Date date;
  Outcome outcome = Outcome::None;  // Won when any game was won that day, Played when played
  bool today = false;
  bool future = false;  // after today: an empty cell
};

struct DailyStats {
  std::array<ModeFigures, kModes> modes{};
  ModeFigures all;
  Streak streak;
  std::array<int, 13> uncoveredAtWin{};  // right guesses by elements uncovered
  std::optional<int> todayUncovered;     // today's right guess, when there is one
  int bestRun = 0;                       // most right calls in a daily run
  // Monday-first weeks ending with today's week, oldest first.
  std::vector<CalendarDay> calendar;
};

DailyStats statsOf(const StoredDaily& stored, const Date& today);

// Monday 0 to Sunday 6.
int weekday(const Date& date);

}  // namespace game::daily
