// The local calendar clock, injectable so tests can choose the day.
#pragma once

#include <functional>

namespace engine::clock {

// Day of the month, 1 to 31, in local time.
int dayOfMonth();

// Replaces the source of the day (tests); an empty function restores the real clock.
void setDayOfMonthSource(std::function<int()> source);

}  // namespace engine::clock
