// Openings of the real pack opener, run headless in the menu scene: each from
// the same fresh start (a new profile with the pack's price in coins, the free
// pack not yet taken that day), reported as the cards drawn and shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace pqsim {

struct PackOpening {
  std::vector<int> cards;  // indices in the database list (data lines in file order), in draw order
  std::vector<int> shown;  // the same cards in grid order, best first
  std::optional<int> featured;
  bool reveal = false;
  bool refused = false;
};

// {"cards": [...], "shown": [...], "featured": R, "reveal": B, "refused": B};
// "featured" is null for a refused opening.
std::string toJson(const PackOpening& opening);

// Opens pack `pack` (0 to 11) `openings` times in `world` (with the game's scenes
// registered), as an advert pack when `advert` is set. Calls `report` after each.
// Returns an error text when the menu scene has no pack opener or no database.
std::optional<std::string> runPackOpenings(engine::World& world, int pack, int openings, bool advert,
                                           const std::function<void(const PackOpening&)>& report);

}  // namespace pqsim
