// The daily board's call site (see the header).
#include "game/daily/DailyBoardLink.h"

#include <string>

#include "engine/platform/Log.h"

namespace game::daily {

void sendToDailyBoard(engine::World&, const Date& date, Mode mode, bool won, std::int32_t score) {
  engine::log::info("daily: " + std::string(modeKey(mode)) + " of " + formatDate(date) + " " +
                    (won ? "won" : "played") + ", board score " + std::to_string(score) +
                    "; kept in the history (no daily board client in this build)");
}

}  // namespace game::daily
