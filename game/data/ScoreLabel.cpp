// Reading the running score back from its label.
#include "game/data/ScoreLabel.h"

#include <limits>

namespace game {

std::optional<std::int32_t> trailingNumber(std::string_view text) {
  std::size_t begin = text.size();
  while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
  if (begin == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (std::size_t k = begin; k < text.size(); ++k) {
    value = value * 10 + (text[k] - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace game
