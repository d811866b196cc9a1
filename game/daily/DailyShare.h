// The spoiler-free texts SHARE copies for a daily result: the day number, the
// game, what the result looked like (never a name), and the game's address.
//
//   Pitch Quiz daily #360 · Guess the player
//   ⬛🟩⬛🟩🟩⬛⬛🟩⬛⬛⬛⬛ 4/12 ✅
//   https://pitchquiz.org
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::daily {

// The game's address in shared results: the packages' home page (the build's
// PQ_HOMEPAGE setting, cmake/Packaging.cmake).
std::string_view gameAddress();

// One square per element of the guess card (ElementoCarta order): uncovered
// at the answer or not.
std::string shareGuess(long day, const std::array<bool, 12>& uncovered, bool won);
// One arrow per call of the run (true: HIGHER), the last call a cross when it was wrong.
std::string shareRun(long day, const std::vector<bool>& calls, bool endedWrong);
// The quiz name solved or not, and the hints bought on the way.
std::string shareQuiz(long day, int hintsUsed, bool solved);

}  // namespace game::daily
