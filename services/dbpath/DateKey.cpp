// Date keys (see DateKey.h).
#include "services/dbpath/DateKey.h"

#include <chrono>

namespace pq::dbpath {

std::optional<long> dateKeyDays(std::string_view key) {
  // Length and hyphens are settled first, which keeps every index that number() reads inside the
  // key.
  if (key.size() != 10 || key[4] != '-' || key[7] != '-') return std::nullopt;
  const auto number = [&key](std::size_t from, std::size_t count) -> std::optional<int> {
    int value = 0;
    for (std::size_t k = from; k < from + count; ++k) {
      if (key[k] < '0' || key[k] > '9') return std::nullopt;
      value = value * 10 + (key[k] - '0');
    }
    return value;
  };
  const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year},
                                         std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // Digits alone can still spell an impossible date such as month 13. This has to precede
  // sys_days, which would carry 2026-02-30 over into March instead of refusing it.
  if (!date.ok()) return std::nullopt;
  return static_cast<long>(std::chrono::sys_days(date).time_since_epoch().count());
}

long utcToday() {
  // Flooring drops the time of day, so the count steps up at midnight UTC.
  const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<long>(days.time_since_epoch().count());
}

}  // namespace pq::dbpath
