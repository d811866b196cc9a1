// The card gallery scene built headless from the packaged database: every look
// in order, the goalkeeper and no-crest cards, the mini pages from the grid,
// the page buttons and the three animations on tap.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSprites.h"
#include "game/data/DataManager.h"
#include "game/ui/ScrollSnapRect.h"
#include "game/scenes/CardGallery.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;

class Gallery : public ::testing::Test {
 protected:
  pqtest::Harness h;
  void SetUp() override {
    registerCardGallery(h.world());
    h.loadScene(kCardGalleryScene);
    h.frames(1);
    data = h.world().findObjectOfType<DataManager>();
    ASSERT_NE(data, nullptr);
    if (data->lJugadores.empty()) GTEST_SKIP() << "no packaged player database";
  }
  GameObject& fullCard(int n) {
    return *h.object("Galeria/Cartas/Paginas/Pagina" + std::to_string((n + 1) / 2) + "/Carta" + std::to_string(n));
  }
  std::string background(GameObject& card) {
    auto* image = card.getComponent<engine::Image>();
    return image->sprite ? image->sprite->name : "<none>";
  }
  DataManager* data = nullptr;
};

TEST_F(Gallery, ShowsEveryLookInTypeOrderThenAGoalkeeperAndACardWithoutCrest) {
  for (int code = 0; code < 11; ++code) {
    EXPECT_EQ(background(fullCard(code + 1)), cardsprites::kBackgroundNames[static_cast<std::size_t>(code)]);
  }
  GameObject& keeper = fullCard(12);
  EXPECT_EQ(keeper.find("Posicion")->getComponent<engine::Text>()->text, "GK");
  EXPECT_NE(keeper.find("Atributos/PAC")->getComponent<engine::Text>()->text.find(" DIV"), std::string::npos);
  GameObject& noCrest = fullCard(13);
  EXPECT_FALSE(noCrest.find("Escudo")->getComponent<engine::Image>()->sprite.has_value());
  EXPECT_TRUE(noCrest.find("Bandera")->getComponent<engine::Image>()->sprite.has_value());
  EXPECT_EQ(h.object("Galeria/Puntos")->childCount(), 7u);
}

TEST_F(Gallery, MiniPagesHoldTheBestRatedPlayersInAGrid) {
  GameObject* pages = h.object("Galeria/Minis/Paginas");
  ASSERT_EQ(pages->childCount(), 4u);
  int previous = 1000;
  for (std::size_t p = 0; p < pages->childCount(); ++p) {
    GameObject& pageObject = pages->child(p);
    ASSERT_EQ(pageObject.childCount(), 10u);
    for (std::size_t c = 0; c < pageObject.childCount(); ++c) {
      auto* rating = pageObject.child(c).find("CartaMini/Media")->getComponent<engine::Text>();
      const int media = std::stoi(rating->text);
      EXPECT_LE(media, previous);
      previous = media;
    }
  }
  // Five to a row: the sixth cell starts the second row under the first.
  GameObject& firstPage = pages->child(0);
  const auto first = engine::geometryOf(firstPage.child(0));
  const auto sixth = engine::geometryOf(firstPage.child(5));
  const auto fifth = engine::geometryOf(firstPage.child(4));
  EXPECT_FLOAT_EQ(first.toCanvas.tx, sixth.toCanvas.tx);
  EXPECT_LT(sixth.toCanvas.ty, first.toCanvas.ty);
  EXPECT_GT(fifth.toCanvas.tx, first.toCanvas.tx + 400);
}

TEST_F(Gallery, PageButtonsTurnTheMiniPagesAndCountThem) {
  EXPECT_EQ(h.object("Galeria/Controles/Total")->getComponent<engine::Text>()->text, "/4");
  h.tap("Galeria/Controles/Siguiente");
  h.wait(1.0);
  EXPECT_EQ(h.object("Galeria/Controles/Numero")->getComponent<engine::Text>()->text, "2");
  EXPECT_EQ(h.object("Galeria/Minis")->getComponent<ScrollSnapRect>()->currentPage(), 1);
}

TEST_F(Gallery, TappingACardPlaysPressShrinkAndShakeInTurn) {
  const std::string path = "Galeria/Cartas/Paginas/Pagina1/Carta1";
  GameObject& card = *h.object(path);
  h.tap(path);  // the click lands on the second frame
  h.wait(0.12);
  EXPECT_GT(card.transform().localScale.x, 1.05f);
  h.wait(0.5);
  h.tap(path);
  h.wait(0.12);
  EXPECT_LT(card.transform().localScale.x, 0.95f);
  h.wait(0.5);
  h.tap(path);
  h.wait(0.08);
  EXPECT_NE(card.transform().localEulerAngles.z, 0);
  h.wait(1.0);
  EXPECT_FLOAT_EQ(card.transform().localScale.x, 1);
  EXPECT_EQ(card.transform().localEulerAngles.z, 0);
}

}  // namespace
