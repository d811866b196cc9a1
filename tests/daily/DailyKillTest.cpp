// Games killed while they save daily results, at random moments, many times
// over, each run going on from the file the last one left: the file must always
// be a whole history (never set aside), holding every day saved before in order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "game/daily/DailyStore.h"
#include "tests/harness/Harness.h"
#include "tests/harness/KilledRun.h"

namespace {

using namespace game::daily;

constexpr Date kFirst{2026, 1, 1};

// Records one more day after the last kept (a result and its share text) and
// saves, as fast as the saves allow, until killed.
[[noreturn]] void playUntilKilled(int readyPipe) {
  StoredDaily stored = loadStore();
  [[maybe_unused]] const ssize_t written = ::write(readyPipe, "r", 1);
  for (;;) {
    const long next = static_cast<long>(stored.history.played().size());
    const Date date = addDays(kFirst, next);
    stored.history.record(date, next % 2 ? Mode::Guess : Mode::Quiz, next % 3 == 0);
    stored.keep(date, next % 2 ? Mode::Guess : Mode::Quiz, "day " + std::to_string(next + 1),
                static_cast<int>(next % 13));
    saveStore(stored);
  }
}

TEST(DailyKill, AKilledSaveLeavesAWholeHistoryWithEveryDaySavedBefore) {
  pqtest::Harness h;
  std::mt19937 random(2026);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  int rounds = 0, killedMidSave = 0;
  std::size_t last = 0;
  for (; rounds < 100 && std::chrono::steady_clock::now() < deadline; ++rounds) {
    ASSERT_NO_FATAL_FAILURE(
        pqtest::runUntilKilled([&](int fd) { playUntilKilled(fd); }, std::chrono::microseconds(random() % 20000)));
    std::error_code ec;
    if (std::filesystem::exists(storePath().string() + ".tmp", ec)) ++killedMidSave;

    const StoredDaily stored = loadStore();
    ASSERT_TRUE(pqtest::setAsideCopiesOf(storePath()).empty()) << "round " << rounds << ": a broken file";
    const PlayedDates played = stored.history.played();
    ASSERT_GE(played.size(), last) << "round " << rounds << ": days saved before were lost";
    long n = 0;
    for (const Date& date : played) {
      ASSERT_EQ(date, addDays(kFirst, n)) << "round " << rounds << ": a day missing";
      ASSERT_EQ(stored.shareOf(date, n % 2 ? Mode::Guess : Mode::Quiz), "day " + std::to_string(n + 1))
          << "round " << rounds << ": a result without its text";
      ++n;
    }
    last = played.size();
  }
  std::printf("%d runs killed, %d with a save under way, %zu days kept\n", rounds, killedMidSave, last);
  EXPECT_GE(rounds, 20);
  EXPECT_GE(last, 10u) << "the runs saved days before they were killed";
}

}  // namespace
