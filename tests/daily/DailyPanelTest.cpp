// The daily panel on the menu: every documented part is built and in the view,
// DAILY opens it and back closes it, and each game's row says whether the day
// has a set-up for it (before the first day none; on a small database only the
// games it can deal).
#include "engine/platform/Clock.h"
#include "engine/ui/BackKey.h"
#include "game/daily/DailyPanel.h"
#include "game/daily/DailySession.h"
#include "game/daily/StatsPanel.h"
#include "game/scenes/daily/DailyPanelScene.h"
#include "tests/menu/MenuFixture.h"

namespace pqtest {
namespace {

const std::string kPanel = "Menu/panelDiario";
const std::string kCard = kPanel + "/Tarjeta/";
const char* const kRows[] = {"Adivina", "MayorMenor", "Quiz"};

class DailyPanelOnMenu : public MenuFixture {
 protected:
  DailyPanelOnMenu() {
    game::registerDailyPanel();
    game::daily::DailySession::forget();
  }
  ~DailyPanelOnMenu() override {
    engine::clock::setTodaySource({});
    game::daily::DailySession::forget();
  }
  void open() {
    startMenuAtHome();
    ASSERT_TRUE(harness.tap("Menu/Paneles/pPrincipal/btnDiario"));
    harness.frames(2);
    ASSERT_TRUE(active(kPanel));
  }
  std::string state(int row) { return text(kCard + kRows[row] + "/txtEstado"); }
  bool playable(int row) { return button(kCard + kRows[row] + "/btnJugar").interactable; }
};

TEST_F(DailyPanelOnMenu, EveryPartIsBuiltAndBackClosesIt) {
  open();
  for (const char* row : kRows) {
    for (const char* part : {"/txtEstado", "/btnJugar", "/btnCompartir"}) at(kCard + row + part);
  }
  for (const char* part : {"txtFecha", "txtPractica", "txtCopiado", "txtImagen", "txtCarpeta", "Racha/Valor",
                           "Mejor/Valor", "Congelaciones/Valor", "txtRegla", "btnCerrar"}) {
    at(kCard + part);
  }
  game::DailyPanel* panel = harness.world().find("Menu")->getComponent<game::DailyPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(game::ui::complete(panel->view));
  EXPECT_NE(text(kCard + "txtRegla").find("Every 7 days in a row earn a freeze (2 at most)"), std::string::npos);
  // The statistics over it, closed first by back.
  const std::string stats = "Menu/panelEstadisticas";
  ASSERT_TRUE(harness.tap(kCard + "btnEstadisticas"));
  harness.frames(1);
  EXPECT_TRUE(active(stats));
  for (const char* part :
       {"/Tarjeta/Adivina/Valor", "/Tarjeta/Total/Valor", "/Tarjeta/Racha/Valor", "/Tarjeta/Mejor/Valor",
        "/Tarjeta/MejorRacha/Valor", "/Tarjeta/Grafico/Columna0/Barra", "/Tarjeta/Grafico/Columna12/Texto",
        "/Tarjeta/Grafico/Hoy", "/Tarjeta/Fecha0/Texto", "/Tarjeta/Fecha34", "/Tarjeta/btnCerrar"}) {
    at(stats + part);
  }
  game::StatsPanel* statistics = harness.world().find("Menu")->getComponent<game::StatsPanel>();
  ASSERT_NE(statistics, nullptr);
  EXPECT_TRUE(game::ui::complete(statistics->view));
  EXPECT_EQ(text(stats + "/Tarjeta/Total/Valor"), "0 played  \xC2\xB7  0 won  \xC2\xB7  0 %");
  EXPECT_TRUE(engine::closeFrontMost(harness.world()));
  harness.frames(1);
  EXPECT_FALSE(active(stats));
  EXPECT_TRUE(active(kPanel));

  EXPECT_TRUE(engine::closeFrontMost(harness.world()));
  harness.frames(1);
  EXPECT_FALSE(active(kPanel));
}

TEST_F(DailyPanelOnMenu, EachRowSaysWhetherTheDayHasItsGame) {
  struct Case {
    engine::clock::Date today;
    std::string date;
    const char* states[3];
  } cases[] = {
      // Before day 1 there is no daily challenge.
      {{2025, 12, 31}, "The daily challenge starts on 2026-01-01", {"NOT TODAY", "NOT TODAY", "NOT TODAY"}},
      // Three players, none a target a fan knows and none on a roster: only a run can be dealt.
      {{2026, 12, 26}, "2026-12-26  \xC2\xB7  DAY 360", {"NOT TODAY", "TO PLAY", "NOT TODAY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    engine::clock::setTodaySource([d = c.today] { return d; });
    open();
    EXPECT_EQ(text(kCard + "txtFecha"), c.date);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(state(row), c.states[row]) << kRows[row];
      EXPECT_EQ(playable(row), std::string(c.states[row]) == "TO PLAY") << kRows[row];
      EXPECT_FALSE(active(kCard + kRows[row] + "/btnCompartir")) << "no result to share yet";
    }
  }
}

}  // namespace
}  // namespace pqtest
