// The daily board's call site.
#include "game/daily/DailyBoardLink.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/menu/LeaderboardDaily.h"

namespace game::daily {

// Scores a quiz result, and hands a daily play's score to the board's client, logging what became
// of it. The sender returns nothing, so its caller does not learn whether the score was sent,
// kept, unnamed or refused. Whether the play was won goes only into the log text; the client gets
// the date, the mode's key and the score.
std::int32_t quizBoardScore(bool solved, int hints) {
  if (!solved) return 0;
  return hints == 0 ? 3 : hints == 1 ? 2 : 1;
}

void sendToDailyBoard(engine::World& world, const Date& date, Mode mode, bool won, std::int32_t score) {
  const std::string what = std::string(modeKey(mode)) + " of " + formatDate(date) + " " +
                           (won ? "won" : "played") + ", score " + std::to_string(score);
  switch (submitDailyScore(world, formatDate(date), std::string(modeKey(mode)), score)) {
    case DailySubmit::Sending: engine::log::info("daily: " + what + " sent to the daily board"); break;
    case DailySubmit::Kept:
      engine::log::info("daily: " + what + " kept for the daily board, sent when online");
      break;
    case DailySubmit::NoName:
      engine::log::info("daily: " + what + " not sent to the daily board: no leaderboard name yet");
      break;
    case DailySubmit::Refused: engine::log::warning("daily: " + what + " refused by the daily board"); break;
  }
}

}  // namespace game::daily
