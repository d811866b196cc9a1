// What the guess game needs to know of the online leaderboard: whether it
// failed to load (its button is hidden and no entry is offered) and whether it
// can take a score now (loaded and not failed).
#pragma once

namespace game::guessleaderboard {

bool failed();
bool available();

// The load state, until the leaderboard component is part of the build: set by
// the leaderboard's start-up (or a test).
void setState(bool loaded, bool failed);

}  // namespace game::guessleaderboard
