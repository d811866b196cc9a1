// The card type and label colour rules of Functions.
#include "game/cards/Functions.h"

#include <cassert>
#include <string>

#include "engine/ui/Text.h"

namespace game {

namespace {

// Turns a rating and a card-type text into a type code, and a type code into a label colour.
// AsignarTipoCarta drops carriage returns and passes the text to codeFor, which looks at the
// rating only for "Rare" and "Non-Rare". ComprobarColorTipoCarta paints a card's labels with the
// single colour that ColorTipoCarta gives for a code. Nothing is remembered between calls.
enum class Band { Gold, Silver, Bronze };

Band bandOf(std::int32_t media) {
  if (media >= 75) return Band::Gold;
  if (media >= 65) return Band::Silver;
  return Band::Bronze;
}

std::int32_t codeFor(std::int32_t media, std::string_view tipo) {
  if (tipo == "Rare" || tipo == "Non-Rare") {
    // The type picks the group of three and the band picks the place in it: a rating of 70 with
    // "Non-Rare" gives 3 + 1 = 4.
    const std::int32_t common = tipo == "Rare" ? 0 : 3;
    switch (bandOf(media)) {
      case Band::Gold: return common + 0;
      case Band::Silver: return common + 1;
      case Band::Bronze: return common + 2;
    }
  }
  if (tipo == "Rulebreaker") return 7;
  if (tipo == "RTTF") return 8;
  if (tipo == "OTW") return 9;
  if (tipo == "Heroe") return 10;
  return -1;
}

}  // namespace

std::int32_t Functions::AsignarTipoCarta(std::int32_t media, std::string_view tipo) {
  // Text without a carriage return goes straight through, so a copy is made only when there is
  // something to remove.
  if (tipo.find('\r') == std::string_view::npos) return codeFor(media, tipo);
  std::string cleaned;
  cleaned.reserve(tipo.size());
  for (char c : tipo) {
    if (c != '\r') cleaned.push_back(c);
  }
  return codeFor(media, cleaned);
}

engine::Color Functions::ColorTipoCarta(std::int32_t tipo) {
  constexpr engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  constexpr engine::Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
  if (tipo >= 0 && tipo <= 5) return engine::htmlColor("#212121");
  // This test has to come before the 6 to 10 range, which would otherwise turn code 8 yellow.
  if (tipo == 8) return cyan;
  if (tipo >= 6 && tipo <= 10) return yellow;
  return engine::Color::black();
}

void Functions::ComprobarColorTipoCarta(std::int32_t tipo, engine::Text* media, engine::Text* posicion,
                                        engine::Text* nombre, engine::Text* pac, engine::Text* sho,
                                        engine::Text* pas, engine::Text* dri, engine::Text* def,
                                        engine::Text* phy) {
  assert(media && posicion && nombre && "a drawn card always has these three labels");
  const engine::Color color = ColorTipoCarta(tipo);
  media->color = color;
  posicion->color = color;
  nombre->color = color;
  // Callers pass either all six attribute labels or none, so only the first is tested.
  if (pac == nullptr) return;
  for (engine::Text* label : {pac, sho, pas, dri, def, phy}) label->color = color;
}

}  // namespace game
