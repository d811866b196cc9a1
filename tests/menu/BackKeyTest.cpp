// The back key over every panel of the real menu scene (the pack screens, the
// league quiz and the advert video included): each case opens a panel as a
// player would, checks that it is the front-most open thing, presses back and
// checks what closed; then back is pressed until nothing is open, and the
// player must be at home with the bottom menu working: never stranded.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Notices.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusOrder.h"
#include "game/packs/PackOpenerManager.h"
#include "game/packs/pEspecialPlayerPaneles.h"
#include "game/quiz/QuizChallengeManager.h"
#include "game/scenes/packs/PackScreens.h"
#include "services/ads/Ads.h"
#include "services/ads/LocalProvider.h"
#include "tests/menu/MenuFixture.h"

namespace pqtest {
namespace {

// The cases are data: each holds a step that opens something, the path expected in front and a
// check for after one press. They run in turn against one world, with the profile reset at the top
// of the loop and another scene loaded at its end. What is in front comes from the engine's list
// of open back targets, turned into a slash-joined path so that it compares with the strings used
// for taps. Presses and taps are followed by a wait, so the checks read panels after their moves.
const std::string kSettings = "Menu/panelAjustes";
const std::string kConfirm = kSettings + "/panelConfirmar";
const std::string kHowTo = "Menu/panelCartas";
const std::string kOffer = path::kPackOpener + "/panelAnuncio";
const std::string kReveal = path::kPackResult + "/pEspecialPlayer";
const std::string kQuiz = "Menu/pQuiz";
const std::string kVideo = ads::LocalProvider::kVideoName;

// Forty bronze players (rated 50 to 64), ids 10 to 49: enough for any bronze pack.
std::string bronzeSquad() {
  std::string rows;
  for (int k = 0; k < 40; ++k) {
    const std::string id = std::to_string(10 + k);
    // The rating cycles with k % 15: k = 14 gives 64 (id 24) and k = 15 starts again at 50 (id
    // 25).
    rows += id + "," + id + ",P. " + id + ",Player " + id + ",Spain,Club,L,20," + std::to_string(50 + k % 15) +
            ",ST,1,60,61,62,63,64,65,,,,,,,Non-Rare\n";
  }
  return rows;
}

// Walks up the parents and puts each name in front, so an Aviso under Avisos under Menu gives
// "Menu/Avisos/Aviso". The root's own name is part of the result.
std::string pathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

class BackKey : public MenuFixture {
 protected:
  // The advert settings and adPack are class-level or global state that outlives a test, so they
  // are set here and put back in the destructor. The pack screens and the player database must be
  // in place before a test starts the menu.
  BackKey() {
    engine::notices::clear();
    game::registerPackScreens();
    writeDatabase(bronzeSquad());
    ads::settings() = ads::Settings{};
    // With a 0.2 s load and a 3 s video, a wait of 0.6 s after the tap lands about 0.4 s into the
    // video, so back meets it while it is still playing.
    ads::settings().loadDelaySeconds = 0.2f;
    ads::settings().videoSeconds = 3;
    game::PackOpenerManager::adPack = 0;
  }
  ~BackKey() override {
    engine::notices::clear();
    ads::settings() = ads::Settings{};
    game::PackOpenerManager::adPack = 0;
  }

  // The path of the front-most open thing; empty when nothing is open.
  std::string frontMost() {
    // The list runs from the rearmost to the front-most target, hence open.back(). The empty check
    // comes first because back() on an empty vector is undefined.
    const std::vector<engine::BackTarget*> open = engine::openBackTargets(harness.world());
    return open.empty() ? std::string() : pathOf(open.back()->gameObject());
  }
  void back() {
    harness.driver().pressBack();
    harness.wait(1.2);  // the longest panel move
  }
  // Being reachable in the keyboard focus order is the measure used here for "takes taps". It
  // tells a control that is merely present from one that is covered or held by a panel in front.
  bool reachable(const std::string& path) {
    return engine::reachableByKeyboard(harness.world().events(), at(path));
  }
  // A failed ASSERT leaves only this helper, not the test that called it. The wait is then
  // skipped, the caller carries on, and its own check of the front-most panel stops the run.
  void tapAndWait(const std::string& path, double seconds) {
    ASSERT_TRUE(harness.tap(path)) << path;
    harness.wait(seconds);
  }
  void openPackOffer() {
    // The coins are set after the menu has started, since the loop resets the profile before each
    // case. 500 covers the 50 of the bronze pack.
    game::DataManager::jugador.puntos = 500;
    tapAndWait("Menu/menuBottom/btnPacks", 1.5);
    tapAndWait(path::kPackOpener + "/Sobres/Sobre1", 0.6);  // bronze, 50 coins
  }
  void openPackResult() {
    openPackOffer();
    // The long wait lets the opening run through until the result panel is the front-most thing.
    tapAndWait(kOffer + "/Abrir", 7);
  }
  void openQuizLevel() {
    tapAndWait("Menu/Paneles/pPrincipal/btnQuiz", 0.5);
    // Rosters of the squad's players for every league.
    auto managers = harness.world().findObjectsOfType<game::QuizChallengeManager>(true);
    ASSERT_EQ(managers.size(), 1u);
    std::vector<std::string> roster;
    // Gives Player.10 to Player.41, all within the squad's ids, which run to 49. The dot stands
    // where the database row has a space.
    for (int k = 0; k < 32; ++k) roster.push_back("Player." + std::to_string(10 + k));
    // All six leagues get the same roster, and they get it before a league is tapped, so the level
    // grid is built from names the test database holds.
    for (auto* list : {&managers[0]->premierLeague, &managers[0]->LaLiga, &managers[0]->SerieA,
                       &managers[0]->Bundesliga, &managers[0]->Brazil, &managers[0]->France}) {
      *list = roster;
    }
    tapAndWait(kQuiz + "/Ligas/Liga0/Abrir", 1.6);
  }
  // Back until nothing is open; then the player is at home and the menu works.
  void expectNeverStranded() {
    // The bound makes a panel that refuses to close fail the next check instead of looping for
    // ever. The deepest stack here needs far fewer presses: after the puzzle's first back, the
    // level grid and then the league list remain, so two more.
    for (int i = 0; i < 6 && !frontMost().empty(); ++i) back();
    EXPECT_EQ(frontMost(), "") << "something is still open";
    EXPECT_TRUE(menu().PrincipalMostrado()) << "at home";
    EXPECT_EQ(text(path::kTitle), "HOME");
    EXPECT_TRUE(active(path::kBottomMenu));
    // Panels and bars can be hidden by a zero scale as well as by being switched off, so both are
    // checked.
    EXPECT_FLOAT_EQ(scale(path::kBottomMenu).x, 1);
    EXPECT_TRUE(reachable(path::kBottomRankingButton)) << "the bottom menu takes taps";
    EXPECT_TRUE(reachable(path::kGuess)) << "home takes taps";
    // This opens the leaderboard, so the call has to be the last step of a test or case.
    tapAndWait(path::kBottomRankingButton, 1.2);
    EXPECT_TRUE(menu().RankingMostrado()) << "and it works";
  }
};

struct Case {
  const char* name;
  std::function<void()> open;
  std::string front;                // the front-most open thing once opened
  std::function<void()> afterBack;  // what one back did
};

TEST_F(BackKey, ClosesTheFrontMostPanelFirstOnEveryPanelAndNeverStrands) {
  // The table is built once and holds only lambdas and paths, no pointers into the scene. Each
  // case can therefore look its objects up again in a freshly built menu.
  const std::vector<Case> cases = {
      {"settings panel", [this] { tapAndWait("Menu/TopBar/btnAjustes", 0.1); }, kSettings,
       [this] { EXPECT_FALSE(active(kSettings)); }},
      {"reset confirmation",
       [this] {
         // The reset button sits on the settings card, so the settings must be opened first. That
         // also gives the stack of two panels that this case is about.
         tapAndWait("Menu/TopBar/btnAjustes", 0.1);
         tapAndWait(kSettings + "/Tarjeta/btnReset", 0.1);
       },
       kConfirm,
       [this] {
         EXPECT_FALSE(active(kConfirm));
         EXPECT_TRUE(active(kSettings)) << "the panel under it stays";
       }},
      {"display choices",
       [this] {
         tapAndWait("Menu/TopBar/btnAjustes", 0.1);
         tapAndWait(kSettings + "/Tarjeta/btnPantalla", 0.1);
       },
       kSettings + "/panelPantalla",
       [this] {
         EXPECT_FALSE(active(kSettings + "/panelPantalla"));
         EXPECT_TRUE(active(kSettings)) << "the panel under it stays";
       }},
      {"notice strip",
       [this] {
         // The notice is posted directly, without a failing save, and gets two frames to appear on
         // its strip.
         engine::notices::post("The profile could not be saved");
         harness.frames(2);
       },
       "Menu/Avisos/Aviso", [this] { EXPECT_FALSE(active("Menu/Avisos/Aviso")); }},
      {"how to play", [this] { tapAndWait(path::kGuess + "/btnComoJugar", 0.6); }, kHowTo,
       [this] { EXPECT_FALSE(active(kHowTo)); }},
      {"rating prompt", [this] { game::PersistentManager::AbrirPanel(at(path::kRating)); }, path::kRating,
       [this] { EXPECT_FALSE(active(path::kRating)); }},
      {"leaderboard", [this] { tapAndWait(path::kBottomRankingButton, 1.2); }, path::kRanking,
       [this] { EXPECT_TRUE(menu().PrincipalMostrado()); }},
      {"scores", [this] { tapAndWait(path::kBottomScores, 1.2); }, path::kScores,
       [this] { EXPECT_TRUE(menu().PrincipalMostrado()); }},
      {"pack opener", [this] { tapAndWait("Menu/menuBottom/btnPacks", 1.5); }, path::kPackOpener,
       [this] { EXPECT_TRUE(menu().PrincipalMostrado()); }},
      {"pack offer", [this] { openPackOffer(); }, kOffer,
       [this] {
         // The offer closes by shrinking to nothing, so its scale is read here and not its active
         // flag.
         EXPECT_FLOAT_EQ(scale(kOffer).x, 0) << "the offer is closed";
         EXPECT_TRUE(active(path::kBottomMenu)) << "with the bottom menu back";
         EXPECT_TRUE(menu().PackOpenerMostrado()) << "and the packs still shown";
       }},
      {"advert video",
       [this] {
         openPackOffer();
         tapAndWait(kOffer + "/btnRewardPack", 0.6);
       },
       kVideo,
       [this] {
         // The video's object leaves the world when skipped, so it is looked up afresh and
         // expected to be missing.
         EXPECT_EQ(harness.world().find(kVideo), nullptr) << "skipped";
         EXPECT_TRUE(game::DataManager::jugador.lMyItems.empty()) << "no reward for a skipped video";
         EXPECT_FLOAT_EQ(scale(kOffer).x, 1) << "the offer is still there";
       }},
      {"pack result", [this] { openPackResult(); }, path::kPackResult,
       [this] {
         EXPECT_FLOAT_EQ(scale(path::kPackResult).x, 0);
         EXPECT_TRUE(active(path::kBottomMenu));
         EXPECT_TRUE(menu().PackOpenerMostrado());
       }},
      {"special-card reveal",
       [this] {
         openPackResult();
         // The reveal as an opening with a special card shows it.
         game::PackOpenerManager& m = *harness.world().findObjectOfType<game::PackOpenerManager>();
         // The squad's rows are all Non-Rare, so the special card is set by hand, before the
         // animation is started. The first player in the list will do.
         game::pEspecialPlayerPaneles::cartaEspecial = m.dm->lJugadores.front();
         at(kReveal).setActive(true);
         m.view.paneles->AnimarCartaPackEspecial();
         harness.wait(8);  // its animation: back waits for CONTINUE
       },
       kReveal,
       [this] {
         EXPECT_FALSE(active(kReveal));
         EXPECT_FLOAT_EQ(scale(path::kPackResult).x, 1) << "the result under it stays";
       }},
      {"collection", [this] { tapAndWait("Menu/menuBottom/btnItems", 1.5); }, path::kItems,
       [this] { EXPECT_TRUE(menu().PrincipalMostrado()); }},
      {"league list", [this] { tapAndWait("Menu/Paneles/pPrincipal/btnQuiz", 0.5); }, kQuiz,
       [this] { EXPECT_FALSE(active(kQuiz)); }},
      {"league level grid", [this] { openQuizLevel(); }, kQuiz + "/Nivel",
       [this] {
         EXPECT_FLOAT_EQ(scale(kQuiz + "/Nivel").x, 0);
         EXPECT_TRUE(active(kQuiz + "/Ligas")) << "the league list is shown again";
       }},
      {"league puzzle",
       [this] {
         openQuizLevel();
         tapAndWait(kQuiz + "/Nivel/Vista/Grid/Carta0", 1.1);
       },
       kQuiz + "/Puzzle",
       [this] {
         EXPECT_FALSE(active(kQuiz + "/Puzzle"));
         EXPECT_FLOAT_EQ(scale(kQuiz + "/Nivel").x, 1) << "back to the level grid";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The profile is class-level and survives a scene change. It is reset before the menu starts,
    // so coins and cards from an earlier case cannot leak in.
    game::DataManager::jugador = game::Player{};
    startMenuAtHome();
    harness.frames(2);
    c.open();
    // An ASSERT ends the whole test here: with the wrong panel in front, the press and the checks
    // after it would say nothing about this case.
    ASSERT_EQ(frontMost(), c.front);
    back();
    c.afterBack();
    expectNeverStranded();
    harness.world().scenes().loadScene(1);  // away, so the next case builds the menu afresh
    harness.frames(1);
  }
}

TEST_F(BackKey, TheConsentOnAFirstStartHoldsBackUntilItIsAccepted) {
  // Started without going to home first, and with no stored consent, so the consent panel is what
  // the player meets.
  startMenu();
  ASSERT_EQ(frontMost(), path::kConsent);
  back();
  EXPECT_TRUE(active(path::kConsent)) << "back never skips the consent";
  // The default of 0 makes this hold both when the key was never written and when it was written
  // as 0.
  EXPECT_EQ(engine::prefs::getInt("gdpr", 0), 0);
  EXPECT_FALSE(reachable(path::kBottomRankingButton)) << "nothing behind it reacts";
  EXPECT_TRUE(reachable(path::kConsentAccept)) << "the way on is always there";
  tapAndWait(path::kConsentAccept, 1);
  expectNeverStranded();
}

TEST_F(BackKey, TheLoadingPanelHoldsBackUntilTheBoardHasAnswered) {
  // Consent is stored before the start, so the loading panel is in front and not the consent.
  engine::prefs::setInt("gdpr", 1);
  // Set before the menu starts, so that the board's first answer is held back and the loading
  // panel stays up until release().
  board().holding = true;
  startMenu();
  ASSERT_EQ(frontMost(), path::kLoading);
  back();
  EXPECT_TRUE(active(path::kLoading));
  EXPECT_TRUE(menu().PrincipalMostrado()) << "home stays under it";
  board().release();
  harness.frames(3);
  expectNeverStranded();
}

}  // namespace
}  // namespace pqtest
