// Where a counted daily result goes to the daily board: the one call site the
// board's client plugs into. The client (game::submitDailyScore in
// game/menu/LeaderboardDaily.h, on the leaderboard's branch) is not in this
// build yet; until it is, the result is kept in the history (DailyStore) and
// nothing is sent. Wiring it is one line in DailyBoardLink.cpp:
//   submitDailyScore(world, formatDate(date), std::string(modeKey(mode)), score);
#pragma once

#include <cstdint>

#include "game/daily/DailyHistory.h"

namespace engine {
class World;
}

namespace game::daily {

// `score`: the guess's points, the run's right calls, the quiz's coins.
void sendToDailyBoard(engine::World& world, const Date& date, Mode mode, bool won, std::int32_t score);

}  // namespace game::daily
