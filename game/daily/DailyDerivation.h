// The daily challenge's set-up for a date: one guess-the-player round, one
// higher-or-lower run and one league-quiz name, the same on every machine for a
// date and a player database. Every draw comes from the engine's generator
// seeded by a fixed hash of the derivation's version and the date, never from
// the process's own sequence; the games' own set-up rules make the draws.
// docs/daily.md states the derivation; changing it means a new kVersion.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/daily/DailyDate.h"
#include "game/data/JugadorZan.h"

namespace game::daily {

inline constexpr std::string_view kVersion = "pitchquiz-daily-v1";
// A target does not come back within this many days (when the pool allows).
inline constexpr int kCycleDays = 365;
// Cards dealt for the day's higher-or-lower run: more than a run reaches.
inline constexpr int kRunCards = 100;
// The target rule: an ordinary card the guess game draws in its gold band
// (75 to 98) with some reputation.
inline constexpr std::int32_t kTargetMinReputation = 2;

// FNV-1a (64 bits) of `text`, then the splitmix64 finaliser.
std::uint64_t seedOf(std::string_view text);

// An ordinary card (type Rare or Non-Rare): one per player in the database.
bool isOrdinaryCard(const JugadorZan& card);
// A player a fan can know: ordinary, rated within the guess game's gold draw
// range (rangoDeSorteo(0)), reputation kTargetMinReputation or more.
bool isDailyTarget(const JugadorZan& card);

// The day's guess target by day number, without repeats: day d falls in cycle
// (d - 1) / 365; each cycle is a seeded order of the eligible pool less the
// previous cycle's 365 targets, so any 365 days in a row hold different targets
// while the pool has 730 or more. A smaller pool leaves out only that exclusion
// (and under 365 players a cycle goes round its order again). Caches the cycles.
class DailyTargets {
 public:
  explicit DailyTargets(const std::vector<JugadorZan>& cards);
  std::size_t poolSize() const { return pool_.size(); }
  // The target's row in `cards`; none when no card is eligible. `day` is 1 or more.
  std::optional<std::size_t> targetOf(long day);

 private:
  const std::vector<std::size_t>& cycle(long index);

  std::vector<std::size_t> pool_;  // rows of the eligible cards, in database order
  std::map<long, std::vector<std::size_t>> cycles_;
};

struct DailyGuess {
  std::size_t target = 0;      // row in the database
  std::vector<int> uncovered;  // the two elements uncovered (ElementoCarta)
  std::array<std::string, 4> options;
  int answer = 0;
  std::vector<std::string> hints;  // the eight hint names in the order they come (own seed)
};

struct DailyQuiz {
  int league = 0;          // 0 to 5, the roster order of game::quiz::kRosterNames
  std::size_t player = 0;  // row in the database
  std::string name;        // the roster's spelling
};

struct DailySetUp {
  Date date;
  long day = 0;
  std::optional<DailyGuess> guess;  // none when the database has no eligible target
  std::vector<std::size_t> run;     // higher-or-lower cards by row; empty when the deck deals no round
  std::vector<std::string>
      asked;  // the attribute each round of the run asks, round k comparing cards k and k + 1 (own seed)
  std::optional<DailyQuiz> quiz;  // none when the drawn league's roster names no card of the database
};

// The six rosters' lines, in league order.
using Rosters = std::array<std::vector<std::string>, 6>;
Rosters readPackagedRosters();

// The set-up of `date` (day 1 or later) over `cards`.
DailySetUp deriveDaily(const Date& date, const std::vector<JugadorZan>& cards, DailyTargets& targets,
                       const Rosters& rosters);

}  // namespace game::daily
