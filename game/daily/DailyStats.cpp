// The daily statistics.
#include "game/daily/DailyStats.h"

#include <algorithm>

namespace game::daily {

// Counts the stored history into totals, a win distribution and a calendar grid. statsOf changes
// nothing it is given, and weekday lines the grid up on Mondays. The second remainder there keeps
// dates before 1970 in range: 1969-12-28 gives -1, which becomes 6, Sunday.
int weekday(const Date& date) {
  // 1970-01-01 was a Thursday (3 counted from Monday).
  const long d = daysSinceEpoch(date) + 3;
  return static_cast<int>(((d % 7) + 7) % 7);
}

DailyStats statsOf(const StoredDaily& stored, const Date& today) {
  DailyStats s;
  for (int m = 0; m < kModes; ++m) {
    const auto mode = static_cast<Mode>(m);
    ModeFigures& f = s.modes[static_cast<std::size_t>(m)];
    f.played = stored.history.gamesPlayed(mode);
    f.won = stored.history.gamesWon(mode);
    s.all.played += f.played;
    s.all.won += f.won;
  }
  s.streak = streakOn(stored.history.played(), today);
  for (const auto& [date, values] : stored.figures) {
    const std::optional<DayRecord> day = stored.history.day(date);
    if (!day) continue;
    const int uncovered = values[static_cast<std::size_t>(Mode::Guess)];
    // The range check guards the index into the 13 counters; a win with no kept figure is -1 and
    // is left out.
    if (day->of(Mode::Guess) == Outcome::Won && uncovered >= 0 && uncovered <= 12) {
      ++s.uncoveredAtWin[static_cast<std::size_t>(uncovered)];
      if (date == today) s.todayUncovered = uncovered;
    }
    if (day->of(Mode::HigherLower) != Outcome::None)
      s.bestRun = std::max(s.bestRun, values[static_cast<std::size_t>(Mode::HigherLower)]);
  }
  // On a Wednesday this goes back 2 + 28 = 30 days, so today is cell 30 of 35 and four future
  // cells follow.
  const Date first = addDays(today, -(weekday(today) + 7L * (kCalendarWeeks - 1)));
  for (long i = 0; i < 7L * kCalendarWeeks; ++i) {
    CalendarDay cell;
    cell.date = addDays(first, i);
    cell.today = cell.date == today;
    cell.future = daysSinceEpoch(cell.date) > daysSinceEpoch(today);
    if (const std::optional<DayRecord> day = stored.history.day(cell.date)) {
      bool won = false;
      for (Outcome o : day->outcomes) won = won || o == Outcome::Won;
      cell.outcome = won ? Outcome::Won : day->anyPlayed() ? Outcome::Played : Outcome::None;
    }
    s.calendar.push_back(cell);
  }
  return s;
}

}  // namespace game::daily
