// The daily derivation: seeds from the date, the no-repeat target cycles, and
// the three set-ups made by the games' own rules under the day's seeds.
#include "game/daily/DailyDerivation.h"

#include <algorithm>
#include <cassert>
#include <set>

#include "engine/platform/Random.h"
#include "game/guess/GuessRules.h"
#include "game/guess/OpcionesRonda.h"
#include "game/higherlower/HigherLowerRules.h"
#include "game/quiz/QuizRosters.h"
#include "game/quiz/QuizRules.h"

namespace game::daily {

namespace {

// Makes one date's set-up repeatable by hashing a labelled text, such as the version followed by
// ":2026-01-01:quiz", into a seed and drawing under it. The helpers open no seed themselves: they
// draw from the scope their caller holds, so the number and order of their draws decide the
// result. DailyTargets picks the guess target from long seeded cycles, and deriveDaily then fills
// the guess, the run and the quiz under separate seeds, so that a change to one game's draws
// leaves the others as they were.
std::string seedText(std::string_view part) { return std::string(kVersion) + ":" + std::string(part); }

// Fisher-Yates with the engine's generator (the caller holds the seed).
void shuffle(std::vector<std::size_t>& rows) {
  for (std::size_t i = rows.size(); i > 1; --i) {
    // The upper bound is left out, so j runs from 0 to i - 1. It may equal i - 1, which leaves
    // that row in place; without that case some orders could never come up.
    const auto j = static_cast<std::size_t>(engine::random::range(0, static_cast<int>(i)));
    std::swap(rows[i - 1], rows[j]);
  }
}

DailyGuess guessSetUp(const std::vector<JugadorZan>& cards, std::size_t target) {
  DailyGuess guess;
  guess.target = target;
  const JugadorZan& card = cards[target];
  DescubiertoEnRonda descubierto;
  descubierto.textoMedia = std::to_string(card.media);
  descubierto.textoPosicion = card.posicion;
  SorteoDescubrimientos sorteo;
  for (int i = 0; i < 2; ++i) {
    const Descubrimiento d = sorteo.siguiente(esPortero(card));
    guess.uncovered.push_back(d.elemento);
    switch (d.elemento) {
      case kElementoMedia: descubierto.bMedia = true; break;
      case kElementoPosicion: descubierto.bPosicion = true; break;
      case kElementoBandera: descubierto.bBandera = true; break;
      case kElementoEscudo: descubierto.bEquipo = true; break;
      default: break;
    }
  }
  // Made only after both draws, because the options are built from the card together with what the
  // round has already uncovered. The draws and the options share one seed, so swapping these steps
  // would change the day's round.
  OpcionesRonda opciones(cards, card, descubierto);
  opciones.CargarOpciones();
  guess.options = opciones.textos();
  guess.answer = opciones.respuesta();
  return guess;
}

// The hint list less what set-up uncovered, then uniform picks from what is
// left, as the round announces them.
std::vector<std::string> hintOrder(const JugadorZan& card, const std::vector<int>& uncovered) {
  std::vector<std::string> left = nombresPistas(esPortero(card));
  std::erase_if(left, [&](const std::string& pista) {
    const std::optional<int> elemento = elementoDePista(pista);
    // A hint that stands for no card element has no value here and therefore stays in the list.
    return elemento && std::find(uncovered.begin(), uncovered.end(), *elemento) != uncovered.end();
  });
  std::vector<std::string> order;
  while (!left.empty()) {
    const auto i = static_cast<std::size_t>(engine::random::range(0, static_cast<int>(left.size())));
    order.push_back(left[i]);
    // Erasing keeps the others in their order, which later draws depend on: from A B C D, drawing
    // 1 takes B and leaves A C D, so another 1 takes C. Moving the last entry into the gap would
    // give D instead.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return order;
}

std::vector<std::string> askedWords(const std::vector<JugadorZan>& cards, const std::vector<std::size_t>& run) {
  std::vector<std::string> asked;
  // One word for each neighbouring pair, so 100 cards give 99. Adding to k instead of subtracting
  // from size() keeps the test right for an empty run, where an unsigned size() - 1 would wrap
  // round.
  for (std::size_t k = 0; k + 1 < run.size(); ++k) {
    // Drawn before the goalkeeper test, so each round uses exactly one number whoever the two
    // players are.
    const int r = engine::random::range(0, 10);
    const bool goalkeeper = higherlower::isGoalkeeper(cards[run[k]]) ||
                            higherlower::isGoalkeeper(cards[run[k + 1]]);
    asked.emplace_back(higherlower::attributeWord(r, goalkeeper));
  }
  return asked;
}

std::vector<std::size_t> runSetUp(const std::vector<JugadorZan>& cards) {
  std::vector<std::size_t> run;
  if (!higherlower::canDeal(cards)) return run;
  run.push_back(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(cards.size()))));
  // Each card is drawn against the one before it, which makes the run a chain: card k + 1 is the
  // opponent in round k and the known card in round k + 1.
  while (static_cast<int>(run.size()) < kRunCards)
    run.push_back(higherlower::drawOpponent(cards, cards[run.back()].playerId));
  return run;
}

std::optional<DailyQuiz> quizSetUp(const std::vector<JugadorZan>& cards, const Rosters& rosters) {
  const int league = engine::random::range(0, static_cast<int>(rosters.size()));
  std::map<std::string, std::size_t> rowOfId;
  // Walks from the last row to the first so that the lowest row wins when an id occurs twice: with
  // ordinary cards in rows 9 and 4, row 4 overwrites row 9. The decrement inside the test also
  // ends the unsigned loop correctly at 0 and for an empty database.
  for (std::size_t i = cards.size(); i-- > 0;) {
    if (isOrdinaryCard(cards[i])) rowOfId[cards[i].playerId] = i;
  }
  std::vector<DailyQuiz> names;
  for (const std::string& line : rosters[static_cast<std::size_t>(league)]) {
    const std::optional<quiz::RosterEntry> entry = quiz::parseRosterEntry(line);
    if (!entry) continue;
    const auto row = rowOfId.find(entry->playerId);
    // Only players with an ordinary card become candidates, so the final draw cannot land on a
    // name without a row. The league is already fixed by then; if none of its lines match, there
    // is no quiz that day and no other league is tried.
    if (row != rowOfId.end()) names.push_back({league, row->second, entry->nombre});
  }
  if (names.empty()) return std::nullopt;
  return names[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(names.size())))];
}

}  // namespace

std::uint64_t seedOf(std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (char c : text) {
    // The cast keeps the seed the same on every platform. Where char is signed, a byte above 127
    // would otherwise be sign-extended and change the upper bits of the hash.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

// Codes 0 to 5 are the Rare and Non-Rare cards of the three bands (Functions::AsignarTipoCarta).
bool isOrdinaryCard(const JugadorZan& card) { return card.tipo >= 0 && card.tipo <= 5; }

bool isDailyTarget(const JugadorZan& card) {
  return isOrdinaryCard(card) && rangoDeSorteo(0).contiene(card.media) && card.reputacion >= kTargetMinReputation;
}

// The pool holds row numbers, not cards, so targets are meaningful only with the same card vector,
// in the same order. The shuffles start from this order too, so moving rows changes the targets.
DailyTargets::DailyTargets(const std::vector<JugadorZan>& cards) {
  std::set<std::string> ids;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // One row a player, should a database hold two ordinary cards of one id.
    if (isDailyTarget(cards[i]) && ids.insert(cards[i].playerId).second) pool_.push_back(i);
  }
}

const std::vector<std::size_t>& DailyTargets::cycle(long index) {
  assert(index >= 0);
  if (auto found = cycles_.find(index); found != cycles_.end()) return found->second;
  std::vector<std::size_t> candidates = pool_;
  // With at least 730 eligible rows, taking out the previous 365 still leaves a full cycle: 800
  // rows leave 435, of which 365 are kept. Below that the exclusion is skipped, since too few
  // would remain.
  if (index > 0 && pool_.size() >= 2 * static_cast<std::size_t>(kCycleDays)) {
    // Recurses back to cycle 0 when nothing is cached yet. This happens before the seed below is
    // opened, so each cycle is shuffled under its own seed alone. The reference stays valid
    // because inserting into a std::map does not move its entries.
    const std::vector<std::size_t>& previous = cycle(index - 1);
    const std::set<std::size_t> used(previous.begin(), previous.end());
    std::erase_if(candidates, [&](std::size_t row) { return used.contains(row); });
  }
  {
    engine::random::SeededScope seeded(seedOf(seedText("cycle:" + std::to_string(index))));
    shuffle(candidates);
  }
  if (candidates.size() > static_cast<std::size_t>(kCycleDays)) candidates.resize(kCycleDays);
  return cycles_.emplace(index, std::move(candidates)).first->second;
}

std::optional<std::size_t> DailyTargets::targetOf(long day) {
  assert(day >= 1);
  if (pool_.empty()) return std::nullopt;
  const std::vector<std::size_t>& order = cycle((day - 1) / kCycleDays);
  // Day 366 is place 0 of cycle 1. The second remainder matters only for a short cycle: with 100
  // rows, day 151 has place 150 and takes entry 50. The order is not empty here, because an empty
  // pool has already returned.
  return order[static_cast<std::size_t>((day - 1) % kCycleDays) % order.size()];
}

Rosters readPackagedRosters() {
  Rosters rosters;
  for (std::size_t i = 0; i < rosters.size(); ++i) rosters[i] = quiz::readRoster(quiz::kRosterNames[i]);
  return rosters;
}

DailySetUp deriveDaily(const Date& date, const std::vector<JugadorZan>& cards, DailyTargets& targets,
                       const Rosters& rosters) {
  DailySetUp setUp;
  setUp.date = date;
  setUp.day = dayNumber(date);
  // A precondition for callers: an earlier date has no place in the target cycles, whose index and
  // position both count up from day 1.
  assert(setUp.day >= 1 && "the daily game starts on kFirstDay");
  const std::string day = formatDate(date);
  if (const std::optional<std::size_t> target = targets.targetOf(setUp.day)) {
    engine::random::SeededScope seeded(seedOf(seedText(day + ":guess")));
    setUp.guess = guessSetUp(cards, *target);
    // Opened once guessSetUp has finished drawing, so the hint order does not depend on how many
    // numbers the options used. The run's questions below are separated from its cards in the same
    // way.
    engine::random::SeededScope hints(seedOf(seedText(day + ":guess-hints")));
    setUp.guess->hints = hintOrder(cards[*target], setUp.guess->uncovered);
  }
  {
    engine::random::SeededScope seeded(seedOf(seedText(day + ":higherlower")));
    setUp.run = runSetUp(cards);
    engine::random::SeededScope asked(seedOf(seedText(day + ":higherlower-asked")));
    setUp.asked = askedWords(cards, setUp.run);
  }
  {
    engine::random::SeededScope seeded(seedOf(seedText(day + ":quiz")));
    setUp.quiz = quizSetUp(cards, rosters);
  }
  return setUp;
}

}  // namespace game::daily
