// The menu in German, every panel visited (the daily panel, its statistics and
// the display choices among them): no label, shown or not, keeps an English
// text the catalogue has a German one for (a text marked in one place and left
// unmarked in another, or set before the language was chosen).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/daily/DailySession.h"
#include "game/higherlower/HigherLowerManager.h"
#include "game/scenes/daily/DailyPanelScene.h"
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
  void SetUp() override {
    game::language::use("de", PQ_TEST_LOCALEDIR);
    game::registerDailyPanel();
    game::daily::DailySession::forget();
    engine::clock::setTodaySource([] { return engine::clock::Date{2026, 12, 26}; });
  }
  void TearDown() override {
    engine::clock::setTodaySource({});
    game::daily::DailySession::forget();
    game::language::use("en", PQ_TEST_LOCALEDIR);
  }
  std::vector<std::string> english() { return pqtest::english(harness.world()); }
  void visit(const std::string& path, const char* where) {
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
  visit("Menu/Paneles/pPrincipal/btnDiario", "daily panel");
  visit("Menu/panelDiario/Tarjeta/btnEstadisticas", "statistics");
  visit("Menu/panelEstadisticas/Tarjeta/btnCerrar", "statistics closed");
  visit("Menu/panelDiario/Tarjeta/btnCerrar", "daily panel closed");
  visit("Menu/TopBar/btnAjustes", "settings");
  visit("Menu/panelAjustes/Tarjeta/btnPantalla", "display choices");
  visit("Menu/panelAjustes/panelPantalla/Tarjeta/btnCerrar", "display choices closed");
  visit("Menu/panelAjustes/Tarjeta/btnReset", "reset confirmation");
}

// The daily panel after a day's result: the date and day, the row's state with
// its figure, the replay's caption, SHARE and what it says after a tap, the
// statistics counted. (Three players: only the run can be dealt.)
TEST_F(TranslatedScreens, TheDailyPanelAfterAResultSpeaksGerman) {
  using game::daily::DailySession;
  using game::daily::Mode;
  startMenuAtHome();
  visit("Menu/Paneles/pPrincipal/btnDiario", "daily panel");
  EXPECT_EQ(text("Menu/panelDiario/Tarjeta/txtFecha"), "26.12.2026  \xC2\xB7  TAG 360");
  ASSERT_NE(DailySession::setUp(), nullptr) << "the day has a set-up";
  DailySession::begin(Mode::HigherLower);
  ASSERT_TRUE(DailySession::finish(Mode::HigherLower, false, "shared", 1));
  visit("Menu/panelDiario/Tarjeta/btnCerrar", "daily panel closed");
  visit("Menu/Paneles/pPrincipal/btnDiario", "daily panel after a result");
  const std::string row = "Menu/panelDiario/Tarjeta/MayorMenor/";
  EXPECT_EQ(text(row + "txtEstado"), "GESPIELT  \xC2\xB7  1 RICHTIG");
  EXPECT_EQ(text(row + "btnJugar/Texto"), "TRAINING");
  visit(row + "btnCompartir", "shared");
  EXPECT_NE(text("Menu/panelDiario/Tarjeta/txtCopiado"), "");
  visit("Menu/panelDiario/Tarjeta/btnEstadisticas", "statistics after a result");
  EXPECT_EQ(text("Menu/panelEstadisticas/Tarjeta/MayorMenor/Valor"),
            "Gespielt: 1  \xC2\xB7  Gewonnen: 0  \xC2\xB7  0 %");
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

// Higher-or-lower in French: the round compares and scores the attribute the
// question asks, whatever word shows it (card 1 has the better rating and the
// worse attributes); the question and the end sentence read as French ("A PLUS
// DE VITESSE", "QU'" before a vowel).
TEST(TranslatedHigherLower, TheFrenchRoundComparesTheAskedAttributeAndReadsAsASentence) {
  game::language::use("fr", PQ_TEST_LOCALEDIR);
  game::HigherLowerManager::jugadorActual.reset();
  game::DataManager::jugador = game::Player{};
  game::PlayerScore::resetLoadState();
  const std::map<std::string, std::string> asked = {{"PACE", "DE VITESSE"},    {"SHOOTING", "DE TIR"},
                                                    {"PASSING", "DE PASSES"},  {"DRIBBLING", "DE DRIBBLES"},
                                                    {"DEFENSE", "DE DÉFENSE"}, {"PHYSICAL", "DE PHYSIQUE"}};
  {
    Harness h;
    game::registerHigherLowerScene(h.world());
    auto& data = h.world().createObject("Datos").addComponent<game::DataManager>();
    h.frames(1);
    const game::JugadorZan better = card("1", "ST", 80, 50);
    game::JugadorZan other = card("2", "ST", 60, 70);
    other.nombre = "Andr\xC3\xA9 Silva";
    auto text = [&](const std::string& path) {
      return h.object("HigherLower/" + path)->getComponent<engine::Text>()->text;
    };
    bool answeredRight = false, answeredWrong = false;
    for (int deal = 0; deal < 40 && !(answeredRight && answeredWrong); ++deal) {
      engine::prefs::setInt("score", 0);
      data.lJugadores = {better, other};
      game::HigherLowerManager::jugadorActual = better;
      h.loadScene(2);
      h.frames(1);
      h.wait(1.2);
      const std::string word = h.world().findObjectOfType<game::HigherLowerManager>()->atributo;
      if (word == "RATING") continue;
      SCOPED_TRACE(word);
      EXPECT_EQ(text("Pregunta/NameHas"), "Player 1 A");
      EXPECT_EQ(text("Pregunta/Attribute"), asked.at(word));
      EXPECT_EQ(text("Pregunta/ThanName"), "QU'Andr\xC3\xA9 Silva");
      const bool lower = !answeredRight;  // 50 < 70: MOINS is right
      ASSERT_TRUE(h.tap(lower ? "HigherLower/Lower" : "HigherLower/Higher"));
      h.wait(0.3);
      if (lower) {
        EXPECT_EQ(engine::prefs::getInt("score"), 15) << "an attribute's right answer";
        answeredRight = true;
      } else {
        EXPECT_TRUE(h.object("HigherLower/Fin")->activeSelf()) << "PLUS is wrong";
        h.wait(2);
        EXPECT_EQ(text("Fin/pFinInsider/Mensaje"), "Player 1 A MOINS " + asked.at(word));
        answeredWrong = true;
      }
    }
    EXPECT_TRUE(answeredRight && answeredWrong) << "no round asked an attribute";
  }
  game::HigherLowerManager::jugadorActual.reset();
  game::PlayerScore::resetLoadState();
  game::language::use("en", PQ_TEST_LOCALEDIR);
}

}  // namespace
}  // namespace pqtest
