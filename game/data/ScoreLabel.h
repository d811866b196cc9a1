// The running score as the games show it: "SCORE: " and the number. The games
// and the leaderboard read the number back from the label's trailing digits.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The number formed by the trailing decimal digits of `text`; 0 when it ends in
// no digit. Saturates at the largest 32-bit value instead of overflowing.
std::int32_t trailingNumber(std::string_view text);

}  // namespace game
