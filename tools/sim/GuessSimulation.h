// Round set-ups of the real guess-game scene, run headless: each round a fresh
// load of scene 1 over the shared data a menu start prepares, reported as what
// set-up chose and the order in which the hints then come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace pqsim {

struct GuessRound {
  std::size_t target = 0;  // index in the database list (data lines in file order)
  std::vector<std::string>
      uncovered;  // the two elements set-up uncovered: rating, position, nation, club, pac ... phy
  std::vector<std::string> options;  // the four option labels, in order
  int answer = 0;                    // the right option
  std::vector<std::string> hints;    // the eight hint names in the order they are announced
};

// The round as one line of JSON: {"target": R, "uncovered": [...], "options":
// [...], "answer": K, "hints": [...]}.
std::string toJson(const GuessRound& round);

// Runs `rounds` round set-ups in `world` (with the game's scenes registered):
// loads scene 1, reads what set-up did, then presses the hint button through
// the eight hints to learn their order. Calls `report` after each round. Returns
// an error text when a round could not be set up (no player database).
std::optional<std::string> runGuessRounds(engine::World& world, int rounds,
                                          const std::function<void(const GuessRound&)>& report);

}  // namespace pqsim
