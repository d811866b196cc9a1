// A card's position as players of the current language read it: the data's
// codes (GK, CB, ST ...) stay the game's, only the label shows the local one.
#pragma once

#include <string>
#include <string_view>

namespace game::cards {

// The position's short form in the current language; a code the game does not
// know is shown as it is.
std::string positionName(std::string_view code);

}  // namespace game::cards
