// The calendar date, from the local clock unless a test has replaced it.
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine::clock {
namespace {
// Gives the rest of the program the local date and the second of the day. Each reading first asks
// an installed replacement function and falls back to the system clock when that is empty;
// dayOfMonth() goes through today(), so it follows the same replacement.
std::function<Date()>& source() {
  static std::function<Date()> s;
  return s;
}
std::function<int()>& timeSource() {
  static std::function<int()> s;
  return s;
}
}  // namespace

Date today() {
  if (source()) return source()();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int dayOfMonth() { return today().day; }

int secondsIntoDay() {
  if (timeSource()) return timeSource()();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

void setTimeOfDaySource(std::function<int()> s) { timeSource() = std::move(s); }

void setTodaySource(std::function<Date()> s) { source() = std::move(s); }

void setDayOfMonthSource(std::function<int()> s) {
  // Wrapping an empty function would give a non-empty source that throws when called, so the real
  // clock is restored here instead.
  if (!s) {
    source() = {};
    return;
  }
  source() = [day = std::move(s)] { return Date{2021, 1, day()}; };
}

}  // namespace engine::clock
