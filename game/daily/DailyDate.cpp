// Calendar arithmetic of the daily game, on the standard library's civil calendar.
#include "game/daily/DailyDate.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace game::daily {

namespace {

// Converts dates between text, calendar fields and whole-day counts. The arithmetic goes through
// toChrono and the library's sys_days count, which takes care of month lengths and leap years.
// toChrono checks nothing itself, so parseDate asks ok() before it lets a date out.
std::chrono::year_month_day toChrono(const Date& date) {
  return std::chrono::year_month_day{std::chrono::year{date.year},
                                     std::chrono::month{static_cast<unsigned>(date.month)},
                                     std::chrono::day{static_cast<unsigned>(date.day)}};
}

std::optional<int> digits(std::string_view text) {
  // from_chars alone would accept "-123" and would stop early in "12x4"; checking every character
  // first rules out both.
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::optional<Date> parseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> year = digits(text.substr(0, 4));
  const std::optional<int> month = digits(text.substr(5, 2));
  const std::optional<int> day = digits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const Date date{*year, *month, *day};
  // Three well-formed numbers can still name no day: 2025-02-29 gets this far and is refused here.
  if (!toChrono(date).ok()) return std::nullopt;
  return date;
}

std::string formatDate(const Date& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

long daysSinceEpoch(const Date& date) {
  return static_cast<long>(std::chrono::sys_days{toChrono(date)}.time_since_epoch().count());
}

Date dateFromDays(long days) {
  const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
  return Date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
              static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

Date addDays(const Date& date, long days) { return dateFromDays(daysSinceEpoch(date) + days); }

// The + 1 makes kFirstDay day 1 instead of 0: 2026-02-01 is 31 days later, so it is day 32.
long dayNumber(const Date& date) { return daysSinceEpoch(date) - daysSinceEpoch(kFirstDay) + 1; }

}  // namespace game::daily
