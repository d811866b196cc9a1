// The scores screen: its tabs, the progress figures from the profile and
// "recordhl", the most guessed player; the achievement counters' rules, time
// windows, colour bands and their file.
#include <filesystem>

#include "engine/ui/Image.h"
#include "game/data/JugadorZan.h"
#include "game/menu/Attributos.h"
#include "game/menu/MenuRules.h"
#include "tests/menu/MenuFixture.h"

using namespace game;

namespace pqtest {
namespace {

// Checks the scores screen through the running menu, with taps and waits, and the counting rules
// directly on an Attributos without a scene. In the screen tests a right answer goes through
// ComprobacionesAciertoAtributos into the counters shared by the static atrib(), and the result is
// read back as texts, colours and slider values. The menu has to be started before scores() is
// used, and a saved profile has to be in place before that start.
const std::string kProgress = path::kScores + "/Tabla/pProgress";
const std::string kAttributes = path::kScores + "/Tabla/pAttributes";

// Sets all six attributes to 50, under the 80 that the counters ask for, so a test raises just the
// attribute it wants counted. The id comes from the name, so different names are different
// players.
JugadorZan player(std::string name, std::string position, int media, int tipo) {
  JugadorZan j;
  j.nombre = std::move(name);
  j.playerId = j.nombre + "-id";
  j.posicion = std::move(position);
  j.media = media;
  j.tipo = tipo;
  j.pac = j.sho = j.pas = j.dri = j.def = j.phy = 50;
  return j;
}

class ScoresScreen : public MenuFixture {
 protected:
  // Needs the menu's bottom bar on screen. A failed ASSERT_TRUE in here leaves this helper only,
  // not the calling test, which goes on to its own checks.
  void openScores() {
    ASSERT_TRUE(harness.tap(path::kBottomScores));
    harness.wait(1.0);
  }
  std::string figure(const char* name) { return text(kProgress + "/" + name + "/Valor"); }
};

TEST_F(ScoresScreen, ANewDeviceShowsZerosAndKeepsTheMostGuessedText) {
  startMenuAtHome();
  openScores();
  EXPECT_TRUE(active(kProgress));
  EXPECT_FALSE(active(kAttributes));
  for (const char* name : {"Aciertos", "Fallos", "Record", "RecordHL"}) EXPECT_EQ(figure(name), "0") << name;
  EXPECT_EQ(figure("MasAcertado"), "-");
}

TEST_F(ScoresScreen, TheFiguresAreTheProfilesTotalsAndTheHigherOrLowerBest) {
  Player p;
  p.aciertosTotalesJugador = 321;
  p.fallosTotalesJugador = 17;
  p.highScore = 4890;
  p.numPackAbiertos = 9;
  // Saved before the menu starts, since the figures come from the profile loaded then.
  SaveSystem::SavePlayer(p);
  engine::prefs::setInt("rate21", 1);  // rated already: no prompt over the menu
  startMenuAtHome();
  // Set after the start on purpose: the 23 can show only if the preference is read when the screen
  // opens.
  engine::prefs::setInt("recordhl", 23);  // a new best of the higher-or-lower game
  openScores();
  EXPECT_EQ(figure("Aciertos"), "321");
  EXPECT_EQ(figure("Fallos"), "17");
  EXPECT_EQ(figure("Record"), "4,890");
  EXPECT_EQ(figure("Sobres"), "9");
  EXPECT_EQ(figure("RecordHL"), "23");

  // Read afresh each time the screen opens.
  ASSERT_TRUE(harness.tap(path::kBottomHome));
  harness.wait(1.0);
  engine::prefs::setInt("recordhl", 31);
  openScores();
  EXPECT_EQ(figure("RecordHL"), "31");
}

TEST_F(ScoresScreen, TheMostGuessedPlayerShowsWithItsCount) {
  startMenuAtHome();
  ScoresAttributesManager& s = scores();
  const JugadorZan messi = player("L. Messi", "RW", 93, 0);
  const JugadorZan other = player("K. Mbappe", "ST", 91, 0);
  for (int i = 0; i < 12; ++i) s.ComprobacionesAciertoAtributos(messi, 1, false, 50);
  for (int i = 0; i < 12; ++i) s.ComprobacionesAciertoAtributos(other, 1, false, 50);  // a tie keeps the first
  openScores();
  EXPECT_EQ(figure("MasAcertado"), "L. Messi (12)");

  // Kept in their own file: a restart reads them back.
  ScoresAttributesManager::OlvidarAtributos();
  // The counters in memory were just dropped, so the name and the count can come only from the
  // file.
  s.CargarScores();
  EXPECT_EQ(figure("MasAcertado"), "L. Messi (12)");
  // The run goes on across different players: 12 answers for one and 12 for the other make 24.
  EXPECT_EQ(ScoresAttributesManager::atrib().jugadoresSeguidos, 24);
}

TEST_F(ScoresScreen, TheTabsShowOneAtATime) {
  startMenuAtHome();
  openScores();
  // Only tab 0 shows the progress panel; other numbers, even 7 and -1, show the attributes, so
  // exactly one panel is active.
  const std::pair<int, bool> cases[] = {{1, false}, {0, true}, {7, false}, {-1, false}, {0, true}};
  for (const auto& [tab, progress] : cases) {
    scores().TabScores(tab);
    EXPECT_EQ(active(kProgress), progress) << tab;
    EXPECT_EQ(active(kAttributes), !progress) << tab;
  }
  ASSERT_TRUE(harness.tap(path::kScores + "/Tabla/btnTabAtributos"));
  EXPECT_TRUE(active(kAttributes));
  // Opening the screen again starts on the progress tab.
  ASSERT_TRUE(harness.tap(path::kBottomHome));
  harness.wait(1.0);
  openScores();
  EXPECT_TRUE(active(kProgress));
}

TEST_F(ScoresScreen, TheAttributePanelsCountTowardTheirGoalInColour) {
  startMenuAtHome();
  ScoresAttributesManager& s = scores();
  JugadorZan shooter = player("Striker", "ST", 84, 3);
  shooter.sho = 88;
  for (int i = 0; i < 40; ++i) s.ComprobacionesAciertoAtributos(shooter, 2, true, 100);
  openScores();
  scores().TabScores(1);
  const std::string panel = kAttributes + "/pShooting";
  EXPECT_EQ(text(panel + "/Circulo/Numero"), "40");
  // 40 of 50 is 79.2 on the 0-99 scale, rounded to 79: yellow, number and circle alike.
  EXPECT_EQ(at(panel + "/Circulo").getComponent<engine::Image>()->color, s.yellow);
  EXPECT_EQ(at(panel + "/Circulo/Numero").getComponent<engine::Text>()->color, s.yellow);
  // The slider holds the raw count of 40; the 0-99 scale serves only to choose the colour.
  EXPECT_EQ(at(panel + "/Progreso").getComponent<engine::Slider>()->value(), 40.0f);
  // Passing stayed at 50 for this player, so its counter is still 0 and falls in the red band.
  EXPECT_EQ(at(kAttributes + "/pPassing/Circulo").getComponent<engine::Image>()->color, s.red);
  EXPECT_EQ(text(kAttributes + "/Contadores/Contador4/Valor"), "40");  // without hints
  EXPECT_EQ(text(kAttributes + "/Contadores/Contador6/Valor"), "4,000");
}

// The counter rules, without a scene.
TEST(Counters, EveryRowCountsItsOwnKindOfAnswer) {
  Attributos a;
  JugadorZan forward = player("F", "ST", 86, 0);
  forward.sho = 80;
  // The attributes sit on either side of the limit: a pass of 80 counts and a dribbling of 79 does
  // not. The overall of 85 is itself enough for the 85 counters.
  JugadorZan mid = player("M", "CAM", 85, 8);
  mid.pas = 80;
  mid.dri = 79;
  JugadorZan back = player("D", "LWB", 85, 4);
  back.def = 81;
  back.phy = 80;
  JugadorZan keeper = player("G", "GK", 85, 2);
  // After the player come the mode (2 shows only attributes), whether no hints were used, the
  // points and the seconds taken.
  contadores::contarAcierto(a, forward, 2, true, 120, 4.0f);
  contadores::contarAcierto(a, mid, 1, true, 80, 5.0f);
  contadores::contarAcierto(a, back, 2, false, 60, 5.5f);
  contadores::contarAcierto(a, keeper, 3, false, 10, 9.0f);

  EXPECT_EQ(a.delanterosAcertadosTotal, 1);
  // Still 1 after a midfielder, a defender and a goalkeeper: answers for other positions do not
  // reset it.
  EXPECT_EQ(a.delanterosAcertadosEnRonda, 1);
  EXPECT_EQ(a.delanteroMasOchentaCinco, 1);
  EXPECT_EQ(a.disparoMasOchenta, 1);
  EXPECT_EQ(a.SinPistas, 2);
  EXPECT_EQ(a.onlyAttributes, 1) << "no hints and only attributes shown";
  EXPECT_EQ(a.mediosEnRonda, 1);
  EXPECT_EQ(a.mediosAcertadosTotal, 1);
  EXPECT_EQ(a.mediosMasOchentaCinco, 1);
  EXPECT_EQ(a.cartasEspeciales, 1) << "only the special looks, 7 to 10";
  EXPECT_EQ(a.cartasEpecialesMasOchentaCinco, 1);
  EXPECT_EQ(a.pasesMasOchenta, 1);
  EXPECT_EQ(a.dribblingMasOchenta, 0);
  EXPECT_EQ(a.defensaMasOchenta, 1);
  EXPECT_EQ(a.fisicoMasOchenta, 1);
  EXPECT_EQ(a.defensasOchentaCinco, 1);
  EXPECT_EQ(a.defensasAcertadosSeguidos, 1);
  EXPECT_EQ(a.porterosSeguidos, 1);
  EXPECT_EQ(a.porterosMasOchentaCinco, 1);
  EXPECT_EQ(a.jugadoresMediaOchenta, 4);
  EXPECT_EQ(a.platasYbronces, 2) << "rare bronze and common silver";
  EXPECT_EQ(a.cincoSegundos, 2) << "5 s itself counts";
  EXPECT_EQ(a.jugadoresSeguidos, 4);
  // The sum of the four answers: 120 + 80 + 60 + 10.
  EXPECT_EQ(a.puntosTotalesAcumulados, 270);
  EXPECT_EQ(a.AciertoMasRapido, 4.0f);
  // The 120 points of the first answer do not count here: contarAcierto leaves the per-game
  // counters alone.
  EXPECT_EQ(a.gamesMasCienPuntos, 0);
  EXPECT_EQ(a.juegosTotalesConAlgunAcierto, 0);
}

TEST(Counters, TheTimeWindowsExcludeTheirBounds) {
  // The five-minute window is open at both ends, above 300 s and below 301 s, so a total exactly
  // on a bound records nothing.
  const std::pair<float, bool> five[] = {{300.0f, false}, {300.01f, true}, {300.99f, true}, {301.0f, false}};
  for (const auto& [total, taken] : five) {
    Attributos a;
    a.jugadoresSeguidos = 7;
    contadores::aplicarVentanas(a, total);
    // Inside the window the current run, here 7, is copied into the window's counter.
    EXPECT_EQ(a.cincoMinutos, taken ? 7 : 0) << total;
  }
  Attributos a;
  a.jugadoresSeguidos = 9;
  EXPECT_TRUE(contadores::aplicarVentanas(a, 600.5f));
  EXPECT_EQ(a.diezMinutos, 9);
  EXPECT_EQ(a.cincoMinutos, 0);
  // The total is still in the ten-minute window, but the stored 9 already equals the run, so the
  // call reports no change.
  EXPECT_FALSE(contadores::aplicarVentanas(a, 600.6f)) << "nothing new to write";
}

TEST(Counters, TheColourBandsAndTheSliderScale) {
  using menurules::Banda;
  EXPECT_EQ(menurules::bandaDe(59), Banda::Rojo);
  EXPECT_EQ(menurules::bandaDe(60), Banda::Amarillo);
  EXPECT_EQ(menurules::bandaDe(79), Banda::Amarillo);
  EXPECT_EQ(menurules::bandaDe(80), Banda::Verde);
  EXPECT_EQ(menurules::bandaDe(-3), Banda::Rojo);
  struct Case {
    float value, max;
    std::optional<std::int32_t> scaled;
  };
  // Halves round to the even number: 121 of 198 is 60.5 and gives 60, 119 of 198 is 59.5 and gives
  // 60, 117 of 198 is 58.5 and gives 58. A maximum of 0 gives no value instead of a division by
  // zero.
  const Case cases[] = {
      {59, 99, 59}, {60, 99, 60},  {121, 198, 60},       {119, 198, 60}, {117, 198, 58},
      {1, 2, 50},   {0.5f, 1, 50}, {3, 0, std::nullopt}, {50, 50, 99},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menurules::valorEnEscala99(c.value, c.max), c.scaled) << c.value << " of " << c.max;
  }
}

TEST_F(ScoresScreen, ASliderWithNoMaximumShowsRed) {
  startMenuAtHome();
  ScoresAttributesManager& s = scores();
  s.TabScores(1);
  engine::Slider& slider = *at(kAttributes + "/pPace/Progreso").getComponent<engine::Slider>();
  // Picks the second image under the slider, inactive ones included, so the order of the slider's
  // child images matters here.
  auto fillOf = [&] { return slider.gameObject().getComponentsInChildren<engine::Image>(true).at(1)->color; };
  slider.maxValue = 0;
  s.ColorSlider(slider);
  EXPECT_EQ(fillOf(), s.red);
  slider.maxValue = 99;
  // 85 of 99 stays 85 on the scale, past the 80 where green begins.
  slider.setValue(85);
  s.ColorSlider(slider);
  EXPECT_EQ(fillOf(), s.green);
}

TEST_F(ScoresScreen, TheTimerRunsOnlyInTheGuessGameAndStopsAtARightAnswer) {
  // A bare scene 1 holding just this component is enough for the timer to run.
  harness.world().scenes().registerScene(1, [](engine::World& w) {
    w.createObject("Juego").addComponent<ScoresAttributesManager>();
  });
  startMenuAtHome();
  harness.wait(0.5);
  EXPECT_EQ(ScoresAttributesManager::contadorTotal, 0.0f) << "no timer in the menu";
  harness.loadScene(1);
  harness.wait(2.0);
  ScoresAttributesManager& s = *harness.world().findObjectOfType<ScoresAttributesManager>();
  // contadorInicio belongs to the component and times one round, while contadorTotal is static and
  // adds up over rounds. The tolerance allows for whole frame steps.
  EXPECT_NEAR(s.contadorInicio, 2.0f, 0.05f);
  EXPECT_NEAR(ScoresAttributesManager::contadorTotal, 2.0f, 0.05f);
  s.ComprobacionesAciertoAtributos(player("Fast", "CB", 70, 5), 1, false, 30);
  EXPECT_FALSE(s.contadorActivo);
  EXPECT_NEAR(ScoresAttributesManager::atrib().AciertoMasRapido, 2.0f, 0.05f);
  const float stopped = ScoresAttributesManager::contadorTotal;
  harness.wait(1.0);
  EXPECT_EQ(ScoresAttributesManager::contadorTotal, stopped);
  harness.loadScene(1);  // the next round: a new component, its timer from 0
  harness.wait(1.0);
  // Looked up again because s refers to the component of the scene that was just replaced.
  EXPECT_NEAR(harness.world().findObjectOfType<ScoresAttributesManager>()->contadorInicio, 1.0f, 0.05f);
  EXPECT_GT(ScoresAttributesManager::contadorTotal, stopped) << "the total goes on across rounds";
}

TEST_F(ScoresScreen, AnUnreadableCountersFileIsSetAsideNotTrusted) {
  // Valid JSON with a text where a number belongs. The temporary stream closes at the end of the
  // statement, so the file is complete before atrib() reads it.
  std::ofstream(contadores::ruta()) << "{\"jugadoresSeguidos\": \"many\"}";
  EXPECT_EQ(ScoresAttributesManager::atrib(), Attributos{});
  const auto copies = pqtest::setAsideCopiesOf(contadores::ruta());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(harness.log().contains("the achievement counters in " + contadores::ruta().string() +
                                     " could not be used (not a counters file); set aside as " +
                                     copies[0].string() + "; starting again"));

  Attributos a;
  contadores::contarAcierto(a, player("X", "CM", 88, 9), 2, true, 77, 3.5f);
  ASSERT_EQ(contadores::deJson(contadores::aJson(a)), a) << "the file reads back what was written";
  EXPECT_FALSE(contadores::deJson("[]"));
  // A number too large for a 32-bit counter rejects the whole file, as do a top level that is not
  // an object and text that does not parse.
  EXPECT_FALSE(contadores::deJson("{\"cincoMinutos\": 1e12}"));
  EXPECT_FALSE(contadores::deJson("not json"));
}

}  // namespace
}  // namespace pqtest
