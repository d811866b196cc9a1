// Every label the built screens show is readable: at least 4.5 : 1 against the
// ground it is drawn on (ui::surveyLabelContrast), on the menu's screens and
// panels and through both games to their end panels. A failure names the label,
// its text, both colours and the ratio.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/Contrast.h"
#include "tests/menu/MenuFixture.h"

namespace pqtest {
namespace {

// Forty players of every look, ids 10 to 49, so each game finds its cards.
std::string squad() {
  static const char* kTypes[] = {"Rare", "Non-Rare", "OTW", "TOTW"};
  std::string rows;
  for (int k = 0; k < 40; ++k) {
    const std::string id = std::to_string(10 + k);
    const bool keeper = k % 9 == 0;
    const std::string stats = keeper ? ",,,,,,70,71,72,73,74,75" : "60,61,62,63,64,65,,,,,,";
    rows += id + "," + id + ",P. " + id + ",Player " + id + ",Spain,Club " + std::to_string(k % 5) + ",L,20," +
            std::to_string(50 + k) + "," + (keeper ? "GK" : "ST") + ",1," + stats + "," + kTypes[k % 4] + "\n";
  }
  return rows;
}

class Readable : public MenuFixture {
 protected:
  Readable() {
    game::registerGameScenes(harness.world());
    writeDatabase(squad());
  }

  // Every label now on screen meets the contrast; `screen` names the state in a failure.
  void expectReadable(const std::string& screen) {
    const game::ui::ContrastSurvey survey = game::ui::surveyLabelContrast(harness.world());
    EXPECT_FALSE(survey.labels.empty()) << screen << ": no label surveyed";
    for (const game::ui::LabelContrast& label : survey.labels) {
      if (label.ratio < game::ui::kReadableContrast) ADD_FAILURE() << screen << ": " << game::ui::describe(label);
    }
  }
  void tapAndWait(const std::string& path, double seconds) {
    ASSERT_TRUE(harness.tap(path)) << path;
    harness.wait(seconds);
  }
  bool shown(const std::string& path) {
    engine::GameObject* o = harness.world().find(path);
    return o && o->activeInHierarchy() && o->transform().localScale.x > 0.5f;
  }
};

TEST_F(Readable, TheMenuItsPanelsAndItsDialogs) {
  startMenu();
  harness.wait(0.5);
  expectReadable("consent");
  tapAndWait("Menu/panelGDPR/Tarjeta/btnAceptar", 1);
  expectReadable("home");
  tapAndWait("Menu/TopBar/btnAjustes", 1.5);
  expectReadable("settings");
  tapAndWait("Menu/panelAjustes/Tarjeta/btnCerrar", 1);
  tapAndWait("Menu/menuBottom/btnScores", 1.5);
  expectReadable("scores");
  tapAndWait("Menu/Paneles/pScores/Tabla/btnTabAtributos", 1);
  expectReadable("scores, attributes");
  tapAndWait("Menu/menuBottom/btnRanking", 1.5);
  expectReadable("leaderboard");
  tapAndWait("Menu/menuBottom/btnHome", 1.5);
  tapAndWait("Menu/Paneles/pPrincipal/btnQuiz", 1);
  expectReadable("quiz leagues");
}

TEST_F(Readable, HigherOrLowerFromTheRoundToTheEndPanel) {
  engine::prefs::setInt("gdpr", 1);
  harness.loadScene(2);
  harness.wait(2);
  expectReadable("higher-or-lower round");
  // Lower until a wrong answer ends the game; the first result panel is surveyed too.
  bool resultSeen = false;
  for (int round = 0; round < 40 && !shown("HigherLower/Fin"); ++round) {
    tapAndWait("HigherLower/Lower", 0.8);
    if (!resultSeen) expectReadable("higher-or-lower result");
    resultSeen = true;
    if (shown("HigherLower/Correct")) tapAndWait("HigherLower/Correct/Continue", 2);
    else harness.wait(3);
  }
  ASSERT_TRUE(shown("HigherLower/Fin"));
  expectReadable("higher-or-lower end panel");
  tapAndWait("HigherLower/Fin/pFinInsider/Menu/Scores", 1.2);
  expectReadable("higher-or-lower scores");
}

TEST_F(Readable, TheGuessGameFromTheRoundToTheEndPanel) {
  engine::prefs::setInt("gdpr", 1);
  harness.loadScene(1);
  harness.wait(1);
  expectReadable("guess round");
  for (int round = 0; round < 40 && !shown("Guess/panelBottom"); ++round) {
    tapAndWait("Guess/Opciones/opcJugador0", 1.3);
    if (shown("Guess/panelResultado/btnContinuar")) tapAndWait("Guess/panelResultado/btnContinuar", 2);
  }
  harness.wait(1.5);
  expectReadable("guess end panel");
}

}  // namespace
}  // namespace pqtest
