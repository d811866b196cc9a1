// The pack opening as a player meets it, on a tree the tests build: the way on
// waits for the result and a tap skips to it; reduced motion goes straight
// there; several packs at once are the same draws, charges and saves as the
// same packs one by one; the spent free pack says when the next one comes; the
// empty collection offers the packs instead of pages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/packs/PackOpenerManager.h"
#include "game/packs/ReducedMotion.h"
#include "game/packs/pEspecialPlayerPaneles.h"
#include "tests/packs/PackRig.h"

using namespace game;

namespace {

using namespace packrig;

const std::string kResult = "Menu/pPackOpener/pPackResultado/";

engine::GameObject& buttonsRow(Rig& r) { return *r.h.world().find(kResult + "buttonsPanel"); }

// The end of an opening, however it was reached: the grid, the way on, the artwork at rest.
void expectResultShown(Rig& r) {
  PackOpenerView& v = r.m->view;
  EXPECT_FALSE(r.m->animating());
  EXPECT_TRUE(v.panelPackCartasSobre->activeSelf());
  EXPECT_TRUE(buttonsRow(r).activeSelf());
  EXPECT_TRUE(v.buttonsPanel[0]->interactable);
  EXPECT_TRUE(v.buttonsPanel[2]->interactable);
  EXPECT_FALSE(v.saltar->activeSelf());
  EXPECT_FALSE(v.particulasCartaNormal->activeSelf());
  EXPECT_TRUE(v.sobreAbierto->activeSelf());
  EXPECT_FLOAT_EQ(v.sobreAbierto->transform().localPosition.y, 2000);
  EXPECT_FLOAT_EQ(v.sobreAbierto->transform().localScale.x, 3.5f);
  EXPECT_FLOAT_EQ(v.sobreAbierto->transform().localEulerAngles.y, 0);
  EXPECT_FLOAT_EQ(v.cartaPrincipal->transform().localScale.x, 0);
}

TEST(PackOpening, TheWayOnWaitsForTheResultAndATapSkipsToIt) {
  Rig r;
  r.build(gold(60), 600);
  r.open(3, 1.0);
  PackOpenerView& v = r.m->view;
  EXPECT_TRUE(r.m->animating());
  EXPECT_FALSE(buttonsRow(r).activeSelf()) << "BACK, AGAIN and MY ITEMS wait for the result";
  EXPECT_FALSE(v.panelPackCartasSobre->activeSelf());
  EXPECT_TRUE(v.particulasCartaNormal->activeSelf());
  ASSERT_TRUE(r.h.tap(kResult + "Saltar"));
  expectResultShown(r);
  EXPECT_TRUE(v.buttonsPanel[1]->interactable) << "400 left covers another 200 pack";
  // The skipped animation's tweens are gone: nothing moves the artwork or the card later.
  r.h.wait(6);
  expectResultShown(r);
  // A tap at once, before the pack has come on.
  ASSERT_TRUE(r.h.tap(kResult + "buttonsPanel/OtroSobre"));
  r.h.frames(1);
  ASSERT_TRUE(r.h.tap(kResult + "Saltar"));
  expectResultShown(r);
  // The next opening plays again, and its end is reached without a tap too.
  ASSERT_TRUE(r.h.tap(kResult + "buttonsPanel/OtroSobre"));
  EXPECT_TRUE(r.m->animating());
  r.h.wait(6.5);
  expectResultShown(r);
  EXPECT_EQ(r.player().puntos, 0);
}

TEST(PackOpening, ReducedMotionGoesStraightToTheResult) {
  Rig r;
  r.build(gold(40), 600);
  engine::prefs::setInt(packs::kReducedMotionKey, 1);
  r.m->NumPackElegido(3);
  r.h.wait(0.6);
  ASSERT_TRUE(r.h.tap("Menu/pPackOpener/panelAnuncio/Abrir"));
  expectResultShown(r);
  EXPECT_EQ(r.m->view.cartasStats.size(), 12u);
  EXPECT_EQ(r.player().puntos, 400);
}

TEST(PackOpening, ReducedMotionShowsTheRevealWhole) {
  Rig r;
  std::vector<JugadorZan> db;
  for (int k = 0; k < 40; ++k) db.push_back(card(k + 1, 76 + k % 9, 3, 4));  // reputation 4: revealed
  r.build(db, 600);
  engine::prefs::setInt(packs::kReducedMotionKey, 1);
  r.m->NumPackElegido(3);
  r.h.wait(0.6);
  ASSERT_TRUE(r.h.tap("Menu/pPackOpener/panelAnuncio/Abrir"));
  r.h.frames(1);
  ASSERT_TRUE(r.m->revealStarted());
  RevealView& reveal = r.m->view.paneles->view;
  EXPECT_TRUE(r.m->view.pEspecialPlayer->activeSelf());
  for (auto* column : {&reveal.panelIzquierda, &reveal.panelDerecha}) {
    for (auto& part : *column) EXPECT_FLOAT_EQ(part->transform().localScale.x, 1);
  }
  EXPECT_FLOAT_EQ(reveal.btnContinuar->transform().localScale.x, 1);
  r.m->view.paneles->BotonContinuar();
  EXPECT_FALSE(r.m->view.pEspecialPlayer->activeSelf());
  expectResultShown(r);
}

// The state an opening leaves that a player keeps.
struct Kept {
  int coins;
  int opened;
  std::vector<std::string> items;
};
Kept keptOf(Rig& r) { return {r.player().puntos, r.player().numPackAbiertos, r.player().lMyItems}; }

TEST(PackOpening, SeveralPacksAtOnceAreTheSamePacksOneByOne) {
  struct Case {
    int pack;
    int coins;
    int count;  // what the coins cover, up to five
  };
  const Case cases[] = {{3, 1000, 5}, {3, 450, 2}, {1, 5000, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("pack " + std::to_string(c.pack) + ", " + std::to_string(c.coins) + " coins");
    std::vector<JugadorZan> db = gold(50);
    for (int k = 0; k < 30; ++k) db.push_back(card(100 + k, 50 + k % 15));  // for the bronze pack
    Kept single;
    {
      Rig r;
      engine::random::seed(21);
      r.build(db, c.coins);
      r.open(c.pack);
      for (int k = 1; k < c.count; ++k) {
        ASSERT_TRUE(r.h.tap(kResult + "buttonsPanel/OtroSobre"));
        r.h.wait(6.5);
      }
      single = keptOf(r);
    }
    Rig r;
    engine::random::seed(21);
    r.build(db, c.coins);
    r.m->NumPackElegido(c.pack);
    r.h.wait(0.6);
    EXPECT_EQ(r.m->packsAtOnce(), c.count);
    EXPECT_TRUE(r.m->view.btnAbrirVarios->gameObject().activeSelf());
    ASSERT_TRUE(r.h.tap("Menu/pPackOpener/panelAnuncio/AbrirVarios"));
    r.h.wait(6.5);
    const Kept many = keptOf(r);
    EXPECT_EQ(many.coins, c.coins - c.count * packs::pack(c.pack).price);
    EXPECT_EQ(many.coins, single.coins);
    EXPECT_EQ(many.opened, c.count);
    EXPECT_EQ(many.opened, single.opened);
    EXPECT_EQ(many.items, single.items);
    // The grid: the best of all of them, at most one page.
    const std::size_t cards = static_cast<std::size_t>(c.count * packs::pack(c.pack).cards);
    EXPECT_EQ(r.m->view.cartasStats.size(), std::min<std::size_t>(cards, 30));
    expectResultShown(r);
  }
}

TEST(PackOpening, SeveralAtOnceIsOfferedOnlyForTwoOrMorePaidPacks) {
  Rig r;
  r.build(gold(40), 300);
  r.m->NumPackElegido(0);
  EXPECT_EQ(r.m->packsAtOnce(), 0);
  EXPECT_FALSE(r.m->view.btnAbrirVarios->gameObject().activeSelf()) << "the free pack is one a day";
  r.m->CerrarPanelAnuncio();
  r.m->NumPackElegido(3);  // 300 covers one 200 pack
  EXPECT_EQ(r.m->packsAtOnce(), 1);
  EXPECT_FALSE(r.m->view.btnAbrirVarios->gameObject().activeSelf());
  r.m->CerrarPanelAnuncio();
  r.m->NumPackElegido(1);  // and six 50 packs, of which five at once
  EXPECT_EQ(r.m->packsAtOnce(), 5);
  EXPECT_TRUE(r.m->view.btnAbrirVarios->gameObject().activeSelf());
  EXPECT_EQ(r.m->view.btnAbrirVarios->gameObject().getComponentInChildren<engine::Text>()->text, "OPEN 5 PACKS");
}

TEST(PackOpening, SpentFreePackSaysWhenTheNextComes) {
  struct TimeOfDay {
    explicit TimeOfDay(int seconds) {
      engine::clock::setTimeOfDaySource([seconds] { return seconds; });
    }
    ~TimeOfDay() { engine::clock::setTimeOfDaySource({}); }
  } at(11 * 3600 + 8 * 60 + 30);  // 11:08:30: 12 h 51.5 min to midnight
  Rig r;
  r.build(gold(40), 0);
  const std::string spent = "Menu/pPackOpener/Sobres/Sobre0/Agotado";
  EXPECT_FALSE(r.h.world().find(spent)->activeSelf()) << "on offer";
  r.open(0);
  ASSERT_TRUE(r.h.tap(kResult + "buttonsPanel/Volver"));
  r.h.frames(2);
  EXPECT_FALSE(r.m->view.packFree->interactable);
  const int before = r.failures();
  ASSERT_TRUE(r.h.tap(spent));
  EXPECT_EQ(r.failures(), before + 1);
  EXPECT_TRUE(r.m->view.txtMensaje->gameObject().activeSelf());
  EXPECT_EQ(r.m->view.txtMensaje->text, "Next free pack in 12:52");
  EXPECT_TRUE(r.bar->activeSelf()) << "and no offer";
}

TEST(PackOpening, EmptyCollectionOffersThePacksAndNoPages) {
  Rig r;
  r.build(gold(40), 600);
  r.m->MostrarPanelMyItems();
  PackOpenerView& v = r.m->view;
  auto* openPacks = r.h.world().find("Menu/pItems/txtEmptyGrid/Abrir");
  ASSERT_NE(openPacks, nullptr);
  EXPECT_FLOAT_EQ(openPacks->transform().localScale.x, 1);
  EXPECT_FALSE(v.numPaginasColeccion->gameObject().activeSelf());
  EXPECT_FALSE(v.btnAtrasColeccion->gameObject().activeSelf());
  EXPECT_FALSE(v.btnSiguienteColeccion->gameObject().activeSelf());
  r.h.wait(1);  // the collection in
  v.panelPackOpener->transform().localPosition.y = 2000;
  ASSERT_TRUE(r.h.tap("Menu/pItems/txtEmptyGrid/Abrir"));
  r.h.wait(1);
  EXPECT_FLOAT_EQ(v.panelPackOpener->transform().localPosition.y, 0) << "the pack opener comes in";
  // With cards, the pages are back.
  v.pItems->transform().localPosition.x = 1000;
  r.open(3);
  r.m->PackElegido(false);
  r.m->MostrarPanelMyItems();
  EXPECT_FALSE(v.txtEmptyGrid->activeSelf());
  EXPECT_TRUE(v.numPaginasColeccion->gameObject().activeSelf());
  EXPECT_EQ(v.numPaginasColeccion->text, "1/1");
}

}  // namespace
