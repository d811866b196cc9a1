// Names as shown.
#include "game/cards/DisplayName.h"

#include <algorithm>

namespace game {

std::string displayName(std::string_view nombre) {
  std::string shown(nombre);
  std::replace(shown.begin(), shown.end(), '_', ' ');
  return shown;
}

}  // namespace game
