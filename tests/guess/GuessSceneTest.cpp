// Rounds of the real scene 1, built headless and driven frame by frame with
// small databases that force each path: a target per band, the uncovering
// pairs, the hint cycle to the eighth hint, an answer during the pause, the
// points, a new best with and without the leaderboard offer, the advert offer,
// rounds chained through reloads, a game going on after a video, play again
// and back to the menu.
#include <gtest/gtest.h>

#include "engine/platform/Clipboard.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Audio.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSprites.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/SaveSystem.h"
#include "game/guess/CargarPista.h"
#include "game/guess/GameManager.h"
#include "game/guess/GuessRules.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/ScoresAttributesManager.h"
#include "game/scenes/guess/GuessScene.h"
#include "services/cloud/Database.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;

// Names are unique per id, which option() relies on when it compares them. Clubs and nations
// repeat: id 8 gives "Club 1" and "Nation 3".
JugadorZan card(int id, int media, std::string posicion = "ST", std::string equipo = "Club") {
  JugadorZan j;
  j.playerId = std::to_string(id);
  j.nombre = "Player " + std::to_string(id);
  j.urlFoto = j.playerId;
  j.equipo = equipo + " " + std::to_string(id % 7);
  j.nacionalidad = "Nation " + std::to_string(id % 5);
  j.media = media;
  j.posicion = std::move(posicion);
  // The six values are equal and lie between 40 and 89; id 8 gives 48.
  j.pac = j.sho = j.pas = j.dri = j.def = j.phy = 40 + id % 50;
  j.tipo = Functions::AsignarTipoCarta(media, "Rare");
  return j;
}

// Twenty cards all rated `media`.
std::vector<JugadorZan> deck(int media, std::string posicion = "ST") {
  // Twenty different names leave enough wrong ones to fill the three other options.
  std::vector<JugadorZan> cards;
  for (int i = 1; i <= 20; ++i) cards.push_back(card(i, media, posicion));
  return cards;
}

// Drives the scene through a headless world. round() loads it, answer() and uncoverNow() tap its
// buttons, and the tests advance time themselves with h.wait or h.frames. Much of the game state
// is static and outlives a world, so SetUp puts it back before a scene can read it.
class GuessScene : public ::testing::Test {
 protected:
  pqtest::Harness h;
  // Not owned: the component belongs to the world. It stays valid across round() because its
  // object outlives scene loads.
  DataManager* data = nullptr;

  void SetUp() override {
    DataManager::jugador = Player{};
    DataManager::AdMostrado = false;
    GameManager::puntosAbonados = 0;
    PlayerScore::resetLoadState();
    ScoresAttributesManager::OlvidarAtributos();
    // The leaderboard as a new install finds it: the house entries, lowest 10.
    cloud::Database::setDefaultInstance(
        cloud::Database::embedded(h.dataDir() / "leaderboard.json", cloud::Database::packagedSeed()));
    registerGuessScene(h.world());
    // Scene 0 holds a single object, enough for tests that check the active scene index after
    // leaving the game.
    h.world().scenes().registerScene(0, [](engine::World& w) { w.createObject("Menu"); });
    GameObject& holder = h.world().createObject("DataManager");
    data = &holder.addComponent<DataManager>();
    data->lTipoDeCartas = cardsprites::cardBackgrounds();
    // Tests write "score" after this frame, since the holder's start would overwrite an earlier
    // value.
    h.frames(1);  // the holder starts (resetting "score") and is marked to outlive loads
  }
  // The board's load flags and the default database are static, so they are cleared here rather
  // than passed on to the next test.
  void TearDown() override {
    PlayerScore::resetLoadState();
    cloud::Database::setDefaultInstance(nullptr);
  }

  // A fresh load of scene 1 over `cards`, through its first frame.
  GameManager& round(std::vector<JugadorZan> cards) {
    // The cards must be in place before the load, because the first frame already draws the target
    // from them.
    data->lJugadores = std::move(cards);
    return round();
  }
  // The returned reference belongs to this load. After another round() or a continued game, fetch
  // the manager again.
  GameManager& round() {
    h.loadScene(1);
    h.frames(1);
    return manager();
  }
  GameManager& manager() {
    GameManager* m = h.world().findObjectOfType<GameManager>();
    EXPECT_NE(m, nullptr);
    return *m;
  }

  // Paths given here are relative to "Guess/", while h.tap takes the full path.
  GameObject* at(const std::string& path) { return h.object("Guess/" + path); }
  // The path must exist and lead to a label, as both results are dereferenced at once.
  std::string text(const std::string& path) { return at(path)->getComponentInChildren<engine::Text>()->text; }
  // Scale is how the scene shows state: 0 is covered, 1 is uncovered, and values between belong to
  // a running tween.
  float scaleOf(int element) {
    return manager().view.DatosJugador[static_cast<std::size_t>(element)]->transform().localScale.x;
  }
  // Gives the first option that matches: with the target at 0, option(false) returns 1. It returns
  // -1 when none does, and the tap path built from that names no option.
  int option(bool right) {
    GameManager& m = manager();
    for (int i = 0; i < 4; ++i) {
      if ((m.view.opcJugadores[static_cast<std::size_t>(i)]->text == m.cartaJugador.nombre) == right) return i;
    }
    return -1;
  }
  // Sends just the tap. Scores and flags can be read straight afterwards, but sliding and scaling
  // need a wait.
  void answer(bool right) { h.tap("Guess/Opciones/opcJugador" + std::to_string(option(right))); }
  // The hint button, then the frame that uncovers the element.
  void uncoverNow() {
    h.tap("Guess/btnPista");
    h.frames(1);
  }
  int score() { return engine::prefs::getInt("score", -1); }
  // Runs frames until `done` holds (at most `limit` seconds); the seconds it took.
  template <class Fn>
  double waitUntil(Fn done, double limit = 20) {
    double waited = 0;
    // Time is counted in frames of 1/60 s. A condition that holds already costs 0, and one that
    // never holds returns about `limit`, which the caller's range check then rejects.
    while (!done() && waited < limit) {
      h.frames(1);
      waited += 1.0 / 60;
    }
    return waited;
  }
};

TEST_F(GuessScene, TargetsComeFromTheirBandsEightTimesInTenForGold) {
  // One card on each band edge, and two that no band holds.
  std::vector<JugadorZan> cards{card(1, 75), card(2, 74), card(3, 65), card(4, 64), card(5, 99), card(6, 0)};
  // Ids 7 to 12 are rated 87 to 92, so gold has plenty of cards while silver has two and bronze
  // one.
  for (int i = 7; i <= 12; ++i) cards.push_back(card(i, 80 + i));
  data->lJugadores = cards;
  std::map<Banda, int> byBand;
  std::set<std::size_t> targets;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    // Seeded before the load, because set-up itself consumes the draws.
    engine::random::seed(seed);
    GameManager& m = round();
    // Asserted first, since the optional is dereferenced on the next line.
    ASSERT_TRUE(m.indiceObjetivo());
    const JugadorZan& target = data->lJugadores[*m.indiceObjetivo()];
    EXPECT_EQ(target, m.cartaJugador);
    EXPECT_NE(target.media, 99);
    EXPECT_NE(target.media, 0);
    ++byBand[bandaDeMedia(target.media)];
    targets.insert(*m.indiceObjetivo());
  }
  // Eight draws in ten over 200 seeds give about 160 golds and 20 each for silver and bronze, so
  // these limits leave room for chance.
  EXPECT_GT(byBand[Banda::Oro], 140);
  EXPECT_GT(byBand[Banda::Plata], 5);
  EXPECT_GT(byBand[Banda::Bronce], 5);
  // Indices 0 to 3 are the ratings 75, 74, 65 and 64. Reaching all four shows that the ranges
  // include their ends.
  EXPECT_TRUE(targets.count(0) && targets.count(1) && targets.count(2) && targets.count(3));
}

TEST_F(GuessScene, ABandWithoutCardsDrawsFromAllCards) {
  // Draws for gold and bronze find no card in this deck, so the round can be prepared for them
  // only through the fallback to the whole list.
  data->lJugadores = deck(70);  // silver only
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    engine::random::seed(seed);
    GameManager& m = round();
    EXPECT_TRUE(m.preparada());
    EXPECT_EQ(m.cartaJugador.media, 70);
  }
}

TEST_F(GuessScene, SetUpUncoversTwoDifferentElementsAndLeavesEightHints) {
  data->lJugadores = deck(80);
  std::set<std::pair<int, int>> pairs;
  for (std::uint64_t seed = 1; seed <= 600; ++seed) {
    engine::random::seed(seed);
    GameManager& m = round();
    const std::vector<int> shown = m.descubiertasAlInicio();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], shown[1]);
    // Stored smaller first, so that (a, b) and (b, a) count as one pair. Ten elements then give 10
    // * 9 / 2 = 45 pairs.
    pairs.insert({std::min(shown[0], shown[1]), std::max(shown[0], shown[1])});
    // The elements from kElementoPac upwards are the card's six values. The flag must be set only
    // when both uncovered elements are among them.
    const bool faceOnly = shown[0] >= kElementoPac && shown[1] >= kElementoPac;
    EXPECT_EQ(m.onlyAtributes, faceOnly);
    EXPECT_EQ(m.bMedia, shown[0] == kElementoMedia || shown[1] == kElementoMedia);
    EXPECT_EQ(m.bEquipo, shown[0] == kElementoEscudo || shown[1] == kElementoEscudo);
    // Seven names wait; the eighth is announced.
    EXPECT_EQ(m.listaPistas.size(), 7u);
    // An uncovered element must be missing from the waiting names and from the label alike, or a
    // hint would be spent on something already visible.
    for (int e : shown) {
      for (const std::string& pista : m.listaPistas) EXPECT_NE(elementoDePista(pista), e);
      EXPECT_NE(elementoDePista(text("pPista/txtPista")), e);
    }
    if (seed <= 3) {
      h.wait(0.6);  // uncovering takes 0.5 s
      // The loop runs on to the name, which must stay covered because it is the answer.
      for (int e = kElementoMedia; e <= kElementoNombre; ++e) {
        const bool up = e == shown[0] || e == shown[1];
        EXPECT_FLOAT_EQ(scaleOf(e), up ? 1.0f : 0.0f) << nombreElemento(e);
      }
      EXPECT_FLOAT_EQ(scaleOf(kElementoFoto), 1.0f);
      EXPECT_NE(m.fotoJugador->color, engine::Color::white());  // tinted until the answer
      // A rating of 80 takes the gold card, so that is the one expected at the centre.
      EXPECT_FLOAT_EQ(m.view.cartaOro->transform().localPosition.x, 0.0f);
    }
  }
  EXPECT_EQ(pairs.size(), 45u);  // every pair of the ten elements
}

TEST_F(GuessScene, OptionsHoldTheTargetOnceAndThreeOtherNames) {
  data->lJugadores = deck(80);
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    engine::random::seed(seed);
    GameManager& m = round();
    // A set drops repeats, so four entries prove that no name is offered twice.
    std::set<std::string> names;
    for (auto& label : m.view.opcJugadores) names.insert(label->text);
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(m.view.opcJugadores[static_cast<std::size_t>(m.respuesta())]->text, m.cartaJugador.nombre);
  }
}

TEST_F(GuessScene, HintCycleRunsToTheEighthHintThenStops) {
  // A goalkeeper deck, so that the names checked at the end differ from the outfield ones.
  GameManager& m = round(deck(80, "GK"));
  std::vector<std::string> announced{text("pPista/txtPista")};
  // The countdown shows whole seconds and drains the bar.
  h.wait(1.0);
  // One second of the ten has gone: the label reads 9 and the bar stands at 9 / 10.
  EXPECT_EQ(text("pPista/Contador/textIndicator"), "9");
  EXPECT_NEAR(at("pPista/Contador/loadingBar")->getComponent<engine::Image>()->fillAmount, 0.9f, 0.01f);
  for (int hint = 1; hint <= 8; ++hint) {
    // The last entry of `announced` is the name now on the label, so this is the element due next
    // and it must still be covered.
    const int element = *elementoDePista(announced.back());
    EXPECT_FLOAT_EQ(scaleOf(element), 0.0f);
    // Set-up counts as two, so hint 1 brings the counter to 3 and hint 8 to 10.
    const double counted = waitUntil([&] { return GameManager::nDescubiertas == 2 + hint; });
    // The first countdown measures 9 s because one second was already spent above; later ones are
    // timed from their start.
    EXPECT_NEAR(counted, hint == 1 ? 9.0 : 10.0, 0.05) << "hint " << hint;
    EXPECT_FLOAT_EQ(at("pPista")->transform().localScale.x, 0.0f);  // hidden during the pause
    EXPECT_FLOAT_EQ(at("pPista/Contador")->transform().localScale.x, 0.0f);
    h.wait(0.5);
    EXPECT_FLOAT_EQ(scaleOf(element), 1.0f);
    // After the eighth hint no new name is announced, so waiting for the label to change would run
    // to the limit.
    if (hint == 8) break;
    // The half second waited for the uncovering is part of the pause and is added back: about 5.0
    // measured plus 0.5 gives 5.5.
    const double paused = waitUntil([&] { return text("pPista/txtPista") != announced.back(); }) + 0.5;
    EXPECT_NEAR(paused, 5.5, 0.05);
    announced.push_back(text("pPista/txtPista"));
    EXPECT_FLOAT_EQ(at("pPista")->transform().localScale.x, 1.0f);
    EXPECT_EQ(text("pPista/Contador/textIndicator"), "10");
  }
  EXPECT_EQ(GameManager::nDescubiertas, 10);
  EXPECT_TRUE(m.listaPistas.empty());
  // Twenty seconds exceed a whole pause and countdown (5.5 + 10), so a cycle still alive would
  // show itself.
  h.wait(20);
  EXPECT_EQ(text("pPista/txtPista"), announced.back());
  // No routine may be left behind once the hints run out.
  EXPECT_EQ(h.world().routines().count(), 0u);
  // A goalkeeper's names, each uncovering its own element.
  std::set<std::string> names(announced.begin(), announced.end());
  EXPECT_EQ(names.size(), 8u);
  for (const std::string& n : names) EXPECT_TRUE(n != "PACE" && n != "PASSING" && n != "DEFENSE") << n;
  for (int e = kElementoMedia; e <= kElementoPhy; ++e) EXPECT_FLOAT_EQ(scaleOf(e), 1.0f);
  // The name is no hint, so even the full cycle leaves it covered.
  EXPECT_FLOAT_EQ(scaleOf(kElementoNombre), 0.0f);
}

TEST_F(GuessScene, HintButtonUncoversAtOnceAndThePauseKeepsTheNextCountdownWhole) {
  GameManager& m = round(deck(80));
  const std::string first = text("pPista/txtPista");
  const int element = *elementoDePista(first);
  // Part of the countdown is used up first, so that a next one resuming from the remainder would
  // be noticed.
  h.wait(2);
  uncoverNow();
  EXPECT_EQ(GameManager::nDescubiertas, 3);
  // The button ends the running countdown, so its label drops to 0 instead of freezing at the
  // seconds left.
  EXPECT_EQ(text("pPista/Contador/textIndicator"), "0");
  EXPECT_TRUE(h.world().tweens().isTweening(*m.view.DatosJugador[static_cast<std::size_t>(element)]));
  h.wait(1);
  h.tap("Guess/btnPista");  // during the pause: nothing lasting
  waitUntil([&] { return text("pPista/txtPista") != first; });
  // Still 3, not 4: the tap during the pause uncovered nothing.
  EXPECT_EQ(GameManager::nDescubiertas, 3);
  EXPECT_TRUE(CargarPista::empezarContador);
  // Seven names waited after set-up, and one has now moved to the label.
  EXPECT_EQ(m.listaPistas.size(), 6u);
  EXPECT_EQ(text("pPista/Contador/textIndicator"), "10");
  // Above 0.99 means that under 0.1 s of the ten has run, so the pause was not charged to the new
  // countdown.
  EXPECT_GT(at("pPista/Contador/loadingBar")->getComponent<engine::Image>()->fillAmount, 0.99f);
}

TEST_F(GuessScene, AnAnswerDuringThePauseEndsTheHintCycle) {
  GameManager& m = round(deck(80));
  uncoverNow();
  // Two seconds into a pause of 5.5, so the next name would be announced about 3.5 s later if the
  // cycle lived on.
  h.wait(2);  // in the pause
  const std::size_t waiting = m.listaPistas.size();
  const std::string shown = text("pPista/txtPista");
  answer(false);
  h.wait(12);
  EXPECT_EQ(GameManager::nDescubiertas, 3);
  // Both the list and the label must stand still, because announcing a name takes it from one and
  // writes it to the other.
  EXPECT_EQ(m.listaPistas.size(), waiting);
  EXPECT_EQ(text("pPista/txtPista"), shown);
  EXPECT_FALSE(CargarPista::empezarContador);
  EXPECT_FALSE(m.view.btnPista->interactable);
}

TEST_F(GuessScene, AnAnswerDuringTheCountdownStopsIt) {
  GameManager& m = round(deck(80));
  const int element = *elementoDePista(text("pPista/txtPista"));
  h.wait(3);
  answer(false);
  const std::string seconds = text("pPista/Contador/textIndicator");
  // About 7 s of the countdown were left, so 12 s would have uncovered the element had it gone on.
  h.wait(12);
  EXPECT_EQ(text("pPista/Contador/textIndicator"), seconds);
  // A wrong answer does not uncover the card, so the announced element stays hidden.
  EXPECT_FLOAT_EQ(scaleOf(element), 0.0f);
  EXPECT_EQ(GameManager::nDescubiertas, 2);
  (void)m;
}

TEST_F(GuessScene, RightAnswerScoresByUncoveredElementsAndBand) {
  // Examples: 65 with two more has 4 uncovered, 7 * 2 = 14; 70 with four more has 6, 5 * 2 = 10;
  // 50 with eight more has 10, 1 * 3 = 3.
  struct Case {
    int media;
    int uncoverMore;
    int points;
  } cases[] = {{80, 0, 10}, {75, 1, 8}, {74, 0, 20}, {65, 2, 14},
               {64, 0, 30}, {50, 8, 3}, {90, 8, 1},  {70, 4, 10}};
  for (const Case& c : cases) {
    // Starting from 5 tells points added to the score apart from points that replace it.
    engine::prefs::setInt("score", 5);
    GameManager& m = round(deck(c.media));
    for (int i = 0; i < c.uncoverMore; ++i) {
      uncoverNow();
      // Outlasts the 5.5 s pause. A tap made within it would not count, and the total asserted
      // below would be short.
      h.wait(5.6);
    }
    ASSERT_EQ(GameManager::nDescubiertas, 2 + c.uncoverMore);
    answer(true);
    EXPECT_EQ(score(), 5 + c.points) << c.media << " with " << 2 + c.uncoverMore;
    EXPECT_EQ(m.view.txtPuntosGanados->text, "+" + std::to_string(c.points));
    EXPECT_EQ(text("TopBar/txtScore"), "SCORE: " + std::to_string(5 + c.points));
  }
}

TEST_F(GuessScene, RightAnswerUncoversTheCardAndOffersTheNextRound) {
  GameManager& m = round(deck(80));
  h.wait(0.6);
  answer(true);
  // Sound, photo colour and hidden controls change with the answer itself, so they are checked
  // before time moves on.
  EXPECT_EQ(h.world().audio().history().back(), "right");
  EXPECT_EQ(m.fotoJugador->color, engine::Color::white());
  EXPECT_FALSE(at("Opciones/opcJugador0")->activeSelf());
  EXPECT_FALSE(at("btnPista")->activeSelf());
  EXPECT_FALSE(at("pPista")->activeSelf());
  h.wait(1.1);
  // Runs over every element of the card, the name included, which only the answer reveals.
  for (int e = 0; e < kElementosCarta; ++e) EXPECT_FLOAT_EQ(scaleOf(e), 1.0f) << e;
  const engine::Color result = m.view.panelResultado->color;
  EXPECT_EQ(result, engine::htmlColor("#80BA83"));
  EXPECT_FLOAT_EQ(at("panelResultado/btnContinuar")->transform().localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(at("panelResultado/txtPuntosGanados")->transform().localScale.x, 1.0f);
  EXPECT_EQ(DataManager::jugador.aciertosTotalesJugador, 1);
  // The counter is written to the save at the answer, not at the end of the game.
  EXPECT_EQ(SaveSystem::LoadPlayer().value().aciertosTotalesJugador, 1);
}

TEST_F(GuessScene, RightAnswersFeedTheAchievementCounters) {
  round(deck(80, "GK"));
  answer(true);  // with the two set-up elements only
  // Later checks call atrib() again instead of using this reference across the scene reloads.
  const Attributos& a = ScoresAttributesManager::atrib();
  EXPECT_EQ(a.jugadoresSeguidos, 1);
  EXPECT_EQ(a.SinPistas, 1);
  EXPECT_EQ(a.porterosSeguidos, 1);
  h.wait(1.1);
  h.tap("Guess/panelResultado/btnContinuar");
  // Leaves time for the card to slide out and the next round to be set up.
  h.wait(1.7);
  // One hint in the second round, so that jugadoresSeguidos goes on to 2 while SinPistas must stay
  // at 1.
  uncoverNow();
  h.wait(1);
  answer(true);
  EXPECT_EQ(ScoresAttributesManager::atrib().jugadoresSeguidos, 2);
  EXPECT_EQ(ScoresAttributesManager::atrib().SinPistas, 1);
  h.wait(1.1);
  h.tap("Guess/panelResultado/btnContinuar");
  h.wait(1.7);
  answer(false);  // a loss counts nothing
  EXPECT_EQ(ScoresAttributesManager::atrib().jugadoresSeguidos, 2);
}

TEST_F(GuessScene, EndPanelOverlaysSlideOverItsContent) {
  // A score below the best keeps the leaderboard offer out of the end panel. The 40 and 6 are read
  // back from the scores overlay below.
  engine::prefs::setInt("score", 10);
  DataManager::jugador.highScore = 40;
  DataManager::jugador.aciertosTotalesJugador = 6;
  round(deck(80));
  answer(false);
  h.wait(1);
  // Kept for the whole test, which is possible because no scene is loaded before its end.
  GameObject* inside = at("panelFin/pFinInsider");
  h.tap("Guess/panelBottom/btnLeaderBoard");
  h.wait(1.2);
  EXPECT_FLOAT_EQ(at("panelFin/pRanking")->transform().localPosition.y, 0.0f);
  // The content is scaled away while an overlay covers it, and must come back only when none is
  // open.
  EXPECT_FLOAT_EQ(inside->transform().localScale.x, 0.0f);
  EXPECT_FLOAT_EQ(at("panelFin/pBottomRanking")->transform().localScale.x, 1.0f);
  h.tap("Guess/panelBottom/btnScores");  // from the leaderboard to the scores
  h.wait(1.2);
  EXPECT_FLOAT_EQ(at("panelFin/pScores")->transform().localPosition.x, 0.0f);
  // Opening one overlay sends the other back to its place off screen, so the two are never left
  // open together.
  EXPECT_FLOAT_EQ(at("panelFin/pRanking")->transform().localPosition.y, -2000.0f);
  EXPECT_FLOAT_EQ(inside->transform().localScale.x, 0.0f);
  EXPECT_EQ(text("panelFin/pScores/pProgress/GuessedPlayers/Valor"), "6");
  EXPECT_EQ(text("panelFin/pScores/pProgress/HighScore/Valor"), "40");
  h.tap("Guess/panelBottom/btnScores");  // closes: the content comes back
  h.wait(1.2);
  EXPECT_FLOAT_EQ(at("panelFin/pScores")->transform().localPosition.x, -1000.0f);
  EXPECT_FLOAT_EQ(inside->transform().localScale.x, 1.0f);
}

// The label shows the larger of score and best, and yellow begins at equality: 30 against 30 is
// yellow. With no best yet, 10 against 0 leaves the label at 0 and the colour plain.
TEST_F(GuessScene, ScoreLabelsShowTheBestAndTurnYellowAtIt) {
  struct Case {
    int score, best;
    std::string bestLabel;
    bool yellow;
  } cases[] = {{10, 30, "HIGHSCORE: 30", false},
               {30, 30, "HIGHSCORE: 30", true},
               {40, 30, "HIGHSCORE: 40", true},
               {10, 0, "HIGHSCORE: 0", false}};
  for (const Case& c : cases) {
    engine::prefs::setInt("score", c.score);
    DataManager::jugador.highScore = c.best;
    // The labels are filled while the round is set up, so score and best must be in place before
    // it.
    GameManager& m = round(deck(80));
    EXPECT_EQ(m.view.txtHighScore->text, c.bestLabel);
    EXPECT_EQ(m.view.txtScore->color == engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f), c.yellow);
  }
}

TEST_F(GuessScene, WrongAnswerEndsTheGameAndCreditsTheScore) {
  engine::prefs::setInt("score", 42);
  DataManager::jugador.highScore = 100;
  DataManager::jugador.puntos = 7;
  GameManager& m = round(deck(80));
  answer(false);
  EXPECT_EQ(h.world().audio().history().back(), "wrong");
  EXPECT_TRUE(at("panelBottom")->activeSelf());
  h.wait(0.8);
  EXPECT_FLOAT_EQ(at("panelFin")->transform().localPosition.y, 75.0f);
  EXPECT_FLOAT_EQ(m.view.panelResultado->color.a, 1.0f);
  EXPECT_EQ(text("panelFin/pFinInsider/txtScoreFin"), "42");
  EXPECT_EQ(text("panelFin/pFinInsider/txtRecord"), "100");
  // Read back from the save, so a credit made only in memory would fail. The coins are the 7 held
  // before plus the score of 42.
  const Player saved = SaveSystem::LoadPlayer().value();
  EXPECT_EQ(saved.puntos, 49);
  EXPECT_EQ(saved.fallosTotalesJugador, 1);
  EXPECT_EQ(saved.highScore, 100);
  // 42 does not beat 100, so there is no new best to offer to the leaderboard.
  EXPECT_FALSE(at("panelFin/pFinInsider/panelRecord")->activeSelf());
}

TEST_F(GuessScene, NewBestOffersTheLeaderboardOnlyWhenItCanTakeIt) {
  // The seeded board loads in the scene: its lowest score is 10.
  engine::prefs::setInt("score", 50);
  DataManager::jugador.highScore = 20;
  round(deck(80));
  // The board's snapshot arrives some frames after the load; the minimum and the rows are
  // meaningless before it.
  h.frames(2);
  ASSERT_TRUE(PlayerScore::cargarRanking);
  EXPECT_EQ(data->minPuntosRecord, 10);
  EXPECT_EQ(text("panelFin/pRanking/Lista/content/Fila1/Puntos"), "250");
  answer(false);
  EXPECT_TRUE(at("panelFin/pFinInsider/panelRecord")->activeSelf());
  EXPECT_EQ(text("panelFin/pFinInsider/panelRecord/txtScoreRecord"), "SCORE: 50");

  // The offer needs a loaded board without error, a known lowest score (0 means unknown) and a
  // score strictly above it: 50 against 50 is refused.
  struct Case {
    const char* what;
    int minPuntosRecord;
    bool loaded, failed;
    bool offer;
  } cases[] = {{"board loaded, score above its lowest", 30, true, false, true},
               {"lowest not yet known", 0, true, false, false},
               {"score not above the lowest", 50, true, false, false},
               {"board failed", 30, true, true, false},
               {"board not loaded", 30, false, false, false}};
  for (const Case& c : cases) {
    engine::prefs::setInt("score", 50);
    // Each lost game raises the best to 50, so it is put back or the next case would have no new
    // best.
    DataManager::jugador.highScore = 20;
    round(deck(80));
    h.frames(2);  // the board's snapshot has come
    // Set after the snapshot, which would otherwise overwrite these values with the board's own.
    data->minPuntosRecord = c.minPuntosRecord;
    PlayerScore::cargarRanking = c.loaded;
    PlayerScore::cargarError = c.failed;
    answer(false);
    EXPECT_EQ(at("panelFin/pFinInsider/panelRecord")->activeSelf(), c.offer) << c.what;
    // The leaderboard button depends on failure alone: a board not loaded yet keeps it.
    EXPECT_EQ(at("panelBottom/btnLeaderBoard")->activeSelf(), !c.failed) << c.what;
    // The best is raised in every case, whether or not the board can take the score.
    EXPECT_EQ(DataManager::jugador.highScore, 50);
    EXPECT_EQ(manager().view.txtRecord->color, engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    EXPECT_EQ(manager().view.txtHighScore->text, "HIGHSCORE: 50") << "the top bar agrees with BEST";
    if (c.offer) {
      EXPECT_EQ(text("panelFin/pFinInsider/panelRecord/txtScoreRecord"), "SCORE: 50");
    }
    EXPECT_FALSE(at("panelFin/pFinInsider/btnRewardGame")->activeSelf()) << "a new best is offered no video";
  }
}

TEST_F(GuessScene, TheOfferSendsTheScoreUnderTheCheckedName) {
  engine::prefs::setInt("score", 60);
  // The best is still that of a fresh Player, so 60 is a new one and lies above the board's
  // lowest.
  round(deck(80));
  h.frames(2);
  answer(false);
  ASSERT_TRUE(at("panelFin/pFinInsider/panelRecord")->activeSelf());
  h.wait(1);
  // Sending stays disabled until the typed name has been checked.
  EXPECT_FALSE(at("panelFin/pFinInsider/panelRecord/btnEnviar")->getComponent<engine::Button>()->interactable);
  h.tap("Guess/panelFin/pFinInsider/panelRecord/txtArea");
  h.type("Rookie");
  h.tap("Guess/panelFin/pFinInsider/panelRecord/btnComprobar");
  h.frames(3);  // the owner check answers
  ASSERT_TRUE(at("panelFin/pFinInsider/panelRecord/btnEnviar")->getComponent<engine::Button>()->interactable);
  h.tap("Guess/panelFin/pFinInsider/panelRecord/btnEnviar");
  h.frames(3);
  EXPECT_FALSE(at("panelFin/pFinInsider/panelRecord")->activeSelf());
  // rfind with position 0 tests the prefix alone: the stored user name is the typed one plus an
  // underscore and a suffix, while the board's row shows it without them.
  EXPECT_EQ(DataManager::jugador.nomUsuario.value_or("").rfind("Rookie_", 0), 0u);
  // The board took it: a row shows the name with the score.
  int rows = 0;
  for (int r = 1; r <= 25; ++r) {
    const std::string row = "panelFin/pRanking/Lista/content/Fila" + std::to_string(r);
    if (text(row + "/Usuario") == "Rookie") {
      ++rows;
      EXPECT_EQ(text(row + "/Puntos"), "60");
    }
  }
  // Exactly one row, so the score was not sent twice.
  EXPECT_EQ(rows, 1);
  // With 60 on the board, its lowest score rises from the seeded 10 to 20.
  EXPECT_EQ(data->minPuntosRecord, 20);
}

TEST_F(GuessScene, AdvertOfferFollowsItsDrawAndIsMadeOncePerVideo) {
  // Here r is the score as a percentage of the best: 15 of 30 gives 50, below the 70 where the
  // wider range starts. The limits on the offers are loose because 40 games only approximate a
  // chance.
  struct Case {
    const char* what;
    int score, best;
    bool adMostrado;
    int minOffers, maxOffers;  // of 40 games
  } cases[] = {{"equal to the best: r 100, draws 0-70", 30, 30, false, 20, 37},
               {"r 50: draws 0-35", 15, 30, false, 8, 22},
               {"no score", 0, 30, false, 0, 0},
               {"video already used", 30, 30, true, 0, 0}};
  for (const Case& c : cases) {
    int offers = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      engine::random::seed(seed);
      // Score, best and video flag are set again for each game, since the game lost just before
      // may have changed them.
      engine::prefs::setInt("score", c.score);
      DataManager::jugador.highScore = c.best;
      DataManager::AdMostrado = c.adMostrado;
      round(deck(80));
      answer(false);
      offers += at("panelFin/pFinInsider/btnRewardGame")->activeSelf() ? 1 : 0;
      // A score equal to the best is no new best, so the leaderboard offer must not show beside
      // the video.
      EXPECT_FALSE(at("panelFin/pFinInsider/panelRecord")->activeSelf());
    }
    EXPECT_GE(offers, c.minOffers) << c.what;
    EXPECT_LE(offers, c.maxOffers) << c.what;
  }
}

TEST_F(GuessScene, ThreeRoundsChainThroughReloadsKeepingTheScore) {
  round(deck(80));
  int expected = 0;
  for (int r = 1; r <= 3; ++r) {
    h.wait(0.6);
    answer(true);
    // Gold with the two set-up elements pays 10 in each round, so the total goes 10, 20, 30.
    expected += 10;
    EXPECT_EQ(score(), expected);
    h.wait(1.1);
    h.tap("Guess/panelResultado/btnContinuar");
    h.wait(1.6);  // the card slides out, then the scene reloads
    h.frames(5);
    EXPECT_EQ(h.world().scenes().activeSceneIndex(), 1);
    // The manager is new after a reload, so the score can only have come from the preferences.
    EXPECT_EQ(text("TopBar/txtScore"), "SCORE: " + std::to_string(expected));
    EXPECT_FALSE(manager().respondida());
  }
  EXPECT_EQ(SaveSystem::LoadPlayer().value().aciertosTotalesJugador, 3);
  EXPECT_EQ(DataManager::jugador.puntos, 0);  // coins come at the end of the game
}

TEST_F(GuessScene, AGameGoingOnAfterAVideoCreditsItsScoreOnce) {
  engine::prefs::setInt("score", 30);
  DataManager::jugador.highScore = 30;
  round(deck(80));
  answer(false);
  // The loss has credited the whole score. That amount must be remembered across the reload or it
  // would be paid again at the next loss.
  EXPECT_EQ(DataManager::jugador.puntos, 30);
  // The video pays: the game goes on with its running score.
  DataManager::AdMostrado = true;
  // Loads the scene directly to continue the game, with no video played; the score in the
  // preferences is left alone.
  h.world().scenes().loadScene(1);
  h.frames(2);
  EXPECT_EQ(text("TopBar/txtScore"), "SCORE: 30");
  answer(true);
  EXPECT_EQ(score(), 40);
  h.wait(1.1);
  h.tap("Guess/panelResultado/btnContinuar");
  h.wait(1.7);
  answer(false);
  EXPECT_EQ(DataManager::jugador.puntos, 40);  // 30, then the 10 scored after the video
  EXPECT_EQ(SaveSystem::LoadPlayer().value().puntos, 40);
  // Both losses count as wrong answers, although they belong to one game.
  EXPECT_EQ(DataManager::jugador.fallosTotalesJugador, 2);
  // The one video of this game is used up, so the second loss offers none.
  EXPECT_FALSE(at("panelFin/pFinInsider/btnRewardGame")->activeSelf());
}

TEST_F(GuessScene, AWatchedVideoContinuesTheLostGame) {
  engine::prefs::setInt("score", 30);
  DataManager::jugador.highScore = 30;
  // Whether the offer shows depends on a draw, so seeds are tried until one brings it.
  std::uint64_t seed = 1;
  // A draw of at most 70 shows the offer (score equal to the best).
  do {
    engine::random::seed(seed++);
    round(deck(80));
    engine::prefs::setInt("score", 30);
    answer(false);
  } while (!at("panelFin/pFinInsider/btnRewardGame")->activeSelf() && seed < 20);
  // The loop also ends when the seeds run out, and this tells the two endings apart.
  ASSERT_TRUE(at("panelFin/pFinInsider/btnRewardGame")->activeSelf());
  h.wait(1);
  h.tap("Guess/panelFin/pFinInsider/btnRewardGame");
  EXPECT_EQ(text("panelFin/pFinInsider/btnRewardGame/Estado"), "LOADING...");
  h.wait(7);  // the video loads and plays to its end, then pays
  h.frames(3);
  EXPECT_TRUE(DataManager::AdMostrado);
  EXPECT_EQ(h.world().scenes().activeSceneIndex(), 1);
  // The lost round is replaced by a fresh one that can be answered, with the score carried over.
  EXPECT_FALSE(manager().respondida());
  EXPECT_EQ(text("TopBar/txtScore"), "SCORE: 30");
}

TEST_F(GuessScene, PlayAgainStartsAtZeroWithoutCreditingTwice) {
  engine::prefs::setInt("score", 25);
  round(deck(80));
  answer(false);
  h.wait(0.8);
  h.tap("Guess/panelBottom/btnReiniciar");
  // The score is cleared by the tap itself, before the reload, so the new round reads 0.
  EXPECT_EQ(score(), 0);
  EXPECT_FALSE(at("panelBottom")->activeSelf());
  h.frames(5);
  EXPECT_EQ(text("TopBar/txtScore"), "SCORE: 0");
  // Still 25: the loss paid it, and starting again must not pay a second time.
  EXPECT_EQ(DataManager::jugador.puntos, 25);
  EXPECT_EQ(SaveSystem::LoadPlayer().value().puntos, 25);
  // Cleared with the score. A leftover 25 would be subtracted from what the next game earns.
  EXPECT_EQ(GameManager::puntosAbonados, 0);
}

TEST_F(GuessScene, MenuButtonLoadsTheMenuScene) {
  round(deck(80));
  answer(false);
  h.wait(0.8);
  h.tap("Guess/panelBottom/btnMenu");
  h.frames(5);
  EXPECT_EQ(h.world().scenes().activeSceneIndex(), 0);
  // The manager goes with its scene, so pointers to it must not be kept past this load.
  EXPECT_EQ(h.world().findObjectOfType<GameManager>(), nullptr);
}

// Leaving during play: back or the top bar's button asks first (back again
// stays, the round going on), then LEAVE banks the running score as a lost
// game does (coins for what was not credited yet, the best score; no wrong
// answer counted) and loads the menu as MENU does. After a loss back walks out
// through the overlay and the end panel's MENU without crediting twice.
TEST_F(GuessScene, LeavingAsksFirstThenBanksTheScoreOnceAndGoesToTheMenu) {
  // Takes the last open back target, the one the next back press reaches, or an empty string when
  // none is open.
  auto frontMost = [&] {
    const auto open = engine::openBackTargets(h.world());
    return open.empty() ? std::string() : open.back()->gameObject().name();
  };
  struct Case {
    const char* name;
    bool byBack;   // else the top bar's button
    int credited;  // already credited (a game going on after a video)
    int coins;     // credited by leaving
  };
  // Leaving pays the score less what was credited before: 42 - 0 = 42, and 42 - 30 = 12 after a
  // video.
  for (const Case& c : {Case{"back key", true, 0, 42}, Case{"top bar button", false, 0, 42},
                        Case{"going on after a video", true, 30, 12}}) {
    SCOPED_TRACE(c.name);
    DataManager::jugador = Player{};
    DataManager::jugador.highScore = 30;
    DataManager::jugador.puntos = 7;
    engine::prefs::setInt("score", 42);
    GameManager::puntosAbonados = c.credited;
    round(deck(80));
    // A failed assertion in here ends the lambda, not the test, so the panel is checked again
    // after the call.
    auto ask = [&] {
      if (c.byBack) h.driver().pressBack();
      else ASSERT_TRUE(h.tap("Guess/TopBar/btnAtras"));
      h.wait(0.6);
    };
    ask();
    ASSERT_TRUE(at("panelSalir")->activeSelf());
    EXPECT_EQ(frontMost(), "panelSalir");
    // Counter and remaining time are noted together: the first would miss a countdown that runs on
    // without reaching its end.
    const int uncovered = GameManager::nDescubiertas;
    const float left = manager().view.cargarPista->currentamount;
    // Longer than a full countdown of 10 s, so a round that kept running would have uncovered an
    // element.
    h.wait(12);
    EXPECT_EQ(GameManager::nDescubiertas, uncovered) << "the round stands still while asked";
    EXPECT_FLOAT_EQ(manager().view.cargarPista->currentamount, left);
    h.driver().pressBack();  // stay
    h.wait(0.6);
    // The first wait lets the question close; this one gives the countdown time to move.
    h.wait(1);
    EXPECT_LT(manager().view.cargarPista->currentamount, left) << "and goes on after STAY";
    EXPECT_FALSE(at("panelSalir")->activeSelf());
    EXPECT_EQ(h.world().scenes().activeSceneIndex(), 1);
    EXPECT_EQ(DataManager::jugador.puntos, 7) << "nothing banked by staying";
    ask();
    ASSERT_TRUE(h.tap("Guess/panelSalir/Tarjeta/btnSalir"));
    h.frames(5);
    EXPECT_EQ(h.world().scenes().activeSceneIndex(), 0);
    const Player saved = SaveSystem::LoadPlayer().value();
    // The coins come to 7 + 42 = 49, or 7 + 12 = 19 after a video.
    EXPECT_EQ(saved.puntos, 7 + c.coins);
    // 42 beats the best of 30, so leaving records it as a loss would.
    EXPECT_EQ(saved.highScore, 42);
    EXPECT_EQ(saved.fallosTotalesJugador, 0) << "leaving is no wrong answer";
    EXPECT_EQ(GameManager::puntosAbonados, 0) << "as MENU leaves it";
  }

  SCOPED_TRACE("after a loss");
  DataManager::jugador = Player{};
  DataManager::jugador.puntos = 7;
  engine::prefs::setInt("score", 42);
  GameManager::puntosAbonados = 0;
  round(deck(80));
  answer(false);
  h.wait(0.8);
  EXPECT_FALSE(at("TopBar/btnAtras")->activeSelf()) << "no way out to ask about once lost";
  ASSERT_TRUE(h.tap("Guess/panelBottom/btnLeaderBoard"));
  h.wait(1.2);
  // Back closes one layer at a time: first the leaderboard, then the offer, and only then does it
  // act on the end panel.
  EXPECT_EQ(frontMost(), "pRanking");
  h.driver().pressBack();
  h.wait(1.2);
  EXPECT_TRUE(manager().view.panelFin->getComponent<MenuManager>()->FinInsiderMostrado());
  EXPECT_EQ(frontMost(), "panelRecord") << "a new best: the leaderboard offer";
  h.driver().pressBack();
  h.frames(1);
  // The press closed only the offer. The end panel stays and is the next target.
  EXPECT_FALSE(at("panelFin/pFinInsider/panelRecord")->activeSelf());
  EXPECT_EQ(frontMost(), "panelFin");
  h.driver().pressBack();  // the end panel's MENU
  h.frames(5);
  EXPECT_EQ(h.world().scenes().activeSceneIndex(), 0);
  EXPECT_EQ(SaveSystem::LoadPlayer().value().puntos, 49) << "credited once, at the loss";
}

TEST_F(GuessScene, AnEmptyDatabaseSetsUpNoRoundAndOffersNothing) {
  GameManager& m = round({});
  EXPECT_FALSE(m.preparada());
  // The label sits inside the button, so the button is found on its parent object.
  EXPECT_FALSE(
      manager().view.opcJugadores[0]->gameObject().parent()->getComponent<engine::Button>()->interactable);
  EXPECT_TRUE(h.log().contains("guess game: there is no player database to draw a card from; no round set up"));
  h.wait(12);
  // No hint cycle runs without a round: 12 s would have finished a countdown, yet the counter
  // keeps its starting value.
  EXPECT_EQ(GameManager::nDescubiertas, 2);
}

// A whole game as a player plays it: two right answers, a wrong one, the end
// panel, back to the menu.
TEST_F(GuessScene, ScriptedGameOfRoundsALossAndTheMenu) {
  // Half the deck is rated 80 and half 60. With one hint a right answer pays 8 or 24, so the test
  // reads the score instead of expecting a fixed total.
  std::vector<JugadorZan> cards = deck(80);
  for (int i = 21; i <= 40; ++i) cards.push_back(card(i, 60));
  round(cards);
  for (int r = 0; r < 2; ++r) {
    h.wait(1.0);
    uncoverNow();
    h.wait(2);
    answer(true);
    h.wait(1.1);
    ASSERT_TRUE(h.tap("Guess/panelResultado/btnContinuar"));
    h.wait(1.7);
  }
  // Noted before the loss; the end panel, the best and the coins must all agree with it, as both
  // best and coins started from nothing.
  const int before = score();
  EXPECT_GT(before, 0);
  answer(false);
  h.wait(1);
  EXPECT_EQ(text("panelFin/pFinInsider/txtScoreFin"), std::to_string(before));
  EXPECT_EQ(text("panelFin/pFinInsider/txtRecord"), std::to_string(before));
  EXPECT_EQ(DataManager::jugador.highScore, before);
  EXPECT_EQ(DataManager::jugador.puntos, before);
  EXPECT_EQ(DataManager::jugador.aciertosTotalesJugador, 2);
  ASSERT_TRUE(h.tap("Guess/panelBottom/btnMenu"));
  h.frames(5);
  EXPECT_EQ(h.world().scenes().activeSceneIndex(), 0);
}

TEST_F(GuessScene, KeysChooseOptionsTakeHintsAndGoOnThroughTheTapPath) {
  round(deck(80));
  const int shown = manager().nDescubiertas;
  h.world().events().pressKey(engine::Key::H);  // the hint button
  h.wait(0.4);
  EXPECT_EQ(manager().nDescubiertas, shown + 1);
  const int right = option(true);
  // The digit keys follow one another in the enum, so option 0 is Digit1 and option 3 is three
  // keys on.
  h.world().events().pressKey(static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + right));
  h.wait(0.4);
  EXPECT_GT(score(), 0);
  const int after = score();
  // Pressed whatever the right option was: after an answer no digit may change the score.
  h.world().events().pressKey(engine::Key::Digit1);  // options are off after an answer
  h.wait(0.4);
  EXPECT_EQ(score(), after);
  // The continue button needs this time to appear before Enter can use it.
  h.wait(1.1);
  h.world().events().pressKey(engine::Key::Enter);  // the next round
  h.wait(1.7);
  EXPECT_EQ(manager().nDescubiertas, 2) << "a new round";
  EXPECT_EQ(score(), after);
}

TEST_F(GuessScene, CopyResultPutsTheLostGameOnTheClipboard) {
  // No score is set here, so the game ends with the 0 that the holder's start left. A different
  // best shows that the two numbers are not swapped in the text.
  DataManager::jugador.highScore = 52;
  round(deck(80));
  answer(false);
  h.wait(2.5);
  ASSERT_TRUE(h.tap("Guess/panelFin/pFinInsider/btnCopiar"));
  h.frames(1);
  EXPECT_EQ(engine::clipboard::lastCopied(), "Pitch Quiz · Guess the player · 0 points (best 52)");
}

}  // namespace
