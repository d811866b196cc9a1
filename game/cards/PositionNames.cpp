#include "game/cards/PositionNames.h"

#include <algorithm>
#include <array>

#include "game/ui/Tr.h"

namespace game::cards {

namespace {

// TRANSLATORS: the positions' short forms on a card, as the language's football
// games and fans write them (keep them to three letters or so).
constexpr std::array<std::string_view, 17> kCodes = {N_("GK"),  N_("CB"),  N_("RB"), N_("LB"),  N_("RWB"),
                                                     N_("LWB"), N_("CDM"), N_("CM"), N_("CAM"), N_("LM"),
                                                     N_("RM"),  N_("RW"),  N_("LW"), N_("ST"),  N_("CF"),
                                                     N_("RF"),  N_("LF")};

}  // namespace

std::string positionName(std::string_view code) {
  if (std::find(kCodes.begin(), kCodes.end(), code) == kCodes.end()) return std::string(code);
  return tr(code);
}

}  // namespace game::cards
