// The menu in German, every panel visited: no label, shown or not, keeps an
// English text the catalogue has a German one for (a text marked in one place
// and left unmarked in another, or set before the language was chosen).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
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

class TranslatedScreens : public MenuFixture {
 protected:
  void SetUp() override { game::language::use("de", PQ_TEST_LOCALEDIR); }
  void TearDown() override { game::language::use("en", PQ_TEST_LOCALEDIR); }

  // Labels whose text is an English text with a German translation.
  std::vector<std::string> english() {
    std::vector<std::string> out;
    for (const engine::Text* t : harness.world().findObjectsOfType<engine::Text>(true)) {
      if (!t->text.empty() && tr(std::string_view(t->text)) != t->text)
        out.push_back(pathOf(t->gameObject()) + ": \"" + t->text + "\"");
    }
    return out;
  }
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
  visit("Menu/menuBottom/btnPacks", "pack opener");
  visit("Menu/menuBottom/btnItems", "collection");
  visit("Menu/menuBottom/btnHome", "home again");
  visit("Menu/TopBar/btnAjustes", "settings");
  visit("Menu/panelAjustes/Tarjeta/btnReset", "reset confirmation");
}

}  // namespace
}  // namespace pqtest
