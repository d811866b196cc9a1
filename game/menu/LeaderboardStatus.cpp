// The leaderboard's load state.
#include "game/menu/LeaderboardStatus.h"

namespace game::leaderboard {

namespace {
bool loaded_ = false;
bool failed_ = false;
}  // namespace

bool loaded() { return loaded_; }
bool failed() { return failed_; }

void setState(bool loadedNow, bool failedNow) {
  loaded_ = loadedNow;
  failed_ = failedNow;
}

}  // namespace game::leaderboard
