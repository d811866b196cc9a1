// Daily set-ups over the packaged data, read by the game's own readers.
#include "tools/sim/DailySimulation.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Paths.h"
#include "game/data/PersistentManager.h"
#include "game/guess/GuessRules.h"

namespace pqsim {

// Derives the daily set-ups for a run of dates and turns each into one line of JSON.
// runDailySetUps loads the card database and the rosters once, then walks the dates in ascending
// order and hands each result to the caller's callback. The cards, rosters and one targets object
// serve the whole run, so nothing is reread per day.
std::string toJson(const game::daily::DailySetUp& setUp) {
  // ordered_json keeps insertion order, so the assignments below fix the order of the keys in the
  // output.
  nlohmann::ordered_json line;
  line["date"] = game::daily::formatDate(setUp.date);
  line["day"] = setUp.day;
  if (setUp.guess) {
    nlohmann::ordered_json guess;
    guess["target"] = setUp.guess->target;
    std::vector<std::string> uncovered;
    for (int element : setUp.guess->uncovered) uncovered.emplace_back(game::nombreElemento(element));
    guess["uncovered"] = uncovered;
    guess["options"] = setUp.guess->options;
    line["guess"] = std::move(guess);
  } else {
    line["guess"] = nullptr;
  }
  if (!setUp.run.empty()) {
    line["higherlower"] = {{"cards", setUp.run}};
  } else {
    line["higherlower"] = nullptr;
  }
  if (setUp.quiz) {
    line["quiz"] = {{"league", setUp.quiz->league}, {"player", setUp.quiz->player}};
  } else {
    line["quiz"] = nullptr;
  }
  // Names come from a data file: bytes that are not UTF-8 are replaced, not fatal.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> runDailySetUps(const game::daily::Date& first, int days,
                                          const std::function<void(const game::daily::DailySetUp&)>& report) {
  const std::string file(game::PersistentManager::kDatabaseFile);
  const std::optional<std::string> text = engine::paths::readPackagedFile(file);
  if (!text) return "cannot read the player database " + file;
  std::vector<game::JugadorZan> cards;
  if (const std::optional<game::CsvError> error = game::PersistentManager::ParseCSVText(*text, cards)) {
    return "the player database " + error->describeIn(file);
  }
  const game::daily::Rosters rosters = game::daily::readPackagedRosters();
  game::daily::DailyTargets targets(cards);
  // Offsets start at 0: three days give first, first + 1 and first + 2. A count of zero or less
  // reports nothing and still succeeds.
  for (int d = 0; d < days; ++d) {
    report(game::daily::deriveDaily(game::daily::addDays(first, d), cards, targets, rosters));
  }
  return std::nullopt;
}

}  // namespace pqsim
