// The daily board's call site (see the header).
#include "game/daily/DailyBoardLink.h"

#include "engine/platform/Log.h"

namespace game::daily {

void sendToDailyBoard(const Date& date, Mode mode, bool won, const std::string&) {
  engine::log::info("daily: " + std::string(modeKey(mode)) + " of " + formatDate(date) + " " +
                    (won ? "won" : "played") + "; kept in the history (no daily board client yet)");
}

}  // namespace game::daily
