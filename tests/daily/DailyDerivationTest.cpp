// The daily derivation over the packaged database: a year without a repeated
// target, a pinned set-up, and no dependence on the process's random sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "game/daily/DailyDerivation.h"
#include "game/data/PersistentManager.h"
#include "game/guess/GuessRules.h"

namespace {

using namespace game::daily;

// Loads the packaged player list and rosters once for the suite, because the tests only read them,
// and derives daily set-ups from them. DailyTargets is built over the cards and maps a day number
// to a row of that list; deriveDaily combines it with the cards and rosters to produce the guess,
// the run and the quiz of a date. Targets and run cards are row indexes, so the pinned numbers
// depend on the order of the packaged file. The date and calendar checks at the end need none of
// this data and stand outside the fixture.
class PackagedDaily : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::paths::setAssetsDirOverride(PQ_ASSETS_DIR);
    cards_ = new std::vector<game::JugadorZan>;
    const std::string text = engine::readWholeFile(std::filesystem::path(PQ_ASSETS_DIR) / "players_21.csv");
    ASSERT_FALSE(game::PersistentManager::ParseCSVText(text, *cards_));
    rosters_ = new Rosters(readPackagedRosters());
  }
  static void TearDownTestSuite() {
    delete cards_;
    delete rosters_;
    engine::paths::clearOverrides();
  }
  static std::vector<game::JugadorZan>* cards_;
  static Rosters* rosters_;
};
std::vector<game::JugadorZan>* PackagedDaily::cards_ = nullptr;
Rosters* PackagedDaily::rosters_ = nullptr;

TEST_F(PackagedDaily, AnyYearOfDaysHoldsNoRepeatedTarget) {
  DailyTargets targets(*cards_);
  ASSERT_GE(targets.poolSize(), 2u * kCycleDays) << "the packaged pool no longer allows the cross-cycle rule";
  // Windows across the first cycle boundaries too.
  std::vector<std::size_t> days;
  // days[0] holds day 1, so a window starting at index s begins with day s + 1.
  for (long day = 1; day <= 3 * kCycleDays; ++day) days.push_back(*targets.targetOf(day));
  // Index 200 covers days 201 to 565 and so straddles the end of the first cycle at day 365. Index
  // 730 ends at day 1095, exactly the last of the three cycles computed.
  for (std::size_t start : {0u, 1u, 200u, 364u, 365u, 500u, 730u}) {
    const std::set<std::size_t> window(days.begin() + start, days.begin() + start + kCycleDays);
    EXPECT_EQ(window.size(), static_cast<std::size_t>(kCycleDays)) << "365 days from day " << start + 1;
  }
  for (std::size_t row : days) EXPECT_TRUE(isDailyTarget((*cards_)[row]));
}

TEST_F(PackagedDaily, AKnownDateGivesItsPinnedSetUp) {
  // A regression pin of pitchquiz-daily-v1: a change here is a new derivation
  // version, not a test to update.
  DailyTargets targets(*cards_);
  const DailySetUp setUp = deriveDaily(Date{2026, 12, 26}, *cards_, targets, *rosters_);
  // Day 1 is 2026-01-01, and 26 December is the 360th day of that year.
  EXPECT_EQ(setUp.day, 360);
  ASSERT_TRUE(setUp.guess);
  EXPECT_EQ(setUp.guess->target, 12643u);
  EXPECT_EQ(setUp.guess->uncovered, (std::vector<int>{game::kElementoEscudo, game::kElementoBandera}));
  // answer is an index into the options, and the option there must be the target card's own name.
  EXPECT_EQ(setUp.guess->options[static_cast<std::size_t>(setUp.guess->answer)], (*cards_)[12643].nombre);
  ASSERT_EQ(setUp.run.size(), static_cast<std::size_t>(kRunCards));
  // Compared in sequence, so the same cards dealt in another order would fail too.
  EXPECT_EQ((std::vector<std::size_t>(setUp.run.begin(), setUp.run.begin() + 5)),
            (std::vector<std::size_t>{6612, 5499, 16388, 17764, 13253}));
  // The round's hints: the eight the set-up left, each once.
  ASSERT_EQ(setUp.guess->hints.size(), 8u);
  for (const std::string& hint : setUp.guess->hints) {
    const std::optional<int> element = game::elementoDePista(hint);
    ASSERT_TRUE(element) << hint;
    // A hint must not give away an element that is already uncovered. With two uncovered, the
    // eight hints have to map to other elements.
    EXPECT_EQ(std::count(setUp.guess->uncovered.begin(), setUp.guess->uncovered.end(), *element), 0) << hint;
    EXPECT_EQ(std::count(setUp.guess->hints.begin(), setUp.guess->hints.end(), hint), 1) << hint;
  }
  // A run asks one question between each card and the next, hence one fewer than the cards.
  EXPECT_EQ(setUp.asked.size(), setUp.run.size() - 1);
  ASSERT_TRUE(setUp.quiz);
  EXPECT_EQ(setUp.quiz->league, 2);
  EXPECT_EQ(setUp.quiz->player, 1612u);
}

TEST_F(PackagedDaily, TheProcessSequenceNeitherChangesNorIsChanged) {
  // Seeds the process's generator, derives the day, then draws once. Reseeding and drawing again
  // must give the same number, which holds only if the derivation left the generator where it was.
  // Targets are rebuilt in each call, so the second derivation cannot reuse the first one's.
  auto derive = [&](std::uint64_t seed) {
    engine::random::seed(seed);
    DailyTargets targets(*cards_);
    const DailySetUp setUp = deriveDaily(Date{2027, 6, 1}, *cards_, targets, *rosters_);
    const int after = engine::random::range(0, 1 << 30);
    engine::random::seed(seed);
    EXPECT_EQ(after, engine::random::range(0, 1 << 30)) << "the day's draws moved the process's sequence";
    return setUp;
  };
  const DailySetUp a = derive(1);
  const DailySetUp b = derive(424242);
  // Stops here if either result lacks a guess or quiz, because the comparisons below dereference
  // them. Equal results from seeds 1 and 424242 show that the derivation does not read the
  // process's sequence either.
  ASSERT_TRUE(a.guess && b.guess && a.quiz && b.quiz);
  EXPECT_EQ(a.guess->target, b.guess->target);
  EXPECT_EQ(a.guess->uncovered, b.guess->uncovered);
  EXPECT_EQ(a.guess->options, b.guess->options);
  EXPECT_EQ(a.guess->hints, b.guess->hints);
  EXPECT_EQ(a.run, b.run);
  EXPECT_EQ(a.asked, b.asked);
  EXPECT_EQ(a.quiz->player, b.quiz->player);
}

TEST(DailyDate, ParsesOnlyRealDatesAndCountsDays) {
  // 2026 is not a leap year while 2028 is, so 29 February is accepted only for the latter. The
  // month must have two digits and be at most 12, and a letter in the year is refused.
  EXPECT_FALSE(parseDate("2026-02-29"));
  EXPECT_FALSE(parseDate("2026-2-01"));
  EXPECT_FALSE(parseDate("2026-13-01"));
  EXPECT_FALSE(parseDate("20x6-01-01"));
  ASSERT_TRUE(parseDate("2028-02-29"));
  EXPECT_EQ(formatDate(*parseDate("2028-02-29")), "2028-02-29");
  EXPECT_EQ(dayNumber(kFirstDay), 1);
  // 2026 has 365 days, so the count runs on across the year's end instead of starting again.
  EXPECT_EQ(dayNumber(Date{2027, 1, 1}), 366);
  EXPECT_EQ(addDays(Date{2026, 12, 31}, 1), (Date{2027, 1, 1}));
}

}  // namespace
