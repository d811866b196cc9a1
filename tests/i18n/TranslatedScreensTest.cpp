// The menu in German, every panel visited: no label, shown or not, keeps an
// English text the catalogue has a German one for (a text marked in one place
// and left unmarked in another, or set before the language was chosen).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/higherlower/HigherLowerManager.h"
#include "game/scenes/higherlower/HigherLowerScene.h"
#include "game/ui/Language.h"
#include "game/ui/Tr.h"
#include "tests/menu/MenuFixture.h"

namespace pqtest {
namespace {

std::string pathOf(const engine::GameObject& object) {
  std::string out = object.name();
  for (const engine::GameObject* p = object.parent(); p != nullptr; p = p->parent()) out = p->name() + "/" + out;
  return out;
}

// Labels whose text is an English text with a German translation.
std::vector<std::string> english(const engine::World& world) {
  std::vector<std::string> out;
  for (const engine::Text* t : world.findObjectsOfType<engine::Text>(true)) {
    if (!t->text.empty() && tr(std::string_view(t->text)) != t->text)
      out.push_back(pathOf(t->gameObject()) + ": \"" + t->text + "\"");
  }
  return out;
}

class TranslatedScreens : public MenuFixture {
 protected:
  void SetUp() override { game::language::use("de", PQ_TEST_LOCALEDIR); }
  void TearDown() override { game::language::use("en", PQ_TEST_LOCALEDIR); }
  std::vector<std::string> english() { return pqtest::english(harness.world()); }
  void visit(const char* path, const char* where) {
    ASSERT_TRUE(harness.tap(path)) << path;
    harness.wait(1.5);
    EXPECT_EQ(english(), std::vector<std::string>{}) << where;
  }
};

TEST_F(TranslatedScreens, EveryMenuPanelShowsItsTextsInGerman) {
  startMenu();
  EXPECT_EQ(english(), std::vector<std::string>{}) << "first start (consent)";
  visit("Menu/panelGDPR/Tarjeta/btnAceptar", "home");
  visit("Menu/Paneles/pPrincipal/btnGuess/btnComoJugar", "how to play");
  harness.driver().pressBack();
  harness.wait(1);
  visit("Menu/menuBottom/btnScores", "scores");
  visit("Menu/Paneles/pScores/Tabla/btnTabAtributos", "attributes");
  visit("Menu/menuBottom/btnRanking", "leaderboard");
  visit("Menu/Paneles/pRanking/Tabla/btnDiario", "daily boards");
  visit("Menu/menuBottom/btnPacks", "pack opener");
  visit("Menu/menuBottom/btnItems", "collection");
  visit("Menu/menuBottom/btnHome", "home again");
  visit("Menu/TopBar/btnAjustes", "settings");
  visit("Menu/panelAjustes/Tarjeta/btnReset", "reset confirmation");
}

// The settings' language row: the menu is built again in the chosen language
// once the choices close, the settings still open; the choice survives a restart.
TEST_F(TranslatedScreens, TheLanguageRowRebuildsTheMenuInTheChosenLanguage) {
  game::language::use("en", PQ_TEST_LOCALEDIR);
  engine::prefs::setString("settings.language", "en");
  startMenuAtHome();
  EXPECT_EQ(text("Menu/TopBar/txtTopTitle"), "HOME");
  ASSERT_TRUE(harness.tap("Menu/TopBar/btnAjustes"));
  harness.frames(1);
  ASSERT_TRUE(harness.tap("Menu/panelAjustes/Tarjeta/btnPantalla"));
  harness.frames(1);
  const std::string row = "Menu/panelAjustes/panelPantalla/Tarjeta/btnIdioma";
  for (int i = 0; i < 8 && text(row + "/Texto") != "Deutsch"; ++i) {
    ASSERT_TRUE(harness.tap(row));
    harness.frames(1);
  }
  ASSERT_EQ(engine::prefs::getString("settings.language"), "de");
  EXPECT_EQ(game::language::current(), "de");
  ASSERT_TRUE(harness.tap("Menu/panelAjustes/panelPantalla/Tarjeta/btnCerrar"));
  harness.frames(3);
  EXPECT_EQ(text("Menu/TopBar/txtTopTitle"), "START");
  EXPECT_TRUE(active("Menu/panelAjustes")) << "the settings stay open";
  EXPECT_EQ(english(), std::vector<std::string>{});

  harness.restartPreferences();
  EXPECT_EQ(game::language::choose("", game::language::stored()), "de");
}

game::JugadorZan card(const char* id, const char* position, int rating, int attributes) {
  game::JugadorZan j;
  j.playerId = id;
  j.nombre = std::string("Player ") + id;
  j.posicion = position;
  j.media = rating;
  j.pac = j.sho = j.pas = j.dri = j.def = j.phy = attributes;
  j.tipo = 3;
  return j;
}

// Higher-or-lower in German: the question, a right answer, a wrong one and the
// end panel with its leaderboard and scores overlays.
TEST(TranslatedHigherLower, EveryStateShowsItsTextsInGerman) {
  game::language::use("de", PQ_TEST_LOCALEDIR);
  game::HigherLowerManager::jugadorActual.reset();
  game::DataManager::jugador = game::Player{};
  game::PlayerScore::resetLoadState();
  {
    Harness h;
    game::registerHigherLowerScene(h.world());
    auto& data = h.world().createObject("Datos").addComponent<game::DataManager>();
    h.frames(1);
    data.lJugadores = {card("1", "GK", 80, 70), card("2", "ST", 60, 50), card("3", "CB", 90, 60),
                       card("4", "CM", 70, 65)};
    h.loadScene(2);
    h.frames(1);
    h.wait(1.2);
    EXPECT_EQ(english(h.world()), std::vector<std::string>{}) << "the question";
    for (int round = 0; round < 4 && !h.world().find("HigherLower/Fin")->activeInHierarchy(); ++round) {
      ASSERT_TRUE(h.tap("HigherLower/Higher"));
      h.wait(0.5);
      EXPECT_EQ(english(h.world()), std::vector<std::string>{}) << "after an answer";
      if (engine::GameObject* next = h.world().find("HigherLower/Correct/Continue");
          next && next->activeInHierarchy()) {
        h.tap("HigherLower/Correct/Continue");
        h.wait(2);
      }
    }
    h.wait(3);
    EXPECT_EQ(english(h.world()), std::vector<std::string>{}) << "the end panel";
  }
  game::HigherLowerManager::jugadorActual.reset();
  game::PlayerScore::resetLoadState();
  game::language::use("en", PQ_TEST_LOCALEDIR);
}

}  // namespace
}  // namespace pqtest
