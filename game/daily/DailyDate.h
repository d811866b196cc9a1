// Calendar dates of the daily game: written "YYYY-MM-DD", counted in whole days,
// numbered from the first daily day.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

namespace game::daily {

using Date = engine::clock::Date;

// Day 1 of the daily game.
inline constexpr Date kFirstDay{2026, 1, 1};

// A real date written "YYYY-MM-DD" (four-digit year, two-digit month and day);
// none for any other text or an impossible date (2026-02-30).
std::optional<Date> parseDate(std::string_view text);
std::string formatDate(const Date& date);

// Days since 1970-01-01 (negative before it).
long daysSinceEpoch(const Date& date);
Date dateFromDays(long days);
Date addDays(const Date& date, long days);

// The day number: 1 on kFirstDay, 0 or less before it.
long dayNumber(const Date& date);

}  // namespace game::daily
