// Rounds of the real scene 2, built headless and driven frame by frame with
// small decks that force each path: goalkeeper pairs, ties with either button,
// the points, the leaderboard offer's threshold, the first game ever, the
// carried card across rounds, coins credited once, a deck that cannot deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Audio.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/SaveSystem.h"
#include "game/higherlower/HigherLowerManager.h"
#include "game/higherlower/PanelFin.h"
#include "game/menu/PlayerScore.h"
#include "game/scenes/higherlower/HigherLowerScene.h"
#include "game/ui/View.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;

// Plays the higher-or-lower scene through its buttons and keys and checks labels, panels,
// preferences and saved coins. The fixture registers the scene and creates the data holder; deal()
// then fills the holder, sets the carried card and loads scene 2, and answer() taps a button and
// waits for the result. The running score and the best live in the preferences "score" and
// "recordhl", and the carried card and the player are static, so they pass from one scene load to
// the next. A test that needs a given score must set it after SetUp and before deal().
JugadorZan card(std::string id, std::string pos, int media, int attributes) {
  JugadorZan j;
  j.playerId = id;
  j.nombre = "Player " + id;
  j.posicion = std::move(pos);
  j.media = media;
  // One value for all six attributes makes the outcome of a pair independent of the attribute
  // drawn, as long as the rating differs in the same direction.
  j.pac = j.sho = j.pas = j.dri = j.def = j.phy = attributes;
  j.tipo = 3;
  return j;
}

class HigherLower : public ::testing::Test {
 protected:
  pqtest::Harness h;

  void SetUp() override {
    // These statics belong to the process and not to the world, so a fresh harness does not clear
    // them. Without the resets a card or a player's coins would leak in from an earlier test.
    HigherLowerManager::jugadorActual.reset();
    DataManager::jugador = Player{};
    DataManager::AdMostrado = false;
    PlayerScore::resetLoadState();
    registerHigherLowerScene(h.world());
    GameObject& holder = h.world().createObject("Datos");
    data = &holder.addComponent<DataManager>();
    h.frames(1);  // the holder starts (resetting "score") and is marked to outlive loads
  }
  void TearDown() override {
    HigherLowerManager::jugadorActual.reset();
    PlayerScore::resetLoadState();
  }

  // Shared data as a menu start leaves it, holding `deck`.
  void deal(std::vector<JugadorZan> deck, std::optional<JugadorZan> carried = std::nullopt) {
    // The deck and the carried card must be in place before the load, because the scene deals from
    // them while it starts. Passing a carried card that is in the deck also fixes which card
    // becomes card 1; otherwise the draw decides.
    data->lJugadores = std::move(deck);
    HigherLowerManager::jugadorActual = std::move(carried);
    h.loadScene(2);
    h.frames(1);
    h.wait(1.2);  // the cards' entry
  }
  // Look the manager up again after each load, since a reload builds a new one and leaves old
  // references dangling. It must exist, as the result is dereferenced unchecked.
  HigherLowerManager& manager() { return *h.world().findObjectOfType<HigherLowerManager>(); }
  std::string text(const std::string& path) {
    return h.object("HigherLower/" + path)->getComponent<engine::Text>()->text;
  }
  std::vector<engine::Text*> labels(const char* cardName) {
    // The tests index this list by hierarchy order: 0 is the rating, 2 to 7 are the six attributes
    // and 8 is the name.
    return h.object(std::string("HigherLower/") + cardName)->getComponentsInChildren<engine::Text>();
  }
  void answer(bool higher) {
    // A fatal assertion here leaves only this helper; the calling test carries on with its next
    // line.
    ASSERT_TRUE(h.tap(higher ? "HigherLower/Higher" : "HigherLower/Lower"));
    // Long enough for a result panel to reach full scale, which some tests check straight after
    // the answer.
    h.wait(0.3);
  }
  // Not owned: the component belongs to its object, so a test that destroys the holder must set
  // this again before it calls deal().
  DataManager* data = nullptr;
};

// The contract: every part of the view is set and sits at its documented path,
// and every path docs/scenes.md lists for scene 2 is there.
TEST_F(HigherLower, TheViewNamesEveryPartAtItsDocumentedPath) {
  deal({card("1", "ST", 80, 70), card("2", "ST", 70, 60)});
  HigherLowerManager& m = manager();
  HigherLowerView& v = m.view;
  EXPECT_TRUE(ui::complete(v));
  EXPECT_TRUE(ui::complete(h.object("HigherLower/Fin")->getComponent<PanelFin>()->view));
  // View fields point either at an object or at a component. The first kind is returned as it is,
  // the second gives the object it sits on, and an unset component handle gives null, which then
  // fails the comparison below.
  auto of = [](const auto& handle) -> const GameObject* {
    if constexpr (std::is_same_v<std::decay_t<decltype(*handle)>, GameObject>) return handle.get();
    else return handle ? &handle->gameObject() : nullptr;
  };
  const std::vector<std::pair<std::string, const GameObject*>> parts = {
      {"Carta1", of(v.carta1)},
      {"Carta1", of(v.carta1Tipo)},
      {"Carta2", of(v.carta2)},
      {"Carta2", of(v.carta2Tipo)},
      {"Pregunta/NameHas", of(v.txtNameHas)},
      {"Pregunta/Attribute", of(v.txtAttribute)},
      {"Pregunta/ThanName", of(v.txtThanName)},
      {"HighScore", of(v.txtHighScore)},
      {"Score", of(v.txtScore)},
      {"Fin", of(v.pFin)},
      {"Correct", of(v.pCorrect)},
      {"Incorrect", of(v.pIncorrect)},
      {"Correct/Points", of(v.pCorrectScore)},
      {"Higher", of(v.btnHigher)},
      {"Lower", of(v.btnLower)},
      {"panelRecord", of(v.panelRecord)},
      {"panelRecord/txtScoreRecord", of(v.txtScoreRecord)},
      {"Incorrect/Record", of(v.txtRecord)},
      {"Fin/pFinInsider/ScoreFin", of(v.txtScoreFin)},
      {"Correct/Continue", of(v.btnContinue)},
      {"Fin/pFinInsider/Menu/NewGame", of(v.btnNewGame)},
      {"btnAtras", of(v.btnSalir)},
  };
  // Compares identity and not just presence, so a field wired to the wrong object fails even when
  // its path exists.
  for (const auto& [path, part] : parts) EXPECT_EQ(h.object("HigherLower/" + path), part) << path;

  // These paths are checked for existence alone, as the table above holds the ones matched to a
  // view field.
  std::vector<std::string> documented = {"Fin/pFinInsider/Mensaje",
                                         "Fin/pFinInsider/Menu/GoMenu",
                                         "Fin/pFinInsider/Menu/TopRanking",
                                         "Fin/pFinInsider/Menu/Scores",
                                         "Fin/pFinInsider/Menu/CopiarResultado",
                                         "Fin/pRanking/sBar",
                                         "Fin/pBottomRanking",
                                         "Fin/pScores",
                                         "Fin/Volver",
                                         "panelRecord/txtArea",
                                         "panelRecord/btnComprobar",
                                         "panelRecord/btnEnviar",
                                         "panelRecord/btnCerrar",
                                         "panelRecord/txtNomUsuario",
                                         "panelSalir/Tarjeta/btnSeguir",
                                         "panelSalir/Tarjeta/btnSalir"};
  for (const char* cardName : {"Carta1", "Carta2"}) {
    for (const char* part : {"Foto", "Bandera", "Escudo", "Media", "Posicion", "Atributos/PAC", "Atributos/SHO",
                             "Atributos/PAS", "Atributos/DRI", "Atributos/DEF", "Atributos/PHY", "Nombre"})
      documented.push_back(std::string(cardName) + "/" + part);
  }
  // Rows are numbered from 1, so this adds 25 times 3, or 75 paths.
  for (int row = 1; row <= 25; ++row) {
    for (const char* part : {"Puesto", "Usuario", "Puntos"})
      documented.push_back("Fin/pRanking/Lista/content/Fila" + std::to_string(row) + "/" + part);
  }
  for (const std::string& path : documented) EXPECT_NE(h.object("HigherLower/" + path), nullptr) << path;
  EXPECT_NE(h.object("AdBanner"), nullptr);

  // Nine labels a card: the rating, the position, six attributes and the name. A label added to a
  // card would shift the indexes that labels() users rely on.
  EXPECT_EQ(labels("Carta1").size(), 9u);
  EXPECT_EQ(labels("Carta2").size(), 9u);
  // One look for each index from 0 to 9 that the card look table can return.
  EXPECT_EQ(m.tipoCartas.size(), 10u);
  EXPECT_TRUE(m.dealt());
  // The resting place and scale after the entry animation, which deal() has waited out.
  EXPECT_FLOAT_EQ(h.object("HigherLower/Carta1")->transform().localPosition.y, 318);
  EXPECT_FLOAT_EQ(h.object("HigherLower/Carta2")->transform().localScale.x, 0.7f);
}

TEST_F(HigherLower, AGoalkeeperPairIsAskedTheRatingAndHidesCard2sGoalkeeperValues) {
  // Both cards being goalkeepers forces RATING as the question, and carrying player 1 makes that
  // card the left side of the sentence.
  deal({card("1", "GK", 80, 70), card("2", "GK", 70, 60)}, card("1", "GK", 80, 70));
  EXPECT_EQ(text("Pregunta/Attribute"), "RATING");
  EXPECT_EQ(text("Pregunta/NameHas"), "Player 1 HAS");
  EXPECT_EQ(text("Pregunta/ThanName"), "THAN Player 2");
  std::vector<engine::Text*> c1 = labels("Carta1");
  EXPECT_EQ(c1[0]->text, "80");
  EXPECT_EQ(c1[2]->text, "70 DIV");
  EXPECT_EQ(c1[7]->text, "70 POS");
  EXPECT_EQ(c1[8]->text, "Player 1");
  std::vector<engine::Text*> c2 = labels("Carta2");
  // Card 2 keeps its values hidden until the answer, but the goalkeeper abbreviations already
  // show.
  EXPECT_EQ(c2[0]->text, "??");
  EXPECT_EQ(c2[2]->text, "?? DIV");
  EXPECT_EQ(c2[7]->text, "?? POS");
  EXPECT_EQ(c2[8]->text, "Player 2");
}

TEST_F(HigherLower, EqualValuesLoseWithEitherButton) {
  // The second pass deals again over the lost game, so it also needs the reload to bring the
  // buttons and panels back.
  for (bool higher : {true, false}) {
    SCOPED_TRACE(higher ? "HIGHER" : "LOWER");
    deal({card("1", "ST", 75, 75), card("2", "ST", 75, 75)}, card("1", "ST", 75, 75));
    answer(higher);
    EXPECT_TRUE(h.object("HigherLower/Fin")->activeSelf());
    EXPECT_FALSE(manager().view.btnHigher->interactable);
    // The static word already holds the opposite of the pressed button before the end panel has
    // finished sliding in.
    EXPECT_EQ(PanelFin::hl, higher ? "LOWER" : "HIGHER");
    h.wait(2);
    // Both cards are outfield players, so the attribute is drawn; reading it from the question
    // keeps the check true for whichever word came up.
    EXPECT_EQ(text("Fin/pFinInsider/Mensaje"),
              "Player 1 HAS " + std::string(higher ? "LOWER " : "HIGHER ") + text("Pregunta/Attribute"));
    EXPECT_FLOAT_EQ(h.object("HigherLower/Fin")->transform().localPosition.y, 0);
    EXPECT_FLOAT_EQ(h.object("HigherLower/Fin/pFinInsider/Menu")->transform().localScale.x, 1);
  }
}

TEST_F(HigherLower, ARightRatingAnswerEarnsTenAndCard2BecomesTheNextRoundsCard1) {
  const JugadorZan keeper1 = card("1", "GK", 80, 70);
  const JugadorZan keeper2 = card("2", "GK", 70, 60);
  deal({keeper1, keeper2}, keeper1);
  answer(true);  // 80 > 70
  // A goalkeeper pair is asked the rating, so the award is 10 and not 15.
  EXPECT_EQ(engine::prefs::getInt("score"), 10);
  EXPECT_EQ(text("Correct/Points"), "+10");
  EXPECT_FLOAT_EQ(h.object("HigherLower/Correct")->transform().localScale.x, 1);
  EXPECT_EQ(labels("Carta2")[0]->text, "70");  // revealed
  // The next carried card is stored at the answer, before CONTINUE is pressed.
  ASSERT_TRUE(HigherLowerManager::jugadorActual.has_value());
  EXPECT_EQ(HigherLowerManager::jugadorActual->playerId, "2");
  EXPECT_EQ(h.world().audio().history().back(), "right");

  ASSERT_TRUE(h.tap("HigherLower/Correct/Continue"));
  h.wait(1.0);  // the slide, then the immediate reload
  h.frames(2);
  EXPECT_EQ(manager().jugadorCarta1.playerId, "2");
  // With two cards in the deck and player 2 carried, player 1 is the one different id left to
  // draw.
  EXPECT_EQ(manager().jugadorCarta2.playerId, "1");
  EXPECT_EQ(text("Score"), "SCORE: 10");
  // After the reload the carried card rests at the same height as a first round's card 1.
  EXPECT_FLOAT_EQ(h.object("HigherLower/Carta1")->transform().localPosition.y, 318);
}

TEST_F(HigherLower, AnyOtherRightAnswerEarnsFifteen) {
  // Outfield pair: attributes differ in the same direction as the rating, so
  // HIGHER is right whichever word was drawn.
  const JugadorZan a = card("1", "ST", 80, 80);
  int rounds = 0;
  // The attribute is drawn, so the test deals until it has seen two questions other than the
  // rating. With four ratings in ten, twelve deals almost surely include one.
  for (int i = 0; i < 12 && rounds < 2; ++i) {
    // Right answers add to the stored score, so without this reset a second round would read 25 or
    // more instead of its own award.
    engine::prefs::setInt("score", 0);
    deal({a, card("2", "ST", 60, 60)}, a);
    const bool rating = text("Pregunta/Attribute") == "RATING";
    answer(true);
    EXPECT_EQ(engine::prefs::getInt("score"), rating ? 10 : 15);
    if (!rating) {
      EXPECT_EQ(text("Correct/Points"), "+15");
      ++rounds;
    }
  }
  // Without this, a run of nothing but rating questions would pass without having checked the 15
  // points.
  EXPECT_GE(rounds, 1);
}

TEST_F(HigherLower, TheLeaderboardOfferStartsAtSeventyFiveUnlessTheBoardFailedToLoad) {
  struct Case {
    int score;
    bool loadFailed;
    bool offer;
  };
  // The three rows sit on each side of the limit: 74 gets no offer, 75 does, and 75 with a failed
  // board does not.
  for (Case c : {Case{74, false, false}, Case{75, false, true}, Case{75, true, false}}) {
    SCOPED_TRACE(c.score);
    // The offer sets this static flag, so it must be cleared or the second case would still read
    // true in the third.
    DataManager::AdMostrado = false;
    PlayerScore::cargarError = c.loadFailed;
    // Stands for points won in earlier rounds. A wrong answer adds nothing, so the game ends on
    // exactly this score.
    engine::prefs::setInt("score", c.score);
    deal({card("1", "GK", 70, 70), card("2", "GK", 80, 60)}, card("1", "GK", 70, 70));
    answer(true);  // 70 > 80 is wrong
    EXPECT_EQ(h.object("HigherLower/panelRecord")->activeSelf(), c.offer);
    EXPECT_EQ(DataManager::AdMostrado, c.offer);
    if (c.offer) {
      EXPECT_EQ(text("panelRecord/txtScoreRecord"), "SCORE: 75");
    }
  }
}

TEST_F(HigherLower, TheFirstGameEverKeepsTheSceneTextThenSetsTheBest) {
  // No best is stored in the fresh preferences, which is what makes this the first game; the label
  // then keeps its dash instead of showing 0.
  engine::prefs::setInt("score", 20);
  deal({card("1", "GK", 70, 70), card("2", "GK", 80, 60)}, card("1", "GK", 70, 70));
  EXPECT_EQ(text("HighScore"), "HIGHSCORE: -");
  answer(true);
  EXPECT_EQ(engine::prefs::getInt("recordhl"), 20);
  EXPECT_EQ(text("Incorrect/Record"), "20");
  // The yellow marks a new best; the next test expects white when the best is merely equalled.
  EXPECT_EQ(h.object("HigherLower/Incorrect/Record")->getComponent<engine::Text>()->color,
            (engine::Color{1.0f, 0.9215686f, 0.0156863f, 1.0f}));
}

TEST_F(HigherLower, ABestEqualledIsNotReplacedAndAReachedBestIsFollowed) {
  // Best and score are equal on purpose: 30 against 30 counts as reached for the score label's
  // colour, but not as a new best at the end.
  engine::prefs::setInt("recordhl", 30);
  engine::prefs::setInt("score", 30);
  deal({card("1", "GK", 70, 70), card("2", "GK", 80, 60)}, card("1", "GK", 70, 70));
  EXPECT_EQ(text("HighScore"), "HIGHSCORE: 30");
  EXPECT_NE(h.object("HigherLower/Score")->getComponent<engine::Text>()->color, engine::Color::white());
  answer(true);
  EXPECT_EQ(engine::prefs::getInt("recordhl"), 30);
  EXPECT_EQ(h.object("HigherLower/Incorrect/Record")->getComponent<engine::Text>()->color, engine::Color::white());
}

TEST_F(HigherLower, AGameCreditsItsScoreOnceAtGameOver) {
  // 100 coins plus a final score of 45 gives the 145 expected both at the loss and after the new
  // game has started.
  DataManager::jugador.puntos = 100;
  engine::prefs::setInt("score", 45);
  deal({card("1", "GK", 70, 70), card("2", "GK", 80, 60)}, card("1", "GK", 70, 70));
  answer(true);
  EXPECT_EQ(DataManager::jugador.puntos, 145);
  h.wait(2);
  ASSERT_TRUE(h.tap("HigherLower/Fin/pFinInsider/Menu/NewGame"));
  // NEW GAME loads over several frames, unlike CONTINUE's immediate reload, so fewer frames might
  // still show the old scene.
  h.frames(6);  // the asynchronous reload
  EXPECT_EQ(DataManager::jugador.puntos, 145);
  EXPECT_EQ(engine::prefs::getInt("score"), 0);
  // A new game starts without a carried card, unlike the next round of a running game.
  EXPECT_FALSE(HigherLowerManager::jugadorActual.has_value());
  EXPECT_EQ(text("Score"), "SCORE: 0");
}

TEST_F(HigherLower, ACarriedCardNoLongerInTheDatabaseIsDropped) {
  // Player 9 is carried but not in the deck, so both cards must be drawn from players 1 and 2.
  deal({card("1", "ST", 80, 70), card("2", "ST", 70, 60)}, card("9", "ST", 99, 99));
  EXPECT_FALSE(HigherLowerManager::jugadorActual.has_value());
  EXPECT_NE(manager().jugadorCarta1.playerId, "9");
  EXPECT_NE(manager().jugadorCarta1.playerId, manager().jugadorCarta2.playerId);
}

TEST_F(HigherLower, ADeckWithoutTwoDifferentPlayersShowsTheEndPanelsMessage) {
  // One deck is empty and the other holds two editions of the same player: two records, but one
  // id.
  for (std::vector<JugadorZan> deck :
       {std::vector<JugadorZan>{}, std::vector<JugadorZan>{card("1", "ST", 80, 70), card("1", "ST", 90, 70)}}) {
    deal(deck);
    EXPECT_FALSE(manager().dealt());
    h.wait(2);
    EXPECT_TRUE(h.object("HigherLower/Fin")->activeSelf());
    EXPECT_EQ(text("Fin/pFinInsider/Mensaje"), PanelFin::kNotEnoughCards);
    // With nothing dealt an answer would have no cards to compare, so the buttons must be off.
    EXPECT_FALSE(manager().view.btnHigher->interactable);
  }
}

TEST_F(HigherLower, TheEndPanelsOverlaysSlideOverItAndMenuGoesHome) {
  // A one-object scene under the menu's index is enough to show that MENU loaded it, without
  // building the real menu.
  h.world().scenes().registerScene(0, [](engine::World& w) { w.createObject("MenuStandIn"); });
  deal({card("1", "GK", 70, 70), card("2", "GK", 80, 60)}, card("1", "GK", 70, 70));
  answer(true);
  h.wait(2.2);  // the end panel and its buttons come in
  ASSERT_TRUE(h.tap("HigherLower/Fin/pFinInsider/Menu/TopRanking"));
  h.wait(1.2);
  // An open overlay rests at height 0 and the end panel's content shrinks to scale 0; Volver
  // undoes both and parks the overlay at -2000.
  EXPECT_FLOAT_EQ(h.object("HigherLower/Fin/pRanking")->transform().localPosition.y, 0);
  EXPECT_FLOAT_EQ(h.object("HigherLower/Fin/pFinInsider")->transform().localScale.x, 0);
  ASSERT_TRUE(h.tap("HigherLower/Fin/Volver"));
  h.wait(1.2);
  EXPECT_FLOAT_EQ(h.object("HigherLower/Fin/pRanking")->transform().localPosition.y, -2000);
  EXPECT_FLOAT_EQ(h.object("HigherLower/Fin/pFinInsider")->transform().localScale.x, 1);
  ASSERT_TRUE(h.tap("HigherLower/Fin/pFinInsider/Menu/GoMenu"));
  h.frames(2);
  EXPECT_NE(h.world().find("MenuStandIn"), nullptr);
}

// Leaving during play: back or the top bar's button asks first (back again
// stays), then LEAVE banks the running score as a game over would and loads
// the menu as the end panel's MENU does; after a loss back walks out through
// the overlay and the end panel without banking twice.
TEST_F(HigherLower, LeavingAsksFirstThenBanksTheScoreOnceAndGoesToTheMenu) {
  h.world().scenes().registerScene(0, [](engine::World& w) { w.createObject("MenuStandIn"); });
  const std::string kLeave = "HigherLower/panelSalir";
  // The last open target is the one that a back press reaches first. The empty string stands for
  // none open, so a comparison fails cleanly instead of reading past the list.
  auto frontMost = [&] {
    const auto open = engine::openBackTargets(h.world());
    return open.empty() ? std::string() : open.back()->gameObject().name();
  };
  struct Case {
    const char* name;
    bool byBack;      // else the top bar's button
    bool rightFirst;  // one right answer (+10) before leaving
    int banked;       // the score that becomes coins and the best
  };
  // The banked value is the 45 set below, plus 10 when a right rating answer comes first, which
  // gives 55. Both are above the stored best of 30, so the best must change too.
  for (const Case& c : {Case{"back key", true, false, 45}, Case{"top bar button", false, false, 45},
                        Case{"after a right answer", true, true, 55}}) {
    SCOPED_TRACE(c.name);
    // The player is static, so coins banked by the previous case must be cleared before this one
    // counts from 100.
    DataManager::jugador = Player{};
    DataManager::jugador.puntos = 100;
    engine::prefs::setInt("score", 45);
    engine::prefs::setInt("recordhl", 30);
    // Card 1 (70) has a lower rating than card 2 (80).
    deal({card("1", "GK", 70, 70), card("2", "GK", 80, 60)}, card("1", "GK", 70, 70));
    // LOWER is right here, since 70 is below 80. The test then leaves from the result panel
    // without pressing CONTINUE.
    if (c.rightFirst) answer(false);
    auto ask = [&] {
      if (c.byBack) h.driver().pressBack();
      else ASSERT_TRUE(h.tap("HigherLower/btnAtras"));
      h.wait(0.6);
    };
    ask();
    ASSERT_TRUE(h.object(kLeave)->activeSelf());
    EXPECT_EQ(frontMost(), "panelSalir");
    // Back acts on the front-most target, now the question itself, so it closes the question
    // instead of asking again.
    h.driver().pressBack();  // stay
    h.wait(0.6);
    EXPECT_FALSE(h.object(kLeave)->activeSelf());
    EXPECT_EQ(DataManager::jugador.puntos, 100) << "nothing banked by staying";
    ask();
    ASSERT_TRUE(h.tap(kLeave + "/Tarjeta/btnSalir"));
    h.frames(2);
    EXPECT_NE(h.world().find("MenuStandIn"), nullptr);
    EXPECT_EQ(DataManager::jugador.puntos, 100 + c.banked);
    // Reads the player back from the save, which proves that the coins reached the disk and not
    // just memory.
    EXPECT_EQ(SaveSystem::LoadPlayer().value().puntos, 100 + c.banked);
    EXPECT_EQ(engine::prefs::getInt("recordhl"), c.banked);
  }

  SCOPED_TRACE("after a loss");
  DataManager::jugador = Player{};
  DataManager::jugador.puntos = 100;
  engine::prefs::setInt("score", 45);
  deal({card("1", "GK", 70, 70), card("2", "GK", 80, 60)}, card("1", "GK", 70, 70));
  answer(true);  // wrong: 45 credited
  h.wait(2.2);
  EXPECT_FALSE(h.object("HigherLower/btnAtras")->activeSelf()) << "no way out to ask about once lost";
  ASSERT_TRUE(h.tap("HigherLower/Fin/pFinInsider/Menu/TopRanking"));
  h.wait(1.2);
  EXPECT_EQ(frontMost(), "pRanking");
  // Each back press peels off one layer: first the ranking overlay, then the end panel, whose back
  // action is its MENU button.
  h.driver().pressBack();
  h.wait(1.2);
  EXPECT_FLOAT_EQ(h.object("HigherLower/Fin/pRanking")->transform().localPosition.y, -2000);
  EXPECT_FLOAT_EQ(h.object("HigherLower/Fin/pFinInsider")->transform().localScale.x, 1);
  EXPECT_EQ(frontMost(), "Fin");
  h.driver().pressBack();  // the end panel's MENU
  h.frames(2);
  EXPECT_NE(h.world().find("MenuStandIn"), nullptr);
  EXPECT_EQ(DataManager::jugador.puntos, 145) << "banked once, at the loss";
}

TEST_F(HigherLower, StartedWithoutTheMenuItDealsFromThePackagedDatabase) {
  // Removes the fixture's holder, so the scene has to provide its own. From here `data` dangles,
  // which is why the scene is loaded directly and not through deal().
  data->gameObject().destroy();
  h.frames(1);
  h.loadScene(2);
  h.frames(2);
  ASSERT_NE(h.world().findObjectOfType<DataManager>(), nullptr);
  // An empty list means that there is no database to deal from, so the test is skipped and not
  // failed.
  if (h.world().findObjectOfType<DataManager>()->lJugadores.empty()) GTEST_SKIP() << "no packaged player database";
  EXPECT_TRUE(manager().dealt());
}

TEST_F(HigherLower, TheCarriedCardChainsThreeRoundsAndOutlivesAReturnToTheMenu) {
  // Goalkeepers only: every question is the rating, so the right button is known.
  std::vector<JugadorZan> deck = {card("1", "GK", 60, 50), card("2", "GK", 70, 50), card("3", "GK", 80, 50),
                                  card("4", "GK", 90, 50)};
  // No card is carried into the first round, so both cards are drawn and the loop reads them from
  // the manager.
  deal(deck);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // A copy, because the reload after CONTINUE destroys the manager that holds the card.
    const JugadorZan second = manager().jugadorCarta2;
    // The four ratings all differ, so no tie can occur and this comparison always picks the right
    // button.
    answer(manager().jugadorCarta1.media > second.media);
    ASSERT_TRUE(h.tap("HigherLower/Correct/Continue"));
    h.wait(1.0);
    h.frames(2);
    EXPECT_EQ(manager().jugadorCarta1, second) << "the old card 2 is the new card 1";
    EXPECT_NE(manager().jugadorCarta2.playerId, second.playerId);
  }
  // Three right rating answers at 10 points each.
  EXPECT_EQ(engine::prefs::getInt("score"), 30);
  // The menu starts again: a new holder with the database read anew.
  const JugadorZan carried = *HigherLowerManager::jugadorActual;
  // The old holder goes before the new one is created, and `data` is pointed at the replacement.
  // The carried card is static, so it survives the change.
  data->gameObject().destroy();
  GameObject& holder = h.world().createObject("Datos");
  data = &holder.addComponent<DataManager>();
  data->lJugadores = deck;
  h.frames(1);
  // Loads directly because deal() without a second argument would clear the carried card that this
  // step is about.
  h.loadScene(2);
  h.frames(2);
  EXPECT_EQ(manager().jugadorCarta1, carried);
}

TEST_F(HigherLower, KeysPressTheAnswerButtonsThroughTheTapPath) {
  const JugadorZan keeper1 = card("1", "GK", 80, 70);
  deal({keeper1, card("2", "GK", 70, 60)}, keeper1);
  h.world().events().pressKey(engine::Key::Up);  // HIGHER: 80 > 70
  h.wait(0.5);
  EXPECT_EQ(engine::prefs::getInt("score"), 10);
  EXPECT_EQ(text("Correct/Points"), "+10");
  // The answer buttons are off now: a second key changes nothing.
  h.world().events().pressKey(engine::Key::L);
  h.wait(0.5);
  EXPECT_EQ(engine::prefs::getInt("score"), 10);
  // A second answer taken as wrong would have opened the end panel, so its absence shows that the
  // key was ignored.
  EXPECT_FALSE(h.object("HigherLower/Fin")->activeSelf());
  h.world().events().pressKey(engine::Key::Enter);  // CONTINUE
  h.wait(1.2);
  h.frames(2);
  EXPECT_EQ(manager().jugadorCarta1.playerId, "2");
  // The two-card deck now has player 2 (70) as card 1 and player 1 (80) as card 2, so the right
  // answer flips and the score goes from 10 to 20.
  h.world().events().pressKey(engine::Key::Down);  // LOWER: 70 < 80 is right again
  h.wait(0.5);
  EXPECT_EQ(engine::prefs::getInt("score"), 20);
}

TEST_F(HigherLower, CopyResultPutsTheGameOnTheClipboard) {
  // The best is above the final 37, so the loss leaves it alone and the copied line shows two
  // different numbers.
  engine::prefs::setInt("recordhl", 52);
  engine::prefs::setInt("score", 37);
  deal({card("1", "GK", 70, 70), card("2", "GK", 80, 60)}, card("1", "GK", 70, 70));
  answer(true);  // wrong: the game ends at 37
  h.wait(2.2);
  ASSERT_TRUE(h.tap("HigherLower/Fin/pFinInsider/Menu/CopiarResultado"));
  h.frames(1);
  EXPECT_EQ(engine::clipboard::lastCopied(), "Pitch Quiz · Higher or lower · 37 points (best 52)");
}

// Where an object is on the canvas: its rectangle's corners as drawn (scale included).
struct Bounds {
  float left, bottom, right, top;
  bool overlaps(const Bounds& o) const {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one
    // ending at 100 and another starting at 100 are apart.
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};
Bounds boundsOf(const GameObject& o) {
  const engine::ObjectGeometry g = engine::geometryOf(o);
  const engine::Vec2 a = g.toCanvas.apply({g.rect.x, g.rect.y});
  const engine::Vec2 b = g.toCanvas.apply({g.rect.x + g.rect.width, g.rect.y + g.rect.height});
  // Sorting the two mapped corners keeps left below right and bottom below top even if a scale
  // mirrors the rectangle. Two corners suffice only without rotation.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The result panels sit under card 2, so its bottom row (the value asked on
// PASSING and PHYSICAL) stays in sight, right or wrong.
TEST_F(HigherLower, TheResultPanelsLeaveCard2Whole) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    deal({card("1", "GK", 80, 70), card("2", "GK", 70, 60)}, card("1", "GK", 80, 70));
    answer(right);  // 80 > 70: HIGHER is right
    const char* panel = right ? "HigherLower/Correct" : "HigherLower/Incorrect";
    // A panel still growing would cover less than its final area and could pass the overlap check
    // too early, so full scale is required first.
    ASSERT_FLOAT_EQ(h.object(panel)->transform().localScale.x, 1);
    EXPECT_FALSE(boundsOf(*h.object(panel)).overlaps(boundsOf(*h.object("HigherLower/Carta2"))));
  }
}

// The record offer opens over the end panel's buttons, never over GAME OVER,
// the end sentence, the score or COPY RESULT; COPY RESULT says it copied.
TEST_F(HigherLower, TheRecordOfferHidesNoneOfTheEndAndCopyResultSaysCopied) {
  // Above the offer's threshold of 75, so losing with this score opens the record panel.
  engine::prefs::setInt("score", 80);
  deal({card("1", "GK", 70, 70), card("2", "GK", 80, 60)}, card("1", "GK", 70, 70));
  answer(true);
  h.wait(2.2);
  GameObject& offer = *h.object("HigherLower/panelRecord");
  // Fatal, because comparing positions with a closed offer would prove nothing.
  ASSERT_TRUE(offer.activeSelf());
  for (const char* part : {"Titulo", "Mensaje", "ScoreFin", "Menu/CopiarResultado"}) {
    const std::string path = std::string("HigherLower/Fin/pFinInsider/") + part;
    EXPECT_FALSE(boundsOf(offer).overlaps(boundsOf(*h.object(path)))) << part;
  }
  const std::string copy = "HigherLower/Fin/pFinInsider/Menu/CopiarResultado";
  ASSERT_TRUE(h.tap(copy));
  // The label changes with the tap itself and returns to its usual text within the 2.5 seconds
  // below.
  EXPECT_EQ(text("Fin/pFinInsider/Menu/CopiarResultado/label"), "COPIED");
  h.wait(2.5);
  EXPECT_EQ(text("Fin/pFinInsider/Menu/CopiarResultado/label"), "COPY RESULT");
}

// SCORES opens on the progress figures, this game's best among them.
TEST_F(HigherLower, TheScoresOverlayShowsTheProgressFigures) {
  // The game is lost at score 0, which cannot replace this best, so the overlay must show 45.
  engine::prefs::setInt("recordhl", 45);
  deal({card("1", "GK", 70, 70), card("2", "GK", 80, 60)}, card("1", "GK", 70, 70));
  answer(true);
  h.wait(2.2);
  ASSERT_TRUE(h.tap("HigherLower/Fin/pFinInsider/Menu/Scores"));
  h.wait(1.2);
  EXPECT_EQ(text("Fin/pScores/pProgress/HigherLower/Valor"), "45");
  // The overlay's plain text object stays hidden while the figures are shown.
  EXPECT_FALSE(h.object("HigherLower/Fin/pScores/Texto")->activeSelf());
}

}  // namespace
