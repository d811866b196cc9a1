// The leaderboard's load state.
#include "game/menu/LeaderboardStatus.h"

namespace game::leaderboard {

namespace {
bool wired_ = false;
bool loaded_ = false;
bool failed_ = false;
}  // namespace

// Until a leaderboard component reports its state, the board counts as loaded:
// the menu opens and its panel shows the rows as built.
bool loaded() { return wired_ ? loaded_ : true; }
bool failed() { return failed_; }

void setState(bool loadedNow, bool failedNow) {
  wired_ = true;
  loaded_ = loadedNow;
  failed_ = failedNow;
}

}  // namespace game::leaderboard
