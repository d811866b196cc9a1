// The line a player copies after opening a pack: how many cards and the best of them.
#pragma once

#include <string>
#include <vector>

#include "game/data/JugadorZan.h"

namespace game::packs {

// "Pitch Quiz · Pack of 12 cards · best card: NAME (64 GK)"; the cards best first.
// An empty pack says so instead of naming a card.
std::string resultLine(const std::vector<JugadorZan>& bestFirst);

}  // namespace game::packs
