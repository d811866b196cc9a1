// The league quiz's rules that need no scene: roster entries, the answer's two
// rows, the leagues' unlock thresholds, which hints a player can buy, and the
// letters the remove-letters hint takes away.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::quiz {

inline constexpr int kLeagues = 6;
inline constexpr int kPlayersPerLeague = 32;  // the progress label's denominator
inline constexpr int kCoinsPerSolve = 20;
inline constexpr int kPriceShowLetter = 25;
inline constexpr int kPriceRemoveLetters = 55;
inline constexpr int kPriceSolve = 100;
inline constexpr float kSolveDelay = 1.25f;
// How long a refused name's "NOT THE NAME" shows.
inline constexpr float kRefusedSeconds = 1.2f;

// Solved names needed to open league k (0 for the two leagues never locked).
int unlockThreshold(int numChallenge);

// One roster line: "NAME.id[.anything]". The id must be a decimal 32-bit integer.
struct RosterEntry {
  std::string nombre;     // the answer as the puzzle spells it, row break included
  std::string playerId;   // as written in the player database
  std::int32_t code = 0;  // the id as an integer, the profile's record of a solve
};
std::optional<RosterEntry> parseRosterEntry(std::string_view line);
// The id of a record (its playerId text) as the profile records it.
std::optional<std::int32_t> parseCode(std::string_view playerId);

// A name split into letters (one UTF-8 character each).
std::vector<std::string> letters(std::string_view text);

// The answer rows of a name: broken at its first "_" unless that is the first
// character; the break itself is not part of the answer.
struct AnswerRows {
  std::vector<std::string> respuesta;  // the answer's letters
  int filaUno = 0;
  int filaDos = 0;
};
AnswerRows splitAnswer(std::string_view nombre);
std::string joined(const std::vector<std::string>& parts);

// Which hint buttons are live.
struct HintButtons {
  bool resolver = false;
  bool quitarLetras = false;
  bool mostrarLetra = false;
  friend bool operator==(const HintButtons&, const HintButtons&) = default;
};
// `answerFillsEverySlot`: the answer's length equals the slots of both rows.
HintButtons hintsAvailable(int coins, bool answerFillsEverySlot, bool letrasQuitadas, bool completed);

// A letter button as the remove-letters hint sees it.
struct LetterButton {
  std::string label;
  bool interactable = true;
  float scaleX = 1;
};
// Indices of the letter buttons the remove-letters hint sets to scale 0, in the
// order it does so, for the answer `respuesta`.
std::vector<std::size_t> lettersToRemove(const std::vector<LetterButton>& buttons,
                                         const std::vector<std::string>& respuesta);

}  // namespace game::quiz
