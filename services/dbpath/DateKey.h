// Keys that are calendar dates, "YYYY-MM-DD": the daily boards' keys, checked
// by the server's rules and by the board kept on the player's machine alike.
#pragma once

#include <optional>
#include <string_view>

namespace pq::dbpath {

// The whole days since 1970-01-01 of a real date written "YYYY-MM-DD" (four
// digits, two, two); none for any other text or an impossible date (2026-02-30).
std::optional<long> dateKeyDays(std::string_view key);

// Today's date on the UTC clock, in days since 1970-01-01.
long utcToday();

}  // namespace pq::dbpath
