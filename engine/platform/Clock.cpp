// The calendar day, from the local clock unless a test has replaced it.
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine::clock {
namespace {
std::function<int()>& source() {
  static std::function<int()> s;
  return s;
}
}  // namespace

int dayOfMonth() {
  if (source()) return source()();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

void setDayOfMonthSource(std::function<int()> s) { source() = std::move(s); }

}  // namespace engine::clock
