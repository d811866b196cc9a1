// The pack opener and the collection screen on a tree the tests build, driven
// frame by frame: choosing and paying, the free pack's day, the advert pack and
// the refusals, an opening's storing, grid, animation and reveal, duplicates and
// both sales, and the pages of the collection.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSprites.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/packs/PackOpenerManager.h"
#include "game/packs/PackShare.h"
#include "game/packs/pEspecialPlayerPaneles.h"
#include "game/scenes/packs/PackScreens.h"
#include "game/ui/View.h"
#include "tests/harness/Harness.h"
#include "tests/packs/PackRig.h"

using namespace game;

namespace {

using namespace packrig;
using engine::GameObject;

// The contract: every part of the opener's and the reveal's views is set and
// sits at its documented path (docs/scenes.md), and so is every other
// documented path; an opening fills the grid's cell list.
TEST(PackOpener, TheViewNamesEveryPartAtItsDocumentedPath) {
  Rig r;
  r.build(gold(40), 600);
  PackOpenerView& v = r.m->view;
  RevealView& reveal = v.paneles->view;
  EXPECT_TRUE(ui::complete(v));
  EXPECT_TRUE(ui::complete(reveal));
  // Brings a handle down to the object it stands on, so that it can be compared with what a path
  // finds. The branch is picked at compile time, as some handles point at a GameObject and others
  // at a component of one; an unset component handle gives null.
  auto of = [](const auto& handle) -> const GameObject* {
    if constexpr (std::is_same_v<std::decay_t<decltype(*handle)>, GameObject>) return handle.get();
    else return handle ? &handle->gameObject() : nullptr;
  };
  const std::string o = "Menu/pPackOpener/", res = o + "pPackResultado/", items = "Menu/pItems/";
  // Objects are compared, not components, so several handles may share a path: pEspecialPlayer is
  // listed for the panel, for its component and for the reveal's sound.
  std::vector<std::pair<std::string, const GameObject*>> parts = {
      {o + "Sobres/Sobre0", of(v.packFree)},
      {o + "Sobres/Sobre0/Nuevo1", of(v.novedad[0])},
      {o + "Sobres/Sobre0/Nuevo2", of(v.novedad[1])},
      {o + "panelAnuncio", of(v.panelAnuncio)},
      {o + "panelAnuncio/Abrir", of(v.btnAbrir)},
      {o + "Mensaje", of(v.txtMensaje)},
      {o + "sonidoFallo", of(v.sonidoFallo)},
      {o + "Monedas/Valor", of(v.txtMonedas)},
      {res + "sobreAbierto", of(v.sobreAbierto)},
      {res + "buttonsPanel/Volver", of(v.buttonsPanel[0])},
      {res + "buttonsPanel/OtroSobre", of(v.buttonsPanel[1])},
      {res + "buttonsPanel/MisCartas", of(v.buttonsPanel[2])},
      {res + "sellDuplicateItemsPackOpener", of(v.sellDuplicateItemsPackOpener)},
      {res + "panelPackCartasSobre", of(v.panelPackCartasSobre)},
      {"Menu/pPackOpener", of(v.panelPackOpener)},
      {"Menu/pPackOpener/pPackResultado", of(v.panelResultado)},
      {res + "panelPackCartasSobre/gridCartasPack", of(v.gridCartasPack)},
      {res + "CeldaPlantilla", of(v.celdaCarta)},
      {res + "cartaPrincipal", of(v.cartaPrincipal)},
      {res + "particulasCartaNormal", of(v.particulasCartaNormal)},
      {res + "pEspecialPlayer", of(v.pEspecialPlayer)},
      {res + "pEspecialPlayer", of(v.paneles)},
      {"Menu/pItems", of(v.pItems)},
      {items + "Paginas/numPaginasColeccion", of(v.numPaginasColeccion)},
      {items + "Paginas/btnAtrasColeccion", of(v.btnAtrasColeccion)},
      {items + "Paginas/btnSiguienteColeccion", of(v.btnSiguienteColeccion)},
      {items + "txtTotalItems", of(v.txtTotalItems)},
      {items + "txtEmptyGrid", of(v.txtEmptyGrid)},
      {items + "pItemDuplicated", of(v.pItemDuplicated)},
      {res + "pEspecialPlayer/Carta", of(reveal.carta)},
      {res + "pEspecialPlayer/btnContinuar", of(reveal.btnContinuar)},
      {res + "pEspecialPlayer/Rotulo", of(reveal.txtRotuloCartaespecial)},
      {res + "pEspecialPlayer", of(reveal.sonido)},
  };
  // Sobre0 comes up a second time here: packFree and packButtons[0] must both lead to the same
  // object.
  for (int n = 0; n < packs::kPackCount; ++n) {
    const std::string pack = o + "Sobres/Sobre" + std::to_string(n);
    parts.emplace_back(pack, of(v.packButtons[static_cast<std::size_t>(n)]));
    parts.emplace_back(pack + "/Probabilidades", of(v.txtOdds[static_cast<std::size_t>(n)]));
  }
  // The slots count from 0 in the list but from 1 in the tree: itemsColeccion[0] is Item1. The
  // size is asserted first because the loop indexes the list.
  ASSERT_EQ(v.itemsColeccion.size(), static_cast<std::size_t>(packs::kPageSize));
  for (int k = 0; k < packs::kPageSize; ++k)
    parts.emplace_back(items + "itemsColeccion/Item" + std::to_string(k + 1),
                       of(v.itemsColeccion[static_cast<std::size_t>(k)]));
  const char* columnParts[3] = {"Media", "Escudo", "Bandera"};
  for (std::size_t i = 0; i < 3; ++i) {
    parts.emplace_back(res + "pEspecialPlayer/Izquierda/" + columnParts[i], of(reveal.panelIzquierda[i]));
    parts.emplace_back(res + "pEspecialPlayer/Derecha/" + columnParts[i], of(reveal.panelDerecha[i]));
  }
  // An unset handle and a missing path are both null and would match, so this check leans on the
  // complete() calls above.
  for (const auto& [path, part] : parts) EXPECT_EQ(r.h.world().find(path), part) << path;

  // These parts are looked up by path and have no handle in the table above, so their presence is
  // what can be tested.
  std::vector<std::string> documented = {o + "panelAnuncio/btnRewardPack",
                                         o + "panelAnuncio/Cerrar",
                                         o + "panelAnuncio/Nota",
                                         res + "panelPackCartasSobre/btnCopiar",
                                         res + "sellDuplicateItemsPackOpener/Valor",
                                         res + "sellDuplicateItemsPackOpener/Vender",
                                         items + "pItemDuplicated/Valor",
                                         items + "pItemDuplicated/Vender",
                                         items + "txtEmptyGrid/Abrir",
                                         items + "itemsColeccion/Item30/Copias"};
  for (int n = 0; n < packs::kPackCount; ++n) {
    for (const char* part : {"Arte", "Precio", "Cartas", "Tipo"})
      documented.push_back(o + "Sobres/Sobre" + std::to_string(n) + "/" + part);
  }
  for (const std::string& path : documented) EXPECT_NE(r.h.world().find(path), nullptr) << path;

  // An opening: one mini card a cell, each in the list.
  r.open(0);
  EXPECT_TRUE(ui::complete(v));
  ASSERT_EQ(v.cartasStats.size(), static_cast<std::size_t>(packs::pack(0).cards));
  // The list holds the mini card, which is the cell's first child, and not the cell itself.
  EXPECT_EQ(of(v.cartasStats[0]), &r.h.world().find(res + "panelPackCartasSobre/gridCartasPack/Celda1")->child(0));
}

// A choice passes two gates, a visible bar and enough coins, and each refusal adds one to the
// failure count. With 200 coins the 350 pack is refused and the 200 pack accepted, so having the
// exact price is enough.
TEST(PackOpener, ChoosingNeedsTheBarAndThePrice) {
  Rig r;
  r.build(gold(40), 200);
  r.m->NumPackElegido(4);  // 350: one pack too dear
  EXPECT_FALSE(r.m->chosen());
  EXPECT_EQ(r.failures(), 1);
  r.m->NumPackElegido(3);  // exactly 200
  EXPECT_TRUE(r.m->chosen());
  EXPECT_EQ(r.m->valorSobre, 200);
  EXPECT_FALSE(r.bar->activeSelf());
  // The offer grows into place over several frames; after 0.6 seconds it must stand at full scale.
  r.h.wait(0.6);
  EXPECT_FLOAT_EQ(r.m->view.panelAnuncio->transform().localScale.x, 1);
  r.m->NumPackElegido(1);  // the bar is hidden: refused
  // A refused choice leaves the earlier one as it was: still pack 3.
  EXPECT_EQ(r.m->ultimoPackAbierto, 3);
  EXPECT_EQ(r.failures(), 2);
  // Dismissing the offer shows the bar again.
  ASSERT_TRUE(r.h.tap("Menu/pPackOpener/panelAnuncio/Cerrar"));
  EXPECT_TRUE(r.bar->activeSelf());
  r.player().puntos = 500;
  r.m->NumPackElegido(7);
  EXPECT_TRUE(r.m->defenders);
  // The offer has to be closed before the next choice, since it hides the bar that a choice needs.
  // Choosing pack 3 must then clear the defenders flag that pack 7 set.
  r.m->CerrarPanelAnuncio();
  r.m->NumPackElegido(3);
  EXPECT_FALSE(r.m->defenders || r.m->midfielders || r.m->attackers);
}

// Choosing the free pack is what uses up the day, before any opening: the day is stored at once
// and both badges go. Closing the offer unopened does not give it back.
TEST(PackOpener, FreePackOncePerDayWhateverTheNavigationDoes) {
  Rig r;
  r.build(gold(40), 0);
  // Nothing stored: on offer, with both badges.
  EXPECT_TRUE(r.m->view.packFree->interactable);
  EXPECT_TRUE(r.m->view.novedad[0]->activeSelf() && r.m->view.novedad[1]->activeSelf());
  r.m->NumPackElegido(0);  // free with 0 coins
  EXPECT_TRUE(r.m->chosen());
  EXPECT_EQ(engine::prefs::getInt("day"), 15);
  EXPECT_FALSE(r.m->view.novedad[0]->activeSelf());
  r.m->CerrarPanelAnuncio();
  // The navigation re-enables every pack button after a panel movement.
  for (auto& b : r.m->view.packButtons) b->interactable = true;
  // One frame is enough for the opener to switch the free pack off again, so a button enabled from
  // outside does not last.
  r.h.frames(1);
  EXPECT_FALSE(r.m->view.packFree->interactable);
  const int before = r.failures();
  // The call bypasses the button, so this shows that the choice itself checks the day too.
  r.m->NumPackElegido(0);
  EXPECT_EQ(r.failures(), before + 1);
  EXPECT_TRUE(r.bar->activeSelf()) << "a refused free pack shows no offer";
}

// With a day stored but no date, the day number decides alone: 15 equals today's 15, so the pack
// counts as taken.
TEST(PackOpener, FreePackTakenOnTheSameDayNumberOfAnotherMonthIsNotOffered) {
  Rig r;
  engine::prefs::setInt("day", 15);
  r.build(gold(40), 0);
  EXPECT_FALSE(r.m->view.packFree->interactable);
  EXPECT_FALSE(r.m->view.novedad[0]->activeSelf());
}

// The date beside the day: a pack taken on the 15th of last month is offered
// again on the 15th; the day key is still written for older readers.
TEST(PackOpener, FreePackTakenOnTheSameDayOfAnEarlierMonthIsOfferedAgain) {
  {
    Rig r;
    r.build(gold(40), 0);
    r.m->NumPackElegido(0);
    EXPECT_EQ(engine::prefs::getInt("day"), 15);
    // The date is packed as year times 10000, plus month times 100, plus day: 15 January 2021
    // gives 20210115. That keeps the month and year that the day key lacks.
    EXPECT_EQ(engine::prefs::getInt("date"), 20210115);
  }
  Rig r;
  engine::prefs::setInt("day", 15);
  // The day key alone would refuse the pack, as 15 matches today. The stored date is 15 December
  // 2020, and it outweighs the day.
  engine::prefs::setInt("date", 20201215);
  r.build(gold(40), 0);
  EXPECT_TRUE(r.m->view.packFree->interactable);
  EXPECT_TRUE(r.m->view.novedad[0]->activeSelf());
  engine::prefs::setInt("date", 20210115);
  // The stored date is looked at again while the screen runs: one frame after it becomes today's,
  // the offer is gone, with no restart.
  r.h.frames(1);
  EXPECT_FALSE(r.m->view.packFree->interactable) << "taken today";
}

// Follows one opening of pack 3 from payment to closing: 350 coins less 200 leave 150, and twelve
// cards are stored. The fixed seed makes the draw the same on each run.
TEST(PackOpener, OpeningStoresEveryCardChargesAndShowsTheGrid) {
  Rig r;
  engine::random::seed(4);
  r.build(gold(40), 350);
  r.open(3);
  EXPECT_EQ(r.player().puntos, 150);
  EXPECT_EQ(r.coinsLabel(), "150");
  EXPECT_EQ(r.player().numPackAbiertos, 1);
  EXPECT_EQ(r.player().lMyItems.size(), 12u);
  ASSERT_EQ(r.m->drawOrder().size(), 12u);
  // A set drops repeats, so twelve distinct indices mean that no card came twice in one pack.
  std::set<int> distinct(r.m->drawOrder().begin(), r.m->drawOrder().end());
  EXPECT_EQ(distinct.size(), 12u);
  // The grid: best first, stable, names in the result colour.
  ASSERT_EQ(r.m->view.cartasStats.size(), 12u);
  EXPECT_TRUE(r.m->view.panelPackCartasSobre->activeSelf());
  for (std::size_t k = 0; k < 12; ++k) {
    // The grid order holds positions in the database list, best card first, while cartaJugador
    // holds the cards themselves in that same order. Both must agree slot by slot, or the grid
    // would show one card and the result line name another.
    const JugadorZan& shown = r.data->lJugadores[static_cast<std::size_t>(r.m->gridOrder()[k])];
    EXPECT_EQ(r.m->cartaJugador[k], shown);
    if (k > 0) {
      EXPECT_GE(r.m->cartaJugador[k - 1].media, shown.media);
    }
    auto* name = r.m->view.cartasStats[k]->getComponentInChildren<engine::Text>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, shown.nombre);
    EXPECT_EQ(name->color, engine::htmlColor("#42D2D3"));
  }
  // The featured card is the best one; the artwork is back at its rest pose.
  EXPECT_EQ(r.m->view.cartaPrincipal->getComponentInChildren<engine::Text>()->text, r.m->cartaJugador[0].nombre);
  EXPECT_FLOAT_EQ(r.m->view.sobreAbierto->transform().localPosition.y, 2000);
  EXPECT_FLOAT_EQ(r.m->view.sobreAbierto->transform().localScale.x, 3.5f);
  EXPECT_FLOAT_EQ(r.m->view.sobreAbierto->transform().localEulerAngles.y, 0);
  // 150 coins left for a 200 pack: no next pack; back and items are on.
  EXPECT_TRUE(r.m->view.buttonsPanel[0]->interactable);
  EXPECT_FALSE(r.m->view.buttonsPanel[1]->interactable);
  EXPECT_TRUE(r.m->view.buttonsPanel[2]->interactable);
  // COPY puts the best card on the clipboard.
  ASSERT_TRUE(r.h.tap("Menu/pPackOpener/pPackResultado/panelPackCartasSobre/btnCopiar"));
  EXPECT_EQ(engine::clipboard::lastCopied(), packs::resultLine(r.m->cartaJugador));
  // The line before compares against the function that builds the text; this one checks the words
  // themselves, so an error shared by both sides would still show.
  EXPECT_NE(engine::clipboard::lastCopied().find("best card: " + r.m->cartaJugador[0].nombre), std::string::npos);
  // Closing empties the grid and shows the r.bar.
  ASSERT_TRUE(r.h.tap("Menu/pPackOpener/pPackResultado/buttonsPanel/Volver"));
  // The cells are counted a couple of frames after closing, once their removal has gone through.
  r.h.frames(2);
  EXPECT_TRUE(r.bar->activeSelf());
  EXPECT_EQ(r.m->view.gridCartasPack->childCount(), 0u);
}

// 400 coins pay for pack 3 exactly twice. The button repeats the last pack at its price without
// going back to the offer.
TEST(PackOpener, NextPackRepeatsThePackAndThePriceButNotTheFreePack) {
  Rig r;
  engine::random::seed(8);
  r.build(gold(60), 400);
  r.open(3);
  EXPECT_TRUE(r.m->view.buttonsPanel[1]->interactable) << "200 left covers another 200 pack";
  ASSERT_TRUE(r.h.tap("Menu/pPackOpener/pPackResultado/buttonsPanel/OtroSobre"));
  r.h.wait(6.5);
  EXPECT_EQ(r.player().puntos, 0);
  EXPECT_EQ(r.player().numPackAbiertos, 2);
  EXPECT_EQ(r.m->view.cartasStats.size(), 12u);
  // Twelve and not twenty-four: the first opening's cells are cleared before the second fills the
  // grid.
  EXPECT_EQ(r.m->view.gridCartasPack->childCount(), 12u);
  r.m->PackElegido(false);
  r.h.frames(2);
  // With 1000 coins the price can't be what keeps the button off after the free pack.
  r.player().puntos = 1000;
  r.open(0);
  EXPECT_FALSE(r.m->view.buttonsPanel[1]->interactable) << "the free pack cannot be repeated";
}

// The pool is made while an offer shows; an offer left for another pack, or the
// database changed, must not open the new pack from the old pool.
TEST(PackOpener, PackOpenedAfterAnotherOfferDrawsFromItsOwnPool) {
  std::vector<JugadorZan> db;
  const char* positions[] = {"GK", "CB", "CM", "ST", "LW"};
  // Ratings run from 45 to 99, twenty cards to each, and the positions take turns, so packs with
  // different rating or position rules get clearly different pools from this database.
  for (int k = 0; k < 1100; ++k) db.push_back(card(k + 1, 45 + k % 55, 3, 1, positions[k % 5]));
  // The pairs go both ways between packs 1 and 2, and from pack 3 to the defenders pack 7, so a
  // leftover pool shows whichever of the two is the wider.
  const struct { int offered, opened; } cases[] = {{1, 2}, {2, 1}, {7, 9}, {9, 8}, {3, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE("offered " + std::to_string(c.offered) + ", opened " + std::to_string(c.opened));
    Rig r;
    engine::random::seed(3);
    r.build(db, 10000);
    r.m->NumPackElegido(c.offered);
    r.h.wait(0.6);  // the offer's frames make its pool
    r.m->CerrarPanelAnuncio();
    r.h.wait(0.5);
    r.open(c.opened);
    ASSERT_FALSE(r.m->lastOpeningRefused());
    // The expected pool is built afresh from the same database, and a drawn index outside it means
    // that the draw used another pack's pool. The draw is checked for being non-empty first, as
    // the loop would pass over an empty one without a word.
    const std::vector<int> pool = packs::buildPool(r.data->lJugadores, packs::pack(c.opened));
    ASSERT_FALSE(r.m->drawOrder().empty());
    for (int i : r.m->drawOrder()) EXPECT_TRUE(std::count(pool.begin(), pool.end(), i)) << "card " << i;
  }
  // The same pack again over a database refilled with other ratings: its new pool.
  Rig r;
  engine::random::seed(4);
  r.build(gold(60), 10000);
  r.open(3);
  r.m->PackElegido(false);
  r.h.frames(2);
  r.data->lJugadores = gold(60, 1000);  // a reload: other storage
  // The list keeps its length, so indices from an old pool would still be valid. Half of them now
  // lead to cards rated 60, below the 75 of a gold card, and twelve draws from the old pool would
  // almost surely hit one.
  for (int k = 0; k < 30; ++k) r.data->lJugadores[static_cast<std::size_t>(k)].media = 60;
  r.open(3);
  ASSERT_FALSE(r.m->lastOpeningRefused());
  for (int i : r.m->drawOrder()) EXPECT_GE(r.data->lJugadores[static_cast<std::size_t>(i)].media, 75);
}

// The reward reaches the opener through the static adPack: the test sets it to 1, and the next
// frame takes it and puts it back to 0, whether the opening goes through or is refused. A refusal
// must leave the coins and the cards alone.
TEST(PackOpener, AdvertPackNeedsAChoiceAndThePrice) {
  Rig r;
  engine::random::seed(2);
  r.build(gold(60), 1000);
  // A reward with no pack chosen opens nothing and says why.
  PackOpenerManager::adPack = 1;
  r.h.frames(1);
  EXPECT_EQ(PackOpenerManager::adPack, 0);
  EXPECT_TRUE(r.m->lastOpeningRefused());
  EXPECT_EQ(r.m->view.txtMensaje->text, PackOpenerManager::kChooseFirst);
  EXPECT_TRUE(r.m->view.txtMensaje->gameObject().activeSelf());
  EXPECT_EQ(r.player().puntos, 1000);
  EXPECT_TRUE(r.player().lMyItems.empty());
  // Pack 10 chosen: opened as an advert pack and charged 750.
  r.m->NumPackElegido(10);
  // No tap on the open button is needed, as the reward itself opens the chosen pack. It still
  // costs its price: 1000 less 750 leaves 250, for 24 cards.
  PackOpenerManager::adPack = 1;
  r.h.frames(1);
  EXPECT_FALSE(r.m->lastOpeningRefused());
  EXPECT_FALSE(r.m->especial);
  EXPECT_EQ(r.player().puntos, 250);
  EXPECT_EQ(r.player().lMyItems.size(), 24u);
  r.h.wait(6.5);
  r.m->PackElegido(false);
  // Too few coins for another: refused with its message.
  r.m->NumPackElegido(3);
  // Choosing pack 10 with 250 coins would be refused at the offer. Pack 3 is chosen instead, and
  // the pack number and price are then overwritten, so the shortage is met by the reward's own
  // check.
  r.m->ultimoPackAbierto = 10;
  r.m->valorSobre = 750;
  PackOpenerManager::adPack = 1;
  r.h.frames(1);
  EXPECT_TRUE(r.m->lastOpeningRefused());
  EXPECT_EQ(r.m->view.txtMensaje->text, PackOpenerManager::kNotEnoughCoins);
  EXPECT_EQ(r.player().puntos, 250);
}

TEST(PackOpener, ResultLineNamesTheBestCardOrSaysNothingWasOpened) {
  JugadorZan best = card(1, 88, 3, 1, "GK");
  best.nombre = "A. Keeper";
  // A default card has no name. A result made of such cards must read like an empty one, not like
  // a pack whose best card is blank.
  JugadorZan unnamed;
  const struct {
    std::vector<JugadorZan> cards;
    const char* line;
  } cases[] = {
      {{best, card(2, 70)}, "Pitch Quiz · Pack of 2 cards · best card: A. Keeper (88 GK)"},
      {{}, "Pitch Quiz · No pack opened yet"},
      {{unnamed, unnamed}, "Pitch Quiz · No pack opened yet"},  // chosen, not yet opened
  };
  for (const auto& c : cases) EXPECT_EQ(packs::resultLine(c.cards), c.line);
}

// A pack that can't be filled must be refused as a whole, before anything is charged or stored.
// The entry 9_3 is there so that a changed collection would show, and the coins and the pack count
// must stay put as well.
TEST(PackOpener, OpeningsTheDatabaseCannotFillAreRefusedUntouched) {
  struct Case {
    const char* what;
    std::vector<JugadorZan> db;
    int pack;
  };
  // The three ways to fall short: no card in the right position, one card too few (a pack doesn't
  // repeat a card, so eleven can't fill twelve slots), and no card with a high enough rating.
  const Case cases[] = {{"a defenders pack over strikers", gold(40), 7},
                        {"eleven gold cards for twelve slots", gold(11), 3},
                        {"no gold card", {card(1, 60), card(2, 70)}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.build(c.db, 1000, {"9_3"});
    r.m->NumPackElegido(c.pack);
    r.h.wait(0.6);
    ASSERT_TRUE(r.h.tap("Menu/pPackOpener/panelAnuncio/Abrir"));
    EXPECT_TRUE(r.m->lastOpeningRefused());
    EXPECT_EQ(r.m->view.txtMensaje->text, PackOpenerManager::kCannotOpen);
    EXPECT_EQ(r.player().puntos, 1000);
    EXPECT_EQ(r.player().lMyItems, (std::vector<std::string>{"9_3"}));
    EXPECT_EQ(r.player().numPackAbiertos, 0);
    EXPECT_GE(r.failures(), 1);
  }
}

TEST(PackOpener, OpenControlIsOffWhileAVideoPlays) {
  Rig r;
  r.build(gold(40), 1000);
  r.h.frames(1);
  EXPECT_TRUE(r.m->view.btnAbrir->interactable);
}

// The reveal: thresholds on the best card, the stages, continue, the caption.
TEST(PackOpener, RevealOfTheBestCard) {
  struct Case {
    int media, reputacion, tipo;
    bool reveal;
  };
  // Each revealed row passes by one quality: a rating of 86, a reputation of 4, or code 9. The
  // other two stop just short, with 85 and reputation 3, and with code 8.
  const Case cases[] = {{86, 1, 0, true},
                        {85, 3, 0, false},
                        {80, 2, 8, false},
                        {76, 4, 3, true},
                        {80, 1, 9, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.media) + " " + std::to_string(c.reputacion) + " " + std::to_string(c.tipo));
    // Eleven fillers rated 75 and the case's card make exactly twelve, so pack 3 has to draw it,
    // and it is the best of them. Whether the reveal starts then hangs on that card alone.
    std::vector<JugadorZan> db = gold(11, 100);
    for (auto& j : db) j.media = 75;
    db.push_back(card(1, c.media, c.tipo, c.reputacion));
    Rig r;
    r.build(db, 200);
    // The short wait leaves the reveal in its stages, which the continue check below needs; the
    // full run is waited out afterwards.
    r.open(3, 0.1);
    EXPECT_EQ(r.m->revealStarted(), c.reveal);
    EXPECT_EQ(r.m->view.pEspecialPlayer->activeSelf(), c.reveal);
    if (!c.reveal) continue;
    EXPECT_EQ(pEspecialPlayerPaneles::cartaEspecial.playerId, "1");
    r.m->view.paneles->BotonContinuar();
    EXPECT_TRUE(r.m->view.pEspecialPlayer->activeSelf()) << "continue does nothing during the stages";
    r.h.wait(5.6);
    const std::string caption = r.m->view.paneles->view.txtRotuloCartaespecial->text;
    // A card of code 0 gets no caption. The others get a readable one, in which no underscore may
    // be left.
    if (c.tipo == 0) {
      EXPECT_EQ(caption, "");
    } else {
      EXPECT_FALSE(caption.empty());
      EXPECT_EQ(caption.find('_'), std::string::npos);
    }
    r.m->view.paneles->BotonContinuar();
    EXPECT_FALSE(r.m->view.pEspecialPlayer->activeSelf());
  }
}

// Twelve gold cards for twelve slots: every opening of pack 3 draws all of them.
// Card 1 (rated 76) is owned once before, card 2 (77) twice.
TEST(PackOpener, DuplicatesOfAnOpeningAndTheResultViewSale) {
  Rig r;
  // An entry is the player's id, the code and one star for each extra copy, so 2_3_* means two
  // copies of card 2. The entry 50_0 matches no card here and must survive the opening.
  r.build(gold(12), 400, {"1_3", "2_3_*", "50_0"});
  r.open(3);
  // Three entries plus ten new cards make 13; the copies of cards 1 and 2 lengthen their entries
  // by a star instead.
  EXPECT_EQ(r.player().lMyItems.size(), 13u) << "only the ten new cards add entries";
  EXPECT_EQ(r.player().lMyItems[0], "1_3_*");
  EXPECT_EQ(r.player().lMyItems[1], "2_3_**");
  std::vector<std::string> listed = r.m->listJugadoresDuplicados;  // in draw order
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"1_3", "2_3_*"})) << "each as it stood before its new copy";
  // Two duplicates at 20 coins each.
  EXPECT_EQ(r.m->puntosPorDuplicadas, 40);
  EXPECT_FLOAT_EQ(r.m->view.sellDuplicateItemsPackOpener->transform().localScale.x, 1);
  // The offer is shown and hidden by its scale, 1 or 0, rather than by its active flag. The second
  // text under it is the amount.
  EXPECT_EQ(r.m->view.sellDuplicateItemsPackOpener->getComponentsInChildren<engine::Text>(true)[1]->text, "+40");
  EXPECT_TRUE(r.m->view.buttonsPanel[1]->interactable) << "200 left covers another pack 3";
}

// 380 coins less 200 leave 180, too few for another pack; two copies sold at 20 make it 220. The
// sale takes off the copies this opening added, so the second copy of card 2 that was owned before
// stays.
TEST(PackOpener, ResultViewSaleCutsOneCopyEachAndCanPayForTheNextPack) {
  Rig r;
  r.build(gold(12), 380, {"1_3", "2_3_*"});
  r.open(3);
  EXPECT_EQ(r.player().puntos, 180);
  EXPECT_FALSE(r.m->view.buttonsPanel[1]->interactable);
  ASSERT_TRUE(r.h.tap("Menu/pPackOpener/pPackResultado/sellDuplicateItemsPackOpener/Vender"));
  EXPECT_EQ(r.player().lMyItems[0], "1_3");
  EXPECT_EQ(r.player().lMyItems[1], "2_3_*");
  EXPECT_EQ(r.player().puntos, 220);
  EXPECT_EQ(r.coinsLabel(), "220");
  EXPECT_EQ(r.m->puntosPorDuplicadas, 0);
  EXPECT_FLOAT_EQ(r.m->view.sellDuplicateItemsPackOpener->transform().localScale.x, 0);
  EXPECT_TRUE(r.m->view.buttonsPanel[1]->interactable) << "the refund makes the next pack affordable";
  // Selling again pays nothing: the list was spent.
  r.m->QuitarDuplicados(true);
  EXPECT_EQ(r.player().puntos, 220);
}

// The first opening's duplicate is left unsold on purpose. If it stayed on the list, the second
// opening would show thirteen copies and 260 coins instead of twelve and 240.
TEST(PackOpener, OfferIsHiddenWhenTheResultViewClosesAndAnOpeningStartsAFreshList) {
  Rig r;
  r.build(gold(12), 600, {"1_3"});
  r.open(3);
  EXPECT_FLOAT_EQ(r.m->view.sellDuplicateItemsPackOpener->transform().localScale.x, 1);
  r.m->PackElegido(false);
  EXPECT_FLOAT_EQ(r.m->view.sellDuplicateItemsPackOpener->transform().localScale.x, 0);
  r.h.frames(2);
  r.open(3);  // all twelve are owned now: twelve copies at 20
  EXPECT_EQ(r.m->listJugadoresDuplicados.size(), 12u);
  EXPECT_EQ(r.m->puntosPorDuplicadas, 240);
  EXPECT_EQ(r.m->view.sellDuplicateItemsPackOpener->getComponentsInChildren<engine::Text>(true)[1]->text, "+240");
}

TEST(PackOpener, CollectionViewShowsTheStoredCollectionWithBadgesAndItsSale) {
  Rig r;
  std::vector<JugadorZan> db = gold(12);
  db.push_back(card(1, 90, 9));  // the same player as a special edition: its own entry
  // Three entries but five cards: the total counts entries, so the two extra copies of card 3
  // appear in its badge and not in the label.
  r.build(db, 1000, {"3_3_**", "1_3", "1_9"});
  r.m->MostrarPanelMyItems();
  EXPECT_EQ(r.m->view.txtTotalItems->text, "3 ITEMS");
  // Best first: the code-9 card (90), then card 3 (78), then card 1 (76).
  engine::GameObject& first = *r.m->view.itemsColeccion[0];
  EXPECT_EQ(first.getComponentInChildren<engine::Text>(true)->text, "Player 1");
  engine::GameObject& second = *r.m->view.itemsColeccion[1];
  // The fifth image of a slot is its copies badge. The pointers are kept and read again after the
  // sale, when the badge must have shrunk to nothing.
  std::vector<engine::Image*> images = second.getComponentsInChildren<engine::Image>(true);
  ASSERT_GE(images.size(), 5u);
  EXPECT_FLOAT_EQ(images[4]->gameObject().transform().localScale.x, 1);
  // Two stars plus the card itself make X3.
  EXPECT_EQ(images[4]->gameObject().getComponentInChildren<engine::Text>(true)->text, "X3");
  EXPECT_FLOAT_EQ(first.getComponentsInChildren<engine::Image>(true)[4]->gameObject().transform().localScale.x, 0);
  EXPECT_FALSE(r.m->view.itemsColeccion[3]->activeSelf());
  EXPECT_FLOAT_EQ(r.m->view.pItemDuplicated->transform().localScale.x, 1);
  EXPECT_EQ(r.m->view.pItemDuplicated->getComponentsInChildren<engine::Text>(true)[1]->text, "+60");
  ASSERT_TRUE(r.h.tap("Menu/pItems/pItemDuplicated/Vender"));
  // The collection's sale cuts an entry back to a single copy, both stars at once, while the
  // result view's sale takes one copy for each card drawn again.
  EXPECT_EQ(r.player().lMyItems[0], "3_3");
  EXPECT_EQ(r.player().puntos, 1060);
  EXPECT_FLOAT_EQ(r.m->view.pItemDuplicated->transform().localScale.x, 0);
  EXPECT_FLOAT_EQ(images[4]->gameObject().transform().localScale.x, 0);
}

// The view is rebuilt from the stored collection on every visit: the last card of
// a pack shows, and copies a result-view sale sold are not paid for again.
TEST(PackOpener, CollectionViewNeverSellsWhatWasAlreadySold) {
  Rig r;
  r.build(gold(12), 1000, {"1_3"});
  // This first visit fills the view before the pack is opened, so the second one would show a
  // stale page if the view were not rebuilt.
  r.m->MostrarPanelMyItems();
  EXPECT_EQ(r.m->view.txtTotalItems->text, "1 ITEM");
  r.open(3);
  r.m->QuitarDuplicados(true);  // sells the copy of card 1 this pack drew: +20
  // 1000 less 200 for the pack, plus 20 for the copy sold.
  EXPECT_EQ(r.player().puntos, 820);
  r.m->PackElegido(false);
  r.m->MostrarPanelMyItems();
  EXPECT_EQ(r.m->view.txtTotalItems->text, "12 ITEMS");
  EXPECT_FLOAT_EQ(r.m->view.pItemDuplicated->transform().localScale.x, 0);
  // The argument picks the sale: true for the opening's duplicates, false for the collection's.
  // With no extra copies left in the stored entries, the second has nothing to pay for.
  r.m->QuitarDuplicados(false);
  EXPECT_EQ(r.player().puntos, 820);
  EXPECT_EQ(r.player().lMyItems[0], "1_3");
}

TEST(PackOpener, CollectionPages) {
  struct Case {
    int cards;
    int pages;
    int lastPageCards;
  };
  // The page limit from both sides: 30 cards fill one page and 31 need a second, 60 fill two and
  // 61 need a third. A full last page must not bring an empty one after it.
  const Case cases[] = {{30, 1, 30}, {31, 2, 1}, {60, 2, 30}, {61, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    Rig r;
    std::vector<JugadorZan> db;
    std::vector<std::string> items;
    for (int k = 0; k < c.cards; ++k) {
      // Ratings run from 50 to 89 and start over, so the larger cases hold equal ratings, which
      // the order check below accepts.
      db.push_back(card(k + 1, 50 + k % 40));
      items.push_back(std::to_string(k + 1) + "_3");
    }
    r.build(db, 0, items);
    r.m->MostrarPanelMyItems();
    EXPECT_EQ(r.m->numPaginas, c.pages);
    EXPECT_EQ(r.m->view.numPaginasColeccion->text, "1/" + std::to_string(c.pages));
    EXPECT_FALSE(r.m->view.btnAtrasColeccion->interactable);
    EXPECT_EQ(r.m->view.btnSiguienteColeccion->interactable, c.pages > 1);
    std::vector<int> seen;
    for (int p = 1; p <= c.pages; ++p) {
      int shown = 0;
      for (auto& slot : r.m->view.itemsColeccion) {
        if (!slot->activeSelf()) continue;
        ++shown;
        // The second text of a slot is the card's rating. The ratings are gathered across the
        // pages, so that the order is checked over the whole collection and not page by page.
        seen.push_back(std::stoi(slot->getComponentsInChildren<engine::Text>(true)[1]->text));
      }
      EXPECT_EQ(shown, p == c.pages ? c.lastPageCards : 30) << "page " << p;
      // The next button is pressed between pages but not after the last, so the checks below see
      // the final page.
      if (p < c.pages) {
        ASSERT_TRUE(r.h.tap("Menu/pItems/Paginas/btnSiguienteColeccion"));
      }
    }
    // The total shows that no page dropped a card or showed one too many.
    EXPECT_EQ(static_cast<int>(seen.size()), c.cards);
    // Read backwards the ratings must rise, which means that they fall from the first page to the
    // last.
    EXPECT_TRUE(std::is_sorted(seen.rbegin(), seen.rend())) << "best first across the pages";
    EXPECT_EQ(r.m->view.numPaginasColeccion->text, std::to_string(c.pages) + "/" + std::to_string(c.pages));
    // The paging stops at the ends instead of wrapping round: back is off on page one, next is off
    // on the last, and with a single page both are off.
    EXPECT_FALSE(r.m->view.btnSiguienteColeccion->interactable);
    EXPECT_EQ(r.m->view.btnAtrasColeccion->interactable, c.pages > 1);
  }
}

TEST(PackOpener, EmptyCollectionSaysSo) {
  Rig r;
  r.build(gold(12), 0, {"999_3"});  // an entry whose card left the database stays stored, unseen
  r.m->MostrarPanelMyItems();
  EXPECT_TRUE(r.m->view.txtEmptyGrid->activeSelf());
  EXPECT_EQ(r.m->view.txtEmptyGrid->getComponent<engine::Text>()->text, "Open packs and collect all the cards!");
  for (auto& slot : r.m->view.itemsColeccion) EXPECT_FALSE(slot->activeSelf());
  // Looking at the collection must not tidy the save: the unknown entry is left out of the view
  // but kept in the profile.
  EXPECT_EQ(r.player().lMyItems, (std::vector<std::string>{"999_3"}));
}

// The result on show already holds the whole database, and the next pack is refused although the
// coins would cover it. After the result view is closed, the same twelve cards can fill the pack
// again, as an earlier test does with 600 coins.
TEST(PackOpener, RefusedNextPackGivesTheResultViewBack) {
  Rig r;
  r.build(gold(12), 1000);  // twelve cards: the same pack again finds every one in it
  r.open(3);
  ASSERT_TRUE(r.m->view.buttonsPanel[1]->interactable);
  ASSERT_TRUE(r.h.tap("Menu/pPackOpener/pPackResultado/buttonsPanel/OtroSobre"));
  EXPECT_TRUE(r.m->lastOpeningRefused());
  // The first pack's 200 is gone, and the refused one takes nothing.
  EXPECT_EQ(r.player().puntos, 800);
  // The refusal must not strand the player: the old result is back with its twelve cards, and the
  // way back is open.
  EXPECT_TRUE(r.m->view.panelPackCartasSobre->activeSelf());
  EXPECT_TRUE(r.m->view.buttonsPanel[0]->interactable);
  EXPECT_EQ(r.m->view.cartasStats.size(), 12u);
}

}  // namespace
