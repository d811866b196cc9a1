// Small rules of the menu screens that need no scene: the user name as shown,
// and the colour bands of the scores screen's counters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::menurules {

// The part of a stored user name before the first "_" (the whole text without
// one); empty when there is none.
std::string nombreVisible(const std::optional<std::string>& nomUsuario);

// Which colour band a figure falls in: below 60, 60 to 79, 80 and above.
enum class Banda { Rojo, Amarillo, Verde };
Banda bandaDe(std::int32_t numero);

// A slider's value on the counters' 0-99 scale: rescaled by 99 / maximum when
// the maximum is not 99, rounded to the nearest integer with halves to even.
// None when the maximum is 0 (nothing to rescale by).
std::optional<std::int32_t> valorEnEscala99(float value, float maxValue);

}  // namespace game::menurules
