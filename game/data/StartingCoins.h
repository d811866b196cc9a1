// The coins of a first start, and the carry-over of an earlier edition's
// balance: one rule for every way into the game (the menu's start-up, a game
// scene started directly), so that a first start is the same wherever it is.
#pragma once

#include <cstdint>

namespace game {

class Player;

inline constexpr std::int32_t kStartingCoins = 600;

// While "monedasinicio" is 0: grants kStartingCoins (saved) unless a stored
// profile came back, then sets "packcoins" (unless an earlier balance is there)
// and "monedasinicio". Then, while "20to21" is 0, carries a positive
// "packcoins" into the coins (saved). `perfilCargado`: the start found a stored
// profile, whose coins are never replaced by the grant.
void concederMonedasIniciales(Player& jugador, bool perfilCargado);

}  // namespace game
