// The streak walk over the played dates.
#include "game/daily/DailyStreak.h"

#include <algorithm>

namespace game::daily {

Streak streakOn(const PlayedDates& played, const Date& today) {
  Streak streak;
  int inARow = 0;  // days played with no day missed, toward the next freeze
  long last = 0;
  bool any = false;
  for (const Date& date : played) {
    const long day = daysSinceEpoch(date);
    if (any) {
      const long missed = day - last - 1;
      if (missed > 0 && missed <= streak.freezes) {
        streak.freezes -= static_cast<int>(missed);
        inARow = 0;
      } else if (missed > 0) {
        streak.current = 0;
        streak.freezes = 0;
        inARow = 0;
      }
    }
    ++streak.current;
    if (++inARow % kDaysPerFreeze == 0) streak.freezes = std::min(kMaxFreezes, streak.freezes + 1);
    streak.best = std::max(streak.best, streak.current);
    last = day;
    any = true;
  }
  if (!any) return streak;
  // A clock behind the last day played is taken as that day.
  const long now = std::max(daysSinceEpoch(today), last);
  const long missed = now - last - 1;
  if (missed > streak.freezes) {
    streak.current = 0;
    streak.freezes = 0;
  }
  return streak;
}

}  // namespace game::daily
