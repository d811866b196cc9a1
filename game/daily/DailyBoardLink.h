// Where a counted daily result goes to the daily board (game/menu/LeaderboardDaily.h):
// the one call site of the daily plays. Played offline, the result is kept by
// the board's client until the leaderboard is reachable; the history keeps it
// in any case (DailyStore).
#pragma once

#include <cstdint>

#include "game/daily/DailyHistory.h"

namespace engine {
class World;
}

namespace game::daily {

// The daily board's score of a quiz result: 3 found without a hint, 2 with one,
// 1 with more, 0 not found.
std::int32_t quizBoardScore(bool solved, int hints);

// `score`: the guess round's points, the run's right calls, quizBoardScore.
void sendToDailyBoard(engine::World& world, const Date& date, Mode mode, bool won, std::int32_t score);

}  // namespace game::daily
