// The daily challenge's set-ups for a run of dates, derived by the game's own
// daily derivation over the packaged database (or the one in --assets).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/daily/DailyDerivation.h"

namespace pqsim {

// The set-up as one line of JSON: {"date","day","guess":{"target","uncovered",
// "options"},"higherlower":{"cards"},"quiz":{"league","player"}}; a part the
// database cannot set up is null.
std::string toJson(const game::daily::DailySetUp& setUp);

// Reads the packaged database and rosters, then reports the set-ups of `days`
// dates from `first` on. Returns an error text when the database gives no card.
std::optional<std::string> runDailySetUps(const game::daily::Date& first, int days,
                                          const std::function<void(const game::daily::DailySetUp&)>& report);

}  // namespace pqsim
