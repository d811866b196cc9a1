// The card views: every named part of a full and a mini card is found (on the
// built card and on a copy, where the view names the copy's parts), and the
// named parts are the ones card drawing fills by their place in the lists.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardPrefabs.h"
#include "game/cards/CardSprites.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/JugadorZan.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;

// Runs one fixed player through card drawing and reads the result back through a CardView. SetUp()
// links Functions to the DataManager and fills its sprite tables; a test then builds a card, lets
// Functions draw on its root, and looks at the named parts.
class CardViews : public ::testing::Test {
 protected:
  pqtest::Harness h;
  // Members initialise in declaration order, so h has to stand above the two references taken from
  // its world.
  DataManager& data = h.world().createObject("data").addComponent<DataManager>();
  Functions& f = h.world().createObject("functions").addComponent<Functions>();
  void SetUp() override {
    f.dm = &data;
    data.lTipoDeCartas = cardsprites::cardBackgrounds();
    data.lTipoDeCartasMini = cardsprites::miniCardBackgrounds();
    // The first string is the key the player carries: urlFoto "168282" finds this photo,
    // nacionalidad "England" the flag. Change one side and the expected sprite names no longer
    // appear.
    data.imgJugadores = {{"168282", "photo"}};
    data.banderas = {{"England", "flag"}};
    data.escudos = {{"Radgate Town", "crest"}};
  }
  static JugadorZan player() {
    JugadorZan j;
    j.nombre = "T. Pearce";
    j.urlFoto = "168282";
    j.nacionalidad = "England";
    j.equipo = "Radgate Town";
    j.media = 78;
    j.posicion = "ST";
    // With media 78, this is the card type both drawing tests expect to come out as "Gold_Common".
    j.tipo = 3;
    j.pac = 87;
    j.sho = 81;
    j.pas = 70;
    j.dri = 79;
    j.def = 40;
    j.phy = 75;
    return j;
  }
};

TEST_F(CardViews, AFullCardNamesEveryPartAndDrawingFillsThem) {
  CardView card = makeFullCard(h.world(), nullptr);
  // Fatal on purpose: the lines below dereference the parts, and a missing one would be null.
  ASSERT_TRUE(card.complete());
  EXPECT_TRUE(card.isFull());
  f.CargarCarta(*card.root, player());
  EXPECT_EQ(card.background->sprite->name, "Gold_Common");
  EXPECT_EQ(card.photo->sprite->name, "168282");
  EXPECT_EQ(card.flag->sprite->name, "England");
  EXPECT_EQ(card.crest->sprite->name, "Radgate Town");
  EXPECT_EQ(card.name->text, "T. Pearce");
  EXPECT_EQ(card.rating->text, "78");
  EXPECT_EQ(card.position->text, "ST");
  // The value comes before its code, and the order is fixed by position: pac = 87 must land in
  // attributes[0] as "87 PAC", phy = 75 in attributes[5].
  const char* expected[6] = {"87 PAC", "81 SHO", "70 PAS", "79 DRI", "40 DEF", "75 PHY"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(card.attributes[i]->text, expected[i]);
}

TEST_F(CardViews, AMiniCardHasNoAttributes) {
  CardView mini = makeMiniCard(h.world(), nullptr);
  ASSERT_TRUE(mini.complete());
  EXPECT_FALSE(mini.isFull());
  f.CargarCartaMini(*mini.root, player());
  EXPECT_EQ(mini.background->sprite->name, "Gold_Common");
  // The full card has the same background name, so the kind is what proves the mini table was
  // used.
  EXPECT_EQ(mini.background->sprite->kind, "card-mini");
  EXPECT_EQ(mini.rating->text, "78");
}

TEST_F(CardViews, TheViewOfACopyNamesTheCopysParts) {
  GameObject& prefab = buildFullCard(h.world(), nullptr, "prefab");
  GameObject& copy = h.world().instantiate(prefab);
  // Taken before the copy is filled: the view refers to the parts themselves, so text drawn later
  // shows through it.
  CardView view = viewOfCard(copy);
  ASSERT_TRUE(view.complete());
  f.CargarCarta(copy, player());
  EXPECT_EQ(view.name->text, "T. Pearce");
  EXPECT_EQ(viewOfCard(prefab).name->text, "") << "the template is untouched";
  EXPECT_NE(view.photo.get(), viewOfCard(prefab).photo.get());
}

TEST_F(CardViews, AnObjectThatIsNotACardGivesAnIncompleteView) {
  GameObject& other = h.world().createObject("other");
  CardView view = viewOfCard(other);
  EXPECT_FALSE(view.complete());
  EXPECT_EQ(view.photo.get(), nullptr);
}

}  // namespace
