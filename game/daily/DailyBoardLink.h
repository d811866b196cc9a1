// Where a counted daily result goes to the daily board. The board's client is
// not part of this build yet: this is the one call site it plugs into; until
// then the result is kept in the history (DailyStore) and nothing is sent.
#pragma once

#include <string>

#include "game/daily/DailyHistory.h"

namespace game::daily {

void sendToDailyBoard(const Date& date, Mode mode, bool won, const std::string& share);

}  // namespace game::daily
