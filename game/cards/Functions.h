// The card presentation component of a scene that shows cards. For now it holds
// the two rules every card follows: the card type code computed from the rating
// and the card-type text, and the label colour each code gives.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/Colour.h"

namespace engine {
class Text;
}

class Functions : public engine::Component {
 public:
  // Card type code: 0-2 rare gold/silver/bronze, 3-5 common gold/silver/bronze
  // (gold from 75, silver 65-74, bronze up to 64), 7 "Rulebreaker", 8 "RTTF",
  // 9 "OTW", 10 "Heroe", -1 any other text. Carriage returns in `tipo` are
  // ignored (the type is the last column of a database line); nothing else is
  // trimmed and the comparison is case-sensitive. Uses no state of the component.
  static std::int32_t AsignarTipoCarta(std::int32_t media, std::string_view tipo);

  // The label colour of a card type code: dark grey for 0-5, yellow for 6, 7, 9
  // and 10, cyan for 8, black for anything else.
  static engine::Color ColorTipoCarta(std::int32_t tipo);

  // Colours the rating, position and name labels of a drawn card, then its six
  // attribute labels when the first of them is present (a mini card has none).
  static void ComprobarColorTipoCarta(std::int32_t tipo, engine::Text* media,
                                      engine::Text* posicion, engine::Text* nombre,
                                      engine::Text* pac, engine::Text* sho,
                                      engine::Text* pas, engine::Text* dri,
                                      engine::Text* def, engine::Text* phy);
};
