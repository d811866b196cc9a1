// The links the menu's link buttons open (settings of the game, not typed by
// the player). Only http and https links are opened.
#pragma once

namespace game::menulinks {

inline constexpr const char* kPrivacy = "https://pitchquiz.example.org/privacy";
inline constexpr const char* kRate = "https://pitchquiz.example.org/rate";
inline constexpr const char* kMoreGames = "https://pitchquiz.example.org/games";

}  // namespace game::menulinks
