// The daily play's process-wide state.
#include "game/daily/DailySession.h"

#include <utility>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/daily/DailyBoardLink.h"

namespace game::daily {

// Carries one daily play through process-wide static state: prepare derives the set-up, begin
// marks a game as on and decides whether it counts, callMade follows a run, and finish or abandon
// ends the play. begin does nothing until prepare has given a set-up. A counted result goes into
// the object that stored loads on first use, and that object is then saved.
const DailySetUp* DailySession::prepare(const std::vector<JugadorZan>& cards) {
  const Date today = engine::clock::today();
  if (dayNumber(today) < 1 || cards.empty()) {
    setUp_.reset();
    return nullptr;
  }
  // The pointer leads into setUp_, so callers must not keep it past the next prepare or forget.
  if (setUp_ && setUp_->date == today && setUpCards_ == cards.size()) return &*setUp_;
  static const Rosters rosters = readPackagedRosters();
  DailyTargets targets(cards);
  setUp_ = deriveDaily(today, cards, targets, rosters);
  setUpCards_ = cards.size();
  // A play begun on the old set-up ends here without a result; a late finish for it returns false.
  playing_.reset();
  return &*setUp_;
}

void DailySession::begin(Mode mode) {
  if (!setUp_) return;
  playing_ = mode;
  const std::optional<DayRecord> day = stored().history.day(setUp_->date);
  counted_ = !day || day->of(mode) == Outcome::None;
  runRound_ = 0;
  runCalls_.clear();
  engine::log::info("daily: " + std::string(modeKey(mode)) + " of " + formatDate(setUp_->date) +
                    (counted_ ? " started (counted)" : " started (practice)"));
}

bool DailySession::finish(Mode mode, bool won, const std::string& share, int figure, std::int32_t boardScore,
                          engine::World* world) {
  if (!playing(mode)) return false;
  playing_.reset();
  reopen_ = true;
  if (!counted_) return false;
  counted_ = false;
  StoredDaily& s = stored();
  // When record refuses the result, the share text and figure already kept for that date stay
  // untouched.
  if (!s.history.record(setUp_->date, mode, won)) return false;
  s.keep(setUp_->date, mode, share, figure);
  saveStoreSoon(s);  // a failure is reported; the result stays here and goes with the next save
  if (world) sendToDailyBoard(*world, setUp_->date, mode, won, boardScore);
  return true;
}

void DailySession::abandon() {
  if (playing_) reopen_ = true;
  playing_.reset();
  counted_ = false;
}

void DailySession::callMade(bool higher, bool right) {
  runCalls_.push_back(higher);
  if (right) ++runRound_;
}

bool DailySession::takeReopen() { return std::exchange(reopen_, false); }

StoredDaily& DailySession::stored() {
  if (!stored_) stored_ = loadStore();
  return *stored_;
}

void DailySession::forget() {
  setUp_.reset();
  setUpCards_ = 0;
  playing_.reset();
  counted_ = false;
  runRound_ = 0;
  runCalls_.clear();
  reopen_ = false;
  stored_.reset();
}

}  // namespace game::daily
