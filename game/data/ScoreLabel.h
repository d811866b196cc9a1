// The running score as the games show it: "SCORE: " and the number. The games
// and the leaderboard read the number back from the label's trailing digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The number formed by the trailing decimal digits of `text` (in groups of three
// after a thousands separator, as ui::number writes them); none when it ends
// in no digit or the number does not fit a 32-bit signed integer.
std::optional<std::int32_t> trailingNumber(std::string_view text);

}  // namespace game
