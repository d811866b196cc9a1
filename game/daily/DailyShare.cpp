// The daily results' share texts.
#include "game/daily/DailyShare.h"

namespace game::daily {

namespace {

// Builds each share text from a heading, a result line of symbols and counts, and a footer with
// the address. The symbols are UTF-8 bytes written as escapes, so the source file's encoding does
// not matter to them.
constexpr std::string_view kUncovered = "\xF0\x9F\x9F\xA9";  // green square
constexpr std::string_view kCovered = "\xE2\xAC\x9B";        // black square
constexpr std::string_view kHigher = "\xE2\xAC\x86";         // up arrow
constexpr std::string_view kLower = "\xE2\xAC\x87";          // down arrow
constexpr std::string_view kRight = "\xE2\x9C\x85";          // check mark
constexpr std::string_view kWrong = "\xE2\x9D\x8C";          // cross

std::string heading(long day, std::string_view game) {
  return "Pitch Quiz daily #" + std::to_string(day) + " \xC2\xB7 " + std::string(game) + "\n";
}

std::string footer() { return "\n" + std::string(gameAddress()); }

}  // namespace

#ifndef PQ_HOMEPAGE
#define PQ_HOMEPAGE "https://pitchquiz.org"
#endif
std::string_view gameAddress() { return PQ_HOMEPAGE; }

std::string shareGuess(long day, const std::array<bool, 12>& uncovered, bool won) {
  std::string text = heading(day, "Guess the player");
  int shown = 0;
  for (bool u : uncovered) {
    text += u ? kUncovered : kCovered;
    shown += u;
  }
  text += " " + std::to_string(shown) + "/12 " + std::string(won ? kRight : kWrong);
  return text + footer();
}

std::string shareRun(long day, const std::vector<bool>& calls, bool endedWrong) {
  std::string text = heading(day, "Higher or lower");
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const bool last = i + 1 == calls.size();
    // The cross takes the place of the last arrow: calls of higher, lower, higher with endedWrong
    // give up, down, cross and then "2 right".
    text += last && endedWrong ? kWrong : (calls[i] ? kHigher : kLower);
  }
  // The empty check keeps the unsigned size from wrapping below zero when a run ended wrong with
  // no calls.
  const std::size_t right = calls.size() - (endedWrong && !calls.empty() ? 1 : 0);
  text += " " + std::to_string(right) + " right";
  return text + footer();
}

std::string shareQuiz(long day, int hintsUsed, bool solved) {
  std::string text = heading(day, "League quiz");
  // Only exactly one hint takes the singular, so zero reads "0 hints".
  text += std::string(solved ? kRight : kWrong) + " " + std::to_string(hintsUsed) +
          (hintsUsed == 1 ? " hint" : " hints");
  return text + footer();
}

}  // namespace game::daily
