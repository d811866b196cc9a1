// The league quiz's plain rules.
#include "game/quiz/QuizRules.h"

#include <algorithm>
#include <charconv>

namespace game::quiz {

// Holds the quiz's rules as plain functions that work on their arguments alone, with no view or
// profile. Roster lines become a name and a numeric code, names become rows of single letters, and
// the hint rules decide which buttons are on and which letters go. Text is handled as UTF-8
// characters stored in strings, so that an accented letter fills one slot.
int unlockThreshold(int numChallenge) {
  static constexpr std::array<int, kLeagues> kThresholds = {0, 0, 13, 39, 65, 90};
  if (numChallenge < 0 || numChallenge >= kLeagues) return 0;
  return kThresholds[static_cast<std::size_t>(numChallenge)];
}

std::optional<std::int32_t> parseCode(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text must be one number within 32 bits: "12" passes, while "12a", an empty text or
  // an overflowing value gives nothing.
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<RosterEntry> parseRosterEntry(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t dot = line.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  std::string_view id = line.substr(dot + 1);
  // Anything after a second dot is ignored: "ABC.12.7" gives the name ABC and id 12.
  if (const std::size_t second = id.find('.'); second != std::string_view::npos) id = id.substr(0, second);
  const std::optional<std::int32_t> code = parseCode(id);
  if (!code) return std::nullopt;
  return RosterEntry{std::string(line.substr(0, dot)), std::string(id), *code};
}

std::vector<std::string> letters(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The first byte tells how many bytes the character has. A stray continuation byte counts as
    // one, and the min below keeps a cut-off character inside the text.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = std::min(length, text.size() - i);
    out.emplace_back(text.substr(i, length));
    i += length;
  }
  return out;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += p;
  return out;
}

AnswerRows splitAnswer(std::string_view nombre) {
  std::vector<std::string> all = letters(nombre);
  AnswerRows rows;
  const auto underscore = std::find(all.begin(), all.end(), "_");
  const int k = underscore == all.end() ? -1 : static_cast<int>(underscore - all.begin());
  // A name with no underscore, or with one in first place, stays on a single row with all its
  // characters kept.
  if (k <= 0) {
    rows.filaUno = static_cast<int>(all.size());
    rows.respuesta = std::move(all);
    return rows;
  }
  rows.filaUno = k;
  rows.filaDos = static_cast<int>(all.size()) - k - 1;
  // Only the first underscore is removed; a later one stays in row two as a character.
  all.erase(all.begin() + k);
  rows.respuesta = std::move(all);
  return rows;
}

HintButtons hintsAvailable(int coins, bool answerFillsEverySlot, bool letrasQuitadas, bool completed) {
  HintButtons on{coins >= kPriceSolve, coins >= kPriceRemoveLetters, coins >= kPriceShowLetter};
  if (answerFillsEverySlot || letrasQuitadas) on.quitarLetras = false;
  // A completed puzzle switches off all three hints, whatever the coins allow.
  if (completed) on = {};
  return on;
}

std::vector<std::size_t> lettersToRemove(const std::vector<LetterButton>& buttons,
                                         const std::vector<std::string>& respuesta) {
  std::vector<float> scale(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) scale[i] = buttons[i].scaleX;
  std::vector<std::size_t> removed;
  auto hide = [&](std::size_t i) {
    scale[i] = 0;
    removed.push_back(i);
  };
  // A working copy, because each match uses up one letter: for an answer with two As, the first
  // two A buttons stay and a third one goes.
  std::vector<std::string> needed = respuesta;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const LetterButton& b = buttons[i];
    if (auto at = std::find(needed.begin(), needed.end(), b.label); at != needed.end()) {
      needed.erase(at);
    } else if (b.interactable) {
      hide(i);
    } else {
      // A letter locked by the show-letter hint that the answer no longer needs:
      // for every locked, full-size button, an interactable duplicate goes instead.
      for (std::size_t locked = 0; locked < buttons.size(); ++locked) {
        // The scale is read from the local copy, which hide() updates, so buttons removed earlier
        // in this call are already seen as gone.
        if (buttons[locked].interactable || scale[locked] != 1.0f) continue;
        for (std::size_t j = 0; j < buttons.size(); ++j) {
          if (buttons[j].interactable && buttons[j].label == buttons[locked].label) {
            hide(j);
            break;
          }
        }
      }
    }
  }
  return removed;
}

}  // namespace game::quiz
