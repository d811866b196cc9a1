// The menu's small rules.
#include "game/menu/MenuRules.h"

#include <cmath>

namespace game::menurules {

std::string nombreVisible(const std::optional<std::string>& nomUsuario) {
  if (!nomUsuario || nomUsuario->empty()) return {};
  return nomUsuario->substr(0, nomUsuario->find('_'));
}

Banda bandaDe(std::int32_t numero) {
  if (numero < 60) return Banda::Rojo;
  if (numero < 80) return Banda::Amarillo;
  return Banda::Verde;
}

std::optional<std::int32_t> valorEnEscala99(float value, float maxValue) {
  if (maxValue == 0.0f) return std::nullopt;
  float scaled = value;
  if (maxValue != 99.0f) scaled = value * 99.0f / maxValue;
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<std::int32_t>(std::nearbyint(scaled));
}

}  // namespace game::menurules
