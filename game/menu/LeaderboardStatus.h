// The online leaderboard's load state, as the menu's hub and the games read it:
// loaded once a full snapshot of the 25 best has been shown, failed once a load
// failed or the board held fewer than 25 entries. Both only ever turn true.
#pragma once

namespace game::leaderboard {

bool loaded();
bool failed();

// Until the leaderboard component is part of the build, the state is held here
// and set by the scene (or a test).
void setState(bool loadedNow, bool failedNow);

}  // namespace game::leaderboard
