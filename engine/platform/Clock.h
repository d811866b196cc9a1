// The local calendar clock, injectable so tests can choose the day.
#pragma once

#include <functional>

namespace engine::clock {

// A calendar date in local time.
struct Date {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  friend bool operator==(const Date&, const Date&) = default;
  // YYYYMMDD as one number (20260105), which orders dates and fits a preference.
  int number() const { return year * 10000 + month * 100 + day; }
};

// Today's date on the local clock.
Date today();
// Day of the month, 1 to 31, in local time.
int dayOfMonth();

// Seconds since local midnight, 0 to 86399.
int secondsIntoDay();

// Replaces the source of today's date (tests); an empty function restores the real clock.
void setTodaySource(std::function<Date()> source);
// The same with a day of the month alone: that day of one fixed month.
void setDayOfMonthSource(std::function<int()> source);
// Replaces the source of the time of day (tests); an empty function restores the real clock.
void setTimeOfDaySource(std::function<int()> source);

}  // namespace engine::clock
