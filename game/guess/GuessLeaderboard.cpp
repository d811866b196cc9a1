// The leaderboard's load state as the guess game reads it.
#include "game/guess/GuessLeaderboard.h"

namespace game::guessleaderboard {

namespace {
bool loaded_ = false;
bool failed_ = false;
}  // namespace

bool failed() { return failed_; }
bool available() { return loaded_ && !failed_; }
void setState(bool loaded, bool failedNow) {
  loaded_ = loaded;
  failed_ = failedNow;
}

}  // namespace game::guessleaderboard
