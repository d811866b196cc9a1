// Drawing full and mini cards from a record: the element order, goalkeeper
// codes, colours per type code, missing sprites, first match of a name, the
// stop at a type code without a background, cards with too few parts, and the
// card objects the scenes copy.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardPrefabs.h"
#include "game/cards/CardSprites.h"
#include "game/cards/DisplayName.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/JugadorZan.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;

constexpr engine::Color kMarker{0.1f, 0.2f, 0.3f, 1};  // a colour no rule gives
constexpr engine::Color kDarkGrey = engine::Color::rgba8(0x21, 0x21, 0x21);
constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr engine::Color kCyan{0, 1, 1, 1};

JugadorZan striker() {
  JugadorZan j;
  j.nombre = "T. Pearce";
  j.playerId = "168282";
  j.urlFoto = "168282";
  j.equipo = "Radgate Town";
  j.nacionalidad = "England";
  j.media = 78;
  j.posicion = "ST";
  j.pac = 87;
  j.sho = 81;
  j.pas = 70;
  j.dri = 79;
  j.def = 40;
  j.phy = 75;
  j.tipo = 0;
  return j;
}

class Cards : public ::testing::Test {
 protected:
  pqtest::Harness h;
  GameObject& hub = h.world().createObject("hub");
  DataManager& data = hub.addComponent<DataManager>();
  Functions& f = hub.addComponent<Functions>();

  void SetUp() override {
    f.dm = &data;
    data.lTipoDeCartas = cardsprites::cardBackgrounds();
    data.lTipoDeCartasMini = cardsprites::miniCardBackgrounds();
    data.imgJugadores = {{"100000", "photo"}, {"168282", "photo"}};
    data.banderas = {{"Spain", "flag"}, {"England", "flag"}};
    data.escudos = {{"Radgate Town", "crest"}, {"Lowmoor Athletic", "crest"}};
  }

  std::vector<engine::Image*> images(GameObject& card) { return card.getComponentsInChildren<engine::Image>(); }
  std::vector<engine::Text*> texts(GameObject& card) { return card.getComponentsInChildren<engine::Text>(); }
  std::string spriteOf(engine::Image* image) { return image->sprite ? image->sprite->name : "<none>"; }
  void markAll(GameObject& card) {
    for (auto* text : texts(card)) {
      text->text = "?";
      text->color = kMarker;
    }
  }
};

TEST_F(Cards, FullCardGetsEveryPartInItsPlace) {
  GameObject& card = buildFullCard(h.world(), nullptr);
  f.CargarCarta(card, striker());
  const auto im = images(card);
  const auto tx = texts(card);
  ASSERT_EQ(im.size(), 4u);
  ASSERT_EQ(tx.size(), 9u);
  EXPECT_EQ(spriteOf(im[0]), "Gold_Rare");
  EXPECT_EQ(im[0]->sprite->kind, "card");
  EXPECT_EQ(spriteOf(im[1]), "168282");
  EXPECT_EQ(spriteOf(im[2]), "England");
  EXPECT_EQ(spriteOf(im[3]), "Radgate Town");
  EXPECT_EQ(tx[0]->text, "T. Pearce");
  EXPECT_EQ(tx[1]->text, "78");
  EXPECT_EQ(tx[2]->text, "ST");
  const char* expected[6] = {"87 PAC", "81 SHO", "70 PAS", "79 DRI", "40 DEF", "75 PHY"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tx[3 + i]->text, expected[i]);
  for (auto* text : tx) EXPECT_EQ(text->color, kDarkGrey);
}

// A league's roster spells names with "_" between the words; cards show the
// words apart and the record keeps its spelling (the quiz spells the answer from it).
TEST_F(Cards, ARosterSpeltNameIsShownWithSpacesAndKeptAsStored) {
  JugadorZan rostered = striker();
  rostered.nombre = "JACK_ROWE";
  GameObject& full = buildFullCard(h.world(), nullptr);
  GameObject& mini = buildMiniCard(h.world(), nullptr);
  f.CargarCarta(full, rostered);
  f.CargarCartaMini(mini, rostered);
  EXPECT_EQ(texts(full)[0]->text, "JACK ROWE");
  EXPECT_EQ(texts(mini)[0]->text, "JACK ROWE");
  EXPECT_EQ(rostered.nombre, "JACK_ROWE");
}

TEST(DisplayName, ShowsEveryUnderscoreAsASpaceAndLeavesTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"JACK_ROWE", "JACK ROWE"},         {"A_B_C", "A B C"}, {"T. Pearce", "T. Pearce"}, {"_", " "}, {"", ""},
      {"Émile_Laurent", "Émile Laurent"},
  };
  for (const auto& [stored, shown] : cases) EXPECT_EQ(displayName(stored), shown) << stored;
}

struct PositionCase {
  const char* name;
  const char* posicion;
  bool goalkeeperCodes;
};
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class CardPositions : public Cards, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(CardPositions, OnlyExactlyGKGetsTheGoalkeeperCodes) {
  GameObject& card = buildFullCard(h.world(), nullptr);
  JugadorZan keeper = striker();
  keeper.posicion = GetParam().posicion;
  f.CargarCarta(card, keeper);
  const auto tx = texts(card);
  const char* keeperCodes[6] = {"87 DIV", "81 HAN", "70 KIC", "79 REF", "40 SPE", "75 POS"};
  const char* outfieldCodes[6] = {"87 PAC", "81 SHO", "70 PAS", "79 DRI", "40 DEF", "75 PHY"};
  const auto& codes = GetParam().goalkeeperCodes ? keeperCodes : outfieldCodes;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tx[3 + i]->text, codes[i]);
  EXPECT_EQ(tx[2]->text, GetParam().posicion);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardPositions,
                         ::testing::Values(PositionCase{"Goalkeeper", "GK", true},
                                           PositionCase{"LowerCaseIsOutfield", "gk", false},
                                           PositionCase{"TrailingSpaceIsOutfield", "GK ", false},
                                           PositionCase{"Defender", "CB", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ColourCase {
  int tipo;
  engine::Color colour;
  const char* background;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << "tipo " << c.tipo; }

class CardColours : public Cards, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(CardColours, EveryLabelTakesTheColourOfTheTypeCode) {
  const ColourCase c = GetParam();
  JugadorZan j = striker();
  j.tipo = c.tipo;
  GameObject& card = buildFullCard(h.world(), nullptr);
  GameObject& mini = buildMiniCard(h.world(), nullptr);
  f.CargarCarta(card, j);
  f.CargarCartaMini(mini, j);
  for (auto* text : texts(card)) EXPECT_EQ(text->color, c.colour);
  for (auto* text : texts(mini)) EXPECT_EQ(text->color, c.colour);
  EXPECT_EQ(spriteOf(images(card)[0]), c.background);
  EXPECT_EQ(spriteOf(images(mini)[0]), c.background);
  EXPECT_EQ(images(mini)[0]->sprite->kind, "card-mini");
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CardColours,
    ::testing::Values(ColourCase{0, kDarkGrey, "Gold_Rare"}, ColourCase{2, kDarkGrey, "Bronze_Rare"},
                      ColourCase{5, kDarkGrey, "Bronze_Common"}, ColourCase{6, kYellow, "Special"},
                      ColourCase{7, kYellow, "Rule_Breaker"}, ColourCase{8, kCyan, "Final_Run"},
                      ColourCase{9, kYellow, "Rising_Star"}, ColourCase{10, kYellow, "Hero"}));

TEST_F(Cards, MissingCrestLeavesAnEmptyImageAndDrawsTheRest) {
  GameObject& card = buildFullCard(h.world(), nullptr);
  JugadorZan j = striker();
  j.equipo = "Nowhere Rovers";
  f.CargarCarta(card, j);
  const auto im = images(card);
  EXPECT_FALSE(im[3]->sprite.has_value());
  EXPECT_EQ(im[3]->color.a, 0) << "an image without a sprite shows nothing";
  EXPECT_EQ(spriteOf(im[0]), "Gold_Rare");
  EXPECT_EQ(spriteOf(im[1]), "168282");
  EXPECT_EQ(spriteOf(im[2]), "England");
  EXPECT_EQ(texts(card)[8]->text, "75 PHY");
  // Drawn again with a known club, the crest shows again.
  f.CargarCarta(card, striker());
  EXPECT_EQ(spriteOf(im[3]), "Radgate Town");
  EXPECT_EQ(im[3]->color.a, 1);
}

TEST_F(Cards, TwoSpritesOfOneNameGiveTheFirst) {
  data.escudos = {{"Lowmoor Athletic", "crest"},
                  {"Radgate Town", "crest", 10, 10},
                  {"Radgate Town", "crest", 20, 20}};
  auto crest = f.CargarEquipo("Radgate Town");
  ASSERT_TRUE(crest.has_value());
  EXPECT_FLOAT_EQ(crest->width, 10);
  // Refilled with the same length, the order now differs: the look-up follows.
  data.escudos = {{"Radgate Town", "crest", 30, 30},
                  {"Radgate Town", "crest", 10, 10},
                  {"Lowmoor Athletic", "crest"}};
  EXPECT_FLOAT_EQ(f.CargarEquipo("Radgate Town")->width, 30);
  data.escudos[0].name = "Elsewhere";
  EXPECT_FLOAT_EQ(f.CargarEquipo("Radgate Town")->width, 10);
}

TEST_F(Cards, LookUpsAreExactAndCaseSensitive) {
  EXPECT_TRUE(f.CargarNacionalidad("England").has_value());
  EXPECT_FALSE(f.CargarNacionalidad("england").has_value());
  EXPECT_FALSE(f.CargarNacionalidad("England ").has_value());
  EXPECT_FALSE(f.CargarFotoJugador("").has_value());
  EXPECT_EQ(f.CargarFotoJugador("100000")->kind, "photo");
  data.imgJugadores.clear();
  EXPECT_FALSE(f.CargarFotoJugador("100000").has_value());
}

class CardsWithoutBackground : public Cards, public ::testing::WithParamInterface<int> {};

TEST_P(CardsWithoutBackground, StopAfterTheTextsWithNoBackgroundOrColours) {
  GameObject& card = buildFullCard(h.world(), nullptr);
  markAll(card);
  JugadorZan j = striker();
  j.tipo = GetParam();
  f.CargarCarta(card, j);
  const auto im = images(card);
  const auto tx = texts(card);
  EXPECT_FALSE(im[0]->sprite.has_value());
  EXPECT_EQ(spriteOf(im[1]), "168282");
  EXPECT_EQ(spriteOf(im[2]), "England");
  EXPECT_EQ(spriteOf(im[3]), "Radgate Town");
  EXPECT_EQ(tx[0]->text, "T. Pearce");
  EXPECT_EQ(tx[8]->text, "75 PHY");
  for (auto* text : tx) EXPECT_EQ(text->color, kMarker);
}

INSTANTIATE_TEST_SUITE_P(Codes, CardsWithoutBackground, ::testing::Values(-1, 11, 99));

TEST_F(Cards, MiniCardNeverTouchesLabelsBeyondTheThird) {
  GameObject& mini = buildMiniCard(h.world(), nullptr);
  auto& extra = mini.addChild("extra").addComponent<engine::Text>();
  extra.text = "keep";
  extra.color = kMarker;
  f.CargarCartaMini(mini, striker());
  const auto tx = texts(mini);
  ASSERT_EQ(tx.size(), 4u);
  EXPECT_EQ(tx[0]->text, "T. Pearce");
  EXPECT_EQ(tx[1]->text, "78");
  EXPECT_EQ(tx[2]->text, "ST");
  EXPECT_EQ(extra.text, "keep");
  EXPECT_EQ(extra.color, kMarker);
  EXPECT_EQ(spriteOf(images(mini)[0]), "Gold_Rare");
}

struct TooFewCase {
  const char* name;
  const char* hidden;  // path of the part deactivated
  bool full;
};
void PrintTo(const TooFewCase& c, std::ostream* os) { *os << c.name; }

class CardsWithTooFewParts : public Cards, public ::testing::WithParamInterface<TooFewCase> {};

TEST_P(CardsWithTooFewParts, AreNotDrawnAtAll) {
  const TooFewCase c = GetParam();
  GameObject& card = c.full ? buildFullCard(h.world(), nullptr) : buildMiniCard(h.world(), nullptr);
  markAll(card);
  card.find(c.hidden)->setActive(false);
  if (c.full) {
    f.CargarCarta(card, striker());
  } else {
    f.CargarCartaMini(card, striker());
  }
  for (auto* image : card.getComponentsInChildren<engine::Image>(true)) EXPECT_FALSE(image->sprite.has_value());
  for (auto* text : card.getComponentsInChildren<engine::Text>(true)) EXPECT_EQ(text->text, "?");
}

INSTANTIATE_TEST_SUITE_P(Cases, CardsWithTooFewParts,
                         ::testing::Values(TooFewCase{"FullWithoutCrest", "Escudo", true},
                                           TooFewCase{"FullWithoutOneAttribute", "Atributos/PHY", true},
                                           TooFewCase{"MiniWithoutFlag", "Bandera", false},
                                           TooFewCase{"MiniWithoutPosition", "Posicion", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cards, MiniCardDrawsWithAttributesMissingAndFullCardDoesNot) {
  // A full card with its attribute panel hidden has the parts of a mini card.
  GameObject& card = buildFullCard(h.world(), nullptr);
  card.find("Atributos")->setActive(false);
  f.CargarCarta(card, striker());
  EXPECT_NE(texts(card)[0]->text, "T. Pearce");
  f.CargarCartaMini(card, striker());
  EXPECT_EQ(texts(card)[0]->text, "T. Pearce");
  EXPECT_EQ(spriteOf(images(card)[0]), "Gold_Rare");
  EXPECT_EQ(images(card)[0]->sprite->kind, "card-mini");
}

// A part may be a kind of image or label of the scene's own.
struct RoundImage : engine::Image {};
struct ShadowedText : engine::Text {};

TEST_F(Cards, PartsOfDerivedTypesCountInTheirPlace) {
  GameObject& card = h.world().createObject("card");
  card.addComponent<engine::Image>();
  card.addChild("photo").addComponent<RoundImage>();
  card.addChild("flag").addComponent<engine::Image>();
  card.addChild("crest").addComponent<RoundImage>();
  for (const char* name : {"name", "rating", "position"}) card.addChild(name).addComponent<ShadowedText>();
  f.CargarCartaMini(card, striker());
  EXPECT_EQ(spriteOf(card.find("crest")->getComponent<engine::Image>()), "Radgate Town");
  EXPECT_EQ(card.find("name")->getComponent<engine::Text>()->text, "T. Pearce");
  EXPECT_EQ(card.find("position")->getComponent<engine::Text>()->text, "ST");
}

TEST_F(Cards, CardInAHiddenPanelIsDrawnReadyToShow) {
  GameObject& panel = h.world().createObject("panel");
  GameObject& card = buildFullCard(h.world(), &panel);
  panel.setActive(false);
  f.CargarCarta(card, striker());
  panel.setActive(true);
  EXPECT_EQ(texts(card)[0]->text, "T. Pearce");
  EXPECT_EQ(spriteOf(images(card)[0]), "Gold_Rare");
}

TEST_F(Cards, CopiesOfACardAreDrawnApart) {
  GameObject& prefab = buildMiniCard(h.world(), nullptr, "prefab");
  GameObject& page = h.world().createObject("page");
  GameObject& first = h.world().instantiate(prefab, &page);
  GameObject& second = h.world().instantiate(prefab, &page);
  JugadorZan other = striker();
  other.nombre = "Finley Reid";
  other.tipo = 8;
  f.CargarCartaMini(first, striker());
  f.CargarCartaMini(second, other);
  EXPECT_EQ(texts(first)[0]->text, "T. Pearce");
  EXPECT_EQ(texts(second)[0]->text, "Finley Reid");
  EXPECT_EQ(spriteOf(images(second)[0]), "Final_Run");
  EXPECT_EQ(texts(prefab)[0]->text, "");
}

TEST(CardSprites, ManifestsGiveOneSpritePerLineInOrder) {
  const auto sprites = cardsprites::spritesFromManifest("Spain\r\nEngland\n\nCote d'Ivoire", "flag", 48, 30);
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[0].name, "Spain");
  EXPECT_EQ(sprites[1].name, "England");
  EXPECT_EQ(sprites[2].name, "Cote d'Ivoire");
  EXPECT_EQ(sprites[2].kind, "flag");
  EXPECT_FLOAT_EQ(sprites[2].width, 48);
}

TEST(CardSprites, BackgroundNamesReadAsWordsWithUnderscoresForBlanks) {
  const auto backgrounds = cardsprites::cardBackgrounds();
  ASSERT_EQ(backgrounds.size(), 11u);
  for (const auto& sprite : backgrounds) {
    EXPECT_EQ(sprite.name.find(' '), std::string::npos) << sprite.name;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(sprite.name[0]))) << sprite.name;
  }
  EXPECT_EQ(backgrounds[9].name, "Rising_Star");
}

}  // namespace
