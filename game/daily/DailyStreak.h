// The daily streak, worked out from the local dates on which a daily game was
// played, so no clock moved back, time-zone trip or crash can take it away: a
// date earlier than the last one played only adds a day, and today before the
// last played day counts as that day.
//
// The rule: days played in a row make the streak. Every kDaysPerFreeze days
// played in a row (no day missed) earn a freeze, at most kMaxFreezes held. A gap
// of missed days is covered when the freezes held number at least the missed
// days; they are then spent, and the streak goes on (missed days add nothing).
// A gap not covered ends the streak, and its freezes with it.
#pragma once

#include <set>

#include "game/daily/DailyDate.h"

namespace game::daily {

inline constexpr int kDaysPerFreeze = 7;
inline constexpr int kMaxFreezes = 2;

struct Streak {
  int current = 0;  // 0 when the streak is over
  int best = 0;
  int freezes = 0;  // held now
  friend bool operator==(const Streak&, const Streak&) = default;
};

// Dates ordered as days (engine::clock::Date has no order of its own).
struct DateOrder {
  bool operator()(const Date& a, const Date& b) const { return a.number() < b.number(); }
};
using PlayedDates = std::set<Date, DateOrder>;

// The streak on local date `today`. The current streak is still alive on the
// day after the last day played (today's game may still come), and later while
// the freezes held cover the days missed since.
Streak streakOn(const PlayedDates& played, const Date& today);

}  // namespace game::daily
