// Reading the running score back from its label.
#include "game/data/ScoreLabel.h"

#include <limits>

namespace game {

std::int32_t trailingNumber(std::string_view text) {
  std::size_t begin = text.size();
  while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
  std::int64_t value = 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  for (std::size_t i = begin; i < text.size(); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kMax) return static_cast<std::int32_t>(kMax);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace game
