// The menu's start-up on the real scene: every effect of a first start, the
// carry-over of an earlier edition's coins, preferences lost beside a stored
// profile, the rating prompt around 50 right answers, the user name label, the
// loading panel, and the hub's buttons (consent, vote, play, links, feedback).
#include <algorithm>
#include <cstdlib>

#include "engine/tween/Tween.h"
#include "tests/menu/MenuFixture.h"

using namespace game;

namespace pqtest {
namespace {

// These names serve both directions: the first-start test expects them deleted, and the
// second-start test expects them left alone. keep.qdb stays out of the list because it is the
// control that shows deletion goes by name and not by extension.
constexpr const char* kOldFiles[] = {"att.qdb", "col.qdb", "coll.qdb", "gplayers.qdb", "zan.qdb"};

class MenuStartup : public MenuFixture {};

TEST_F(MenuStartup, AFirstStartGrantsTheCoinsSetsEveryFlagAndReadsTheDatabase) {
  for (const char* file : kOldFiles) std::ofstream(harness.dataDir() / file) << "old";
  std::ofstream(harness.dataDir() / "keep.qdb") << "not ours to delete";
  startMenu();

  EXPECT_TRUE(active(path::kConsent));
  EXPECT_EQ(DataManager::jugador.puntos, 600);
  ASSERT_TRUE(stored());
  EXPECT_EQ(stored()->puntos, 600);
  EXPECT_EQ(engine::prefs::getInt("packcoins"), 600);
  EXPECT_EQ(engine::prefs::getInt("monedasinicio"), 1);
  EXPECT_EQ(engine::prefs::getInt("20to21"), 1);
  EXPECT_EQ(engine::prefs::getInt("old"), 1);
  EXPECT_EQ(engine::prefs::getInt("score"), 0);
  for (const char* file : kOldFiles) EXPECT_FALSE(std::filesystem::exists(harness.dataDir() / file)) << file;
  EXPECT_TRUE(std::filesystem::exists(harness.dataDir() / "keep.qdb"));
  EXPECT_EQ(text(path::kCoins), "600");
  EXPECT_EQ(text(path::kUserName), "");
  EXPECT_EQ(data().lJugadores.size(), 3u);
  EXPECT_FALSE(active(path::kRating));
  EXPECT_FALSE(active(path::kMenuRating));
  EXPECT_FALSE(active(path::kMenuGames));
  EXPECT_FALSE(active(path::kNoData));
  EXPECT_TRUE(button(path::kGuess).interactable);
  EXPECT_TRUE(data().gameObject().outlivesLoads());
}

TEST_F(MenuStartup, ASecondStartChangesNothingTheFirstSet) {
  startMenu();
  // The first start left packcoins at 600, so 75 is a balance that a repeated grant or carry would
  // visibly replace.
  DataManager::jugador.puntos = 75;  // spent, and saved by the screen that spent it
  SaveSystem::SavePlayer(DataManager::jugador);
  // The same names are written again, so their survival shows that the clean-up is tied to the
  // first start and not to finding the files.
  for (const char* file : kOldFiles) std::ofstream(harness.dataDir() / file) << "written later";
  harness.restartPreferences();
  startMenu();
  EXPECT_EQ(DataManager::jugador.puntos, 75);
  EXPECT_EQ(text(path::kCoins), "75");
  for (const char* file : kOldFiles) EXPECT_TRUE(std::filesystem::exists(harness.dataDir() / file)) << file;
}

TEST_F(MenuStartup, AnEarlierEditionsCoinsAreCarriedOnce) {
  engine::prefs::setInt("monedasinicio", 1);
  engine::prefs::setInt("packcoins", 2450);
  // The stored 10 is replaced and not added to: the result is 2450, where a sum would give 2460.
  // The monedasinicio flag set above keeps the 600 starting coins out of the calculation.
  Player earlier;
  earlier.puntos = 10;
  SaveSystem::SavePlayer(earlier);
  startMenu();
  EXPECT_EQ(DataManager::jugador.puntos, 2450);
  EXPECT_EQ(stored()->puntos, 2450);
  EXPECT_EQ(engine::prefs::getInt("20to21"), 1);
  EXPECT_EQ(text(path::kCoins), "2,450");

  // 300 differs from the carried 2450, so a second carry at the next start would show in the
  // balance.
  DataManager::jugador.puntos = 300;
  SaveSystem::SavePlayer(DataManager::jugador);
  startMenu();
  EXPECT_EQ(DataManager::jugador.puntos, 300) << "carried once only";
}

TEST_F(MenuStartup, LostPreferencesNeverOverwriteAStoredProfile) {
  // Several unrelated fields are filled because the whole Player is compared afterwards: start-up
  // may not alter the coins, the answer count, the name or the items of a profile it finds.
  Player kept;
  kept.puntos = 1500;
  kept.aciertosTotalesJugador = 12;
  kept.nomUsuario = "Marta_4f2a";
  kept.lMyItems = {"10_3", "11_0_*"};
  SaveSystem::SavePlayer(kept);
  startMenu();  // every preference missing, as after a reinstall that kept the files
  EXPECT_EQ(DataManager::jugador, kept);
  EXPECT_EQ(*stored(), kept);
  EXPECT_EQ(text(path::kCoins), "1,500");
  EXPECT_EQ(text(path::kUserName), "Marta");
  EXPECT_EQ(engine::prefs::getInt("monedasinicio"), 1);
  // The preference still gets the usual 600 although the profile keeps its 1500. The 20to21 flag
  // checked next is therefore essential: without it a later start could carry the 600 over the
  // real balance.
  EXPECT_EQ(engine::prefs::getInt("packcoins"), 600);
  EXPECT_EQ(engine::prefs::getInt("20to21"), 1);
  EXPECT_EQ(engine::prefs::getInt("old"), 1);
}

TEST_F(MenuStartup, AnEarlierBalanceIsNeverLoweredByTheStartingCoins) {
  // 900 is above the starting 600 and no profile is stored. The expected 900 rules out both
  // replacing the balance (600) and adding to it (1500), and it must reach the new profile as well
  // as the preference.
  engine::prefs::setInt("packcoins", 900);  // an earlier edition's balance, no other flag
  startMenu();
  EXPECT_EQ(engine::prefs::getInt("packcoins"), 900);
  EXPECT_EQ(DataManager::jugador.puntos, 900);
  EXPECT_EQ(stored()->puntos, 900);
}

TEST_F(MenuStartup, PackcoinsZeroWithoutACarryLeavesTheCoins) {
  // With this flag set the starting coins are not granted, and packcoins is never written, so it
  // reads as no balance. The stored 42 must then survive instead of being overwritten with 0, and
  // 20to21 stays 0 because nothing was carried.
  engine::prefs::setInt("monedasinicio", 1);
  Player kept;
  kept.puntos = 42;
  SaveSystem::SavePlayer(kept);
  startMenu();
  EXPECT_EQ(DataManager::jugador.puntos, 42);
  EXPECT_EQ(engine::prefs::getInt("20to21"), 0);
  EXPECT_EQ(engine::prefs::getInt("old"), 0) << "no balance: the old files stay";
}

// One row of the rating table: the two inputs, then which of three parts must be visible. The
// games button follows the answer count alone, while the prompt and the rating button also depend
// on rate21: 0 asks, 1 means voted, 2 means declined and shows the button, and another value such
// as 7 shows neither.
struct RatingCase {
  int aciertos;
  int rate21;
  bool prompt, ratingButton, gamesButton;
};

TEST_F(MenuStartup, TheRatingPromptNeedsMoreThanFiftyRightAnswers) {
  const RatingCase cases[] = {
      {50, 0, false, false, false}, {50, 2, false, false, false}, {51, 0, true, false, true},
      {51, 1, false, false, true},  {51, 2, false, true, true},   {51, 7, false, false, true},
  };
  // Each round overwrites the saved profile and rate21 and starts the menu again, so the visible
  // parts come from that round's inputs. The other preferences stay as the earlier rounds left
  // them, which is harmless because none of the three checks reads them.
  for (const RatingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aciertos << " right answers, rate21 " << c.rate21);
    Player p;
    p.aciertosTotalesJugador = c.aciertos;
    SaveSystem::SavePlayer(p);
    engine::prefs::setInt("rate21", c.rate21);
    startMenu();
    EXPECT_EQ(active(path::kRating), c.prompt);
    EXPECT_EQ(active(path::kMenuRating), c.ratingButton);
    EXPECT_EQ(active(path::kMenuGames), c.gamesButton);
  }
}

TEST_F(MenuStartup, AVotePaysOncePerPromptAndEveryCallPays) {
  Player p;
  p.aciertosTotalesJugador = 51;
  p.puntos = 100;
  SaveSystem::SavePlayer(p);
  // Skipping the starting coins keeps the sum plain: 100 plus 1000 for the vote is 1100. The gdpr
  // value set next keeps the consent panel from showing together with the prompt that has to be
  // tapped.
  engine::prefs::setInt("monedasinicio", 1);
  engine::prefs::setInt("gdpr", 1);
  startMenu();
  ASSERT_TRUE(active(path::kRating));
  ASSERT_TRUE(harness.tap(path::kRatingVote));
  EXPECT_EQ(engine::prefs::getInt("rate21"), 1);
  EXPECT_EQ(DataManager::jugador.puntos, 1100);
  EXPECT_EQ(stored()->puntos, 1100);
  EXPECT_EQ(text(path::kCoins), "1,100");
  EXPECT_FALSE(active(path::kRating));
  EXPECT_FALSE(active(path::kMenuRating));
  ASSERT_EQ(openedLinks().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(openedLinks()[0].rfind("https://", 0), 0u);
  // The method itself has no once-only rule, so 1100 becomes 2100. What limits the reward in
  // normal play is that the vote hides the prompt and sets rate21 to 1, which keeps it hidden at
  // the next start.
  hub().VotarJuego();  // something else calling it still pays
  EXPECT_EQ(DataManager::jugador.puntos, 2100);
  startMenu();
  EXPECT_FALSE(active(path::kRating)) << "rated: not asked again";
}

TEST_F(MenuStartup, DecliningTheRatingShowsTheRatingButtonNextTime) {
  Player p;
  p.aciertosTotalesJugador = 60;
  SaveSystem::SavePlayer(p);
  engine::prefs::setInt("gdpr", 1);
  startMenu();
  ASSERT_TRUE(harness.tap(path::kRatingLater));
  // The value 2 records a refusal, as distinct from the 1 of a vote. It is what turns the prompt
  // into the quieter rating button at the following start.
  EXPECT_EQ(engine::prefs::getInt("rate21"), 2);
  EXPECT_FALSE(active(path::kRating));
  startMenu();
  EXPECT_FALSE(active(path::kRating));
  EXPECT_TRUE(active(path::kMenuRating));
}

TEST_F(MenuStartup, ConsentShowsUntilAcceptedWithAnyOtherValue) {
  // Only 1 counts as consent. 2 and -1 are here to catch a check for non-zero or for positive,
  // which would pass with 0 alone.
  for (int value : {0, 2, -1}) {
    engine::prefs::setInt("gdpr", value);
    startMenu();
    EXPECT_TRUE(active(path::kConsent)) << value;
  }
  ASSERT_FALSE(active(path::kLoading));
  harness.world().audio().take();
  // The count is taken just before the tap, so the comparison below proves that the tap itself
  // added a sound, and back() that the last one was the click.
  const std::size_t clicks = harness.world().audio().history().size();
  ASSERT_TRUE(harness.tap(path::kConsentAccept));
  EXPECT_EQ(engine::prefs::getInt("gdpr"), 1);
  EXPECT_FALSE(active(path::kConsent));
  EXPECT_GT(harness.world().audio().history().size(), clicks);
  EXPECT_EQ(harness.world().audio().history().back(), "click");
  startMenu();
  EXPECT_FALSE(active(path::kConsent));
}

TEST_F(MenuStartup, TheUserNameLabelShowsThePartBeforeTheFirstUnderscore) {
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {"Ana_1a2b", "Ana"}, {"Solo", "Solo"}, {"Dos_partes_id", "Dos"}, {"", ""}, {std::nullopt, ""}, {"_id", ""},
  };
  // The binding named stored hides the fixture's stored() inside this loop, so the saved profile
  // cannot be read back by that name here. An absent name and an empty one must both give an empty
  // label, and so must "_id", which has nothing before its underscore.
  for (const auto& [stored, shown] : cases) {
    Player p;
    p.nomUsuario = stored;
    SaveSystem::SavePlayer(p);
    startMenu();
    EXPECT_EQ(text(path::kUserName), shown) << stored.value_or("(absent)");
  }
}

TEST_F(MenuStartup, TheLoadingPanelWaitsForTheLeaderboard) {
  board().holding = true;  // the board has not answered yet
  startMenu();
  harness.frames(5);
  EXPECT_TRUE(active(path::kLoading));
  EXPECT_FALSE(data().cargado);
  board().release();
  // The loop ends when the board loads, or after ten frames so that a board that never loads fails
  // the test instead of hanging it. After each frame the panel must be visible exactly when the
  // board is not loaded, which catches hiding it a frame early or late. The assertion after the
  // loop tells the two endings apart.
  for (int frame = 0; frame < 10 && !PlayerScore::cargarRanking; ++frame) {
    harness.frames(1);
    EXPECT_EQ(active(path::kLoading), !PlayerScore::cargarRanking) << "hidden in the frame the board loads";
  }
  ASSERT_TRUE(PlayerScore::cargarRanking);
  EXPECT_FALSE(active(path::kLoading));
  EXPECT_TRUE(data().cargado);
  EXPECT_TRUE(active(path::kBottomRankingButton));
  EXPECT_EQ(text(path::kRanking + "/Tabla/Lista/Filas/Fila1/Usuario"), "jugador24") << "the best entry on top";
  EXPECT_EQ(text(path::kRanking + "/Tabla/Lista/Filas/Fila25/Puntos"), "100");
}

TEST_F(MenuStartup, ALeaderboardFailureHidesTheLoadingPanelAndTheLeaderboardButton) {
  board().holding = true;
  startMenu();
  EXPECT_TRUE(active(path::kLoading));
  board().fail();
  for (int frame = 0; frame < 10 && !PlayerScore::cargarError; ++frame) harness.frames(1);
  ASSERT_TRUE(PlayerScore::cargarError);
  EXPECT_FALSE(active(path::kLoading));
  EXPECT_FALSE(active(path::kBottomRankingButton));
  // A failed board still counts as finished loading. The rest of the menu must stay usable without
  // it, and only the way into the leaderboard goes.
  EXPECT_TRUE(data().cargado);
}

TEST_F(MenuStartup, OnAReturnTheLoadingPanelGoesInTheFirstFrame) {
  startMenu();
  ASSERT_TRUE(PlayerScore::cargarRanking);
  // cargarRanking is static, so it stays true while the scene is left and rebuilt. That is why the
  // new panel can go in its first frame without waiting for another answer from the board.
  harness.loadScene(1);
  harness.loadScene(0);
  EXPECT_TRUE(active(path::kLoading)) << "built visible";
  harness.frames(1);
  EXPECT_FALSE(active(path::kLoading)) << "gone before the first frame is drawn";
}

TEST_F(MenuStartup, PlayLoadsTheGuessGameLoggingItsProgressOncePerFrame) {
  startMenuAtHome();
  // Clearing the log here leaves only what the load writes, so numbers logged during start-up
  // cannot enter the progress list.
  harness.log().clear();
  ASSERT_TRUE(harness.tap(path::kGuess));
  ASSERT_TRUE(harness.tap(path::kGuess));  // a second tap while it loads starts nothing
  harness.frames(6);
  EXPECT_EQ(harness.world().scenes().activeSceneIndex(), 1);
  EXPECT_NE(harness.world().find("Juego1"), nullptr);
  std::vector<double> progress;
  for (const std::string& line : harness.log().texts()) {
    char* end = nullptr;
    const double value = std::strtod(line.c_str(), &end);
    // A line counts as progress only if the number fills it completely: parsing must reach the end
    // of the text and must have consumed something. "0.5" is taken, "0.5 done" is not, and neither
    // is an empty line.
    if (end && *end == '\0' && end != line.c_str()) progress.push_back(value);
  }
  ASSERT_GE(progress.size(), 2u);
  EXPECT_EQ(progress.front(), 0.0);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress.back(), 1.0);
  // The list is already known to be sorted, so having no equal neighbours makes it strictly
  // rising. A second load started by the second tap would log the same value twice in a frame and
  // fail here.
  EXPECT_EQ(std::adjacent_find(progress.begin(), progress.end()), progress.end()) << "one line per frame";
  EXPECT_EQ(harness.world().scenes().loadCount(), 2) << "the menu, then one load of the game";
}

TEST_F(MenuStartup, AnEmptyDatabaseKeepsThePlayEntriesClosed) {
  writeDatabase("");
  startMenuAtHome();
  EXPECT_TRUE(active(path::kNoData));
  EXPECT_FALSE(button(path::kGuess).interactable);
  EXPECT_FALSE(button(path::kHigherLower).interactable);
  // Direct calls go past the disabled buttons, so the methods must refuse by themselves when there
  // is no data. The frames that follow give a load that did start the time to show.
  hub().Jugar();
  hub().CargarNuevaEscena(2);
  harness.frames(5);
  EXPECT_EQ(harness.world().scenes().activeSceneIndex(), 0);
}

TEST_F(MenuStartup, HigherOrLowerLoadsAtOnce) {
  startMenuAtHome();
  ASSERT_TRUE(harness.tap(path::kHigherLower));
  // No frame runs between the tap and this check, so the scene has to change within the tap,
  // unlike the guess game, which loads over several frames.
  EXPECT_EQ(harness.world().scenes().activeSceneIndex(), 2);
}

TEST_F(MenuStartup, ATapDipsAndComesBackToTheRestScale) {
  startMenuAtHome();
  engine::GameObject& tile = at(path::kHome + "/btnOro");
  // An uneven scale other than 1 shows that the tile returns to its own rest scale and not to a
  // fixed one. The dip takes 0.05 off x, so the lowest value is 1.2 - 0.05 = 1.15. Had the second
  // tap taken a mid-dip 1.17 as rest, the lowest would be 1.12, far outside the 0.002 tolerance.
  tile.transform().localScale = {1.2f, 0.8f, 1};
  ASSERT_TRUE(harness.tap(path::kHome + "/btnOro"));
  harness.wait(0.3);
  ASSERT_TRUE(harness.tap(path::kHome + "/btnOro"));  // again mid-dip: from the rest scale, not from the dip
  float lowest = 1.2f;
  for (int i = 0; i < 60; ++i) {
    harness.frames(1);
    lowest = std::min(lowest, tile.transform().localScale.x);
  }
  EXPECT_NEAR(lowest, 1.15f, 0.002f) << "the dip is measured from the rest scale";
  EXPECT_EQ(tile.transform().localScale, (engine::Vec3{1.2f, 0.8f, 1}));
}

// The entries a hosted screen binds give the same dip and click as their neighbours.
TEST_F(MenuStartup, GameFeelDipsAndComesBackToTheRestScale) {
  startMenuAtHome();
  engine::GameObject& tile = at(path::kHigherLower + "/Titulo");
  tile.transform().localScale = {1.2f, 0.8f, 1};
  // The method is called directly on a child of the entry, so the result does not depend on a
  // button's binding or on which object is tapped.
  hub().GameFeel(tile);
  harness.wait(0.3);
  hub().GameFeel(tile);  // tapped again mid-dip: from the rest scale, not from the dip
  float lowest = 1.2f;
  for (int i = 0; i < 60; ++i) {
    harness.frames(1);
    lowest = std::min(lowest, tile.transform().localScale.x);
  }
  EXPECT_NEAR(lowest, 1.15f, 0.002f) << "the dip is measured from the rest scale";
  EXPECT_EQ(tile.transform().localScale, (engine::Vec3{1.2f, 0.8f, 1}));
}

TEST_F(MenuStartup, EveryEntryDipsAndClicksWhoeverBindsIt) {
  for (const std::string& entry :
       {path::kHome + "/btnPackOpener", path::kHome + "/btnCollection", path::kHome + "/btnQuiz",
        path::kBottomMenu + "/btnPacks", path::kBottomMenu + "/btnItems", path::kBottomRankingButton}) {
    startMenuAtHome();
    harness.world().audio().take();
    engine::GameObject& object = at(entry);
    ASSERT_TRUE(harness.tap(entry)) << entry;
    ASSERT_FALSE(harness.world().audio().history().empty()) << entry;
    // The first sound after the tap must be the click, so whatever the opened screen plays has to
    // come after it.
    EXPECT_EQ(harness.world().audio().history().front(), "click") << entry;
    // The two waits bracket the animation: 0.4 seconds after the tap the entry must still be
    // visibly smaller, and at 1.0 second it must be back at exactly 1.
    harness.wait(0.4);
    EXPECT_LT(object.transform().localScale.x, 0.99f) << entry << ": dipping";
    harness.wait(0.6);
    EXPECT_EQ(object.transform().localScale, (engine::Vec3{1, 1, 1})) << entry << ": back at rest";
  }
}

TEST_F(MenuStartup, CategoryButtonsToggleTheirLook) {
  startMenuAtHome();
  const std::string gold = path::kHome + "/btnOro";
  auto images = at(gold).getComponentsInChildren<engine::Image>();
  ASSERT_GE(images.size(), 3u);
  ASSERT_EQ(images[0]->color.a, 0.5f) << "built on";
  // Index 0 is the gold button. Switching it off takes the first image from 0.5 to 0.15, dims the
  // second to 0.5 and shrinks the third to nothing; the tap further down reverses all three. The
  // waits let the animations finish, since the values are compared exactly.
  hub().CambiarCartas(0);  // exactly 0.5 counts as on
  harness.wait(0.3);
  EXPECT_EQ(images[0]->color.a, 0.15f);
  EXPECT_EQ(images[1]->color.a, 0.5f);
  EXPECT_EQ(images[2]->gameObject().transform().localScale, (engine::Vec3{0, 0, 0}));
  // The colour is kept so that the check after the second toggle can show that fading changes the
  // alpha and leaves the red channel alone.
  const engine::Color rgb = images[0]->color;
  ASSERT_TRUE(harness.tap(gold));
  harness.wait(0.6);
  EXPECT_EQ(images[0]->color.a, 0.5f);
  EXPECT_EQ(images[0]->color.r, rgb.r);
  EXPECT_EQ(images[1]->color.a, 1.0f);
  EXPECT_EQ(images[2]->gameObject().transform().localScale, (engine::Vec3{1, 1, 1}));
}

TEST_F(MenuStartup, LinkButtonsOpenTheirLinkWithAClick) {
  startMenuAtHome();
  harness.world().audio().take();
  ASSERT_TRUE(harness.tap(path::kHome + "/btnPrivacidad"));
  ASSERT_EQ(openedLinks().size(), 1u);
  EXPECT_EQ(openedLinks()[0], "https://pitchquiz.example.org/privacy");
  EXPECT_EQ(harness.world().audio().history().back(), "click");
  hub().IraLink("file:///etc/passwd");
  EXPECT_EQ(openedLinks().size(), 1u) << "only http and https links are opened";
}

}  // namespace
}  // namespace pqtest
