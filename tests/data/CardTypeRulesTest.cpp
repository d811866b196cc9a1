// The card type code from rating and type text, and the label colour of each code.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/cards/Functions.h"

using namespace game;

namespace {

// Pins two rules of the card functions: the code worked out from a rating and a type text, and the
// colour that code puts on a card's labels. The first runs as a plain table. The second needs real
// Text components, so a fixture builds them in a World and reads their colour back after the call.
struct TypeCase {
  int media;
  std::string tipo;
  int expected;
};

TEST(AsignarTipoCarta, RatingBandsAndTypeTexts) {
  // Ratings split at 75 and 65, so 75, 74 and 64 give 0, 1 and 2 for "Rare", and 3, 4 and 5 for
  // "Non-Rare". Carriage returns are ignored wherever they stand, but case, spaces and a line feed
  // count, and an unmatched text gives -1.
  const TypeCase cases[] = {
      {75, "Rare", 0},       {74, "Rare", 1},      {65, "Rare", 1},        {64, "Rare", 2},
      {94, "Rare", 0},       {-5, "Rare", 2},      {75, "Non-Rare", 3},    {74, "Non-Rare", 4},
      {65, "Non-Rare", 4},   {64, "Non-Rare", 5},  {40, "Rulebreaker", 7}, {90, "Rulebreaker", 7},
      {50, "RTTF", 8},       {60, "OTW", 9},       {30, "Heroe", 10},      {80, "Rare\r", 0},
      {70, "Non-Rare\r", 4}, {70, "Ra\rre\r", 1},  {70, "RTTF\r", 8},      {70, "rare", -1},
      {70, "RARE", -1},      {70, "non-rare", -1}, {70, "Rare ", -1},      {70, " Rare", -1},
      {70, "", -1},          {70, "Special", -1},  {70, "Heroe\n", -1},
  };
  for (const TypeCase& c : cases) {
    EXPECT_EQ(Functions::AsignarTipoCarta(c.media, c.tipo), c.expected)
        << "media " << c.media << ", type text \"" << c.tipo << "\"";
  }
}

class LabelColours : public ::testing::Test {
 protected:
  // The world is declared before the card because the card's initialiser calls it.
  engine::World world;
  engine::GameObject& card = world.createObject("Card");
  engine::Text* label(const char* name) { return &card.addChild(name).addComponent<engine::Text>(); }
};

TEST_F(LabelColours, EachCodeGivesItsColour) {
  const engine::Color grey = engine::htmlColor("#212121");
  const engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  const engine::Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
  const std::pair<int, engine::Color> cases[] = {
      {0, grey},
      {3, grey},
      {5, grey},
      {6, yellow},
      {7, yellow},
      {8, cyan},
      {9, yellow},
      {10, yellow},
      {-1, engine::Color::black()},
      {11, engine::Color::black()},
  };
  for (const auto& [tipo, colour] : cases) {
    // Fresh labels for each code, so no colour is left over from the case before.
    engine::Text* labels[9];
    for (engine::Text*& l : labels) l = label("label");
    Functions::ComprobarColorTipoCarta(tipo, labels[0], labels[1], labels[2], labels[3], labels[4], labels[5],
                                       labels[6], labels[7], labels[8]);
    for (engine::Text* l : labels) EXPECT_EQ(l->color, colour) << "code " << tipo;
  }
}

TEST_F(LabelColours, MiniCardColoursOnlyRatingPositionAndName) {
  engine::Text* media = label("media");
  engine::Text* posicion = label("posicion");
  engine::Text* nombre = label("nombre");
  engine::Text* untouched = label("other");
  // A mini card has three labels, so the other six arguments are null and the call has to pass
  // over them.
  Functions::ComprobarColorTipoCarta(8, media, posicion, nombre, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
  const engine::Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
  EXPECT_EQ(media->color, cyan);
  EXPECT_EQ(posicion->color, cyan);
  EXPECT_EQ(nombre->color, cyan);
  // This label was not handed to the call, so it is expected to be white still.
  EXPECT_EQ(untouched->color, engine::Color::white());
}

}  // namespace
