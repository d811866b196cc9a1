// Reading the running score back from its label.
#include "game/data/ScoreLabel.h"

#include <limits>
#include <string>

namespace game {

std::optional<std::int32_t> trailingNumber(std::string_view text) {
  // The digits at the end, in groups of three apart from the first when the
  // label shows thousands separators (1,234 / 1.234 / 1 234 with U+202F).
  static constexpr std::string_view kThin = "\u202F";
  std::string digits;
  std::size_t end = text.size();
  while (true) {
    std::size_t begin = end;
    while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
    if (begin == end) break;
    digits.insert(0, text.substr(begin, end - begin));
    if (end - begin != 3 || begin < 2) break;
    const std::string_view before = text.substr(0, begin);
    std::size_t separator = 0;
    if (before.back() == ',' || before.back() == '.') separator = 1;
    else if (before.size() > kThin.size() && before.ends_with(kThin)) separator = kThin.size();
    if (separator == 0 || before[before.size() - separator - 1] < '0' ||
        before[before.size() - separator - 1] > '9')
      break;
    end = begin - separator;
  }
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace game
