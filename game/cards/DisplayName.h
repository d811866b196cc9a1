// How a footballer's name reads on screen. A league's roster spells a name with
// "_" between its words ("JACK_ROWE"), and the record keeps that spelling (the
// quiz's answer is spelt from it); wherever the name is shown, the player reads
// the words apart ("JACK ROWE").
#pragma once

#include <string>
#include <string_view>

namespace game {

// `nombre` with every "_" shown as a space.
std::string displayName(std::string_view nombre);

}  // namespace game
