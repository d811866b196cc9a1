// A harness with the real menu scene (0) and stand-ins for the two games (1 and
// 2), a small player database in a temporary assets directory, and the
// process-wide state (profile, leaderboard state, counters) reset around each
// test. Paths are the menu's object paths (docs/scenes.md).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/data/SaveSystem.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/MenuManager.h"
#include "game/menu/ScoresAttributesManager.h"
#include "game/scenes/menu/MenuScene.h"
#include "services/cloud/Backend.h"
#include "services/cloud/Database.h"
#include "services/cloud/EmbeddedBackend.h"
#include "tests/harness/Harness.h"

namespace pqtest {

// There are 24 columns. The trailing newline lets writeDatabase put rows straight after the
// header, so a test that supplies its own rows must keep this column order.
inline constexpr const char* kDatabaseHeader =
    "player_id,photo,name,full_name,nationality,club,league,age,overall,positions,reputation,"
    "pace,shooting,passing,dribbling,defending,physic,"
    "gk_diving,gk_handling,gk_kicking,gk_reflexes,gk_speed,gk_positioning,card_type\n";
// Each row fills one block of six attributes and leaves the other empty. The goalkeeper has six
// blanks and then 70 to 75, while the two others have their six values and then six blanks. The
// overalls (70, 80, 60) and the card types all differ, so a filter on either can tell the players
// apart.
inline constexpr const char* kThreePlayers =
    "1,1,A. Uno,A Uno,Spain,Club,L,20,70,CM,1,60,61,62,63,64,65,,,,,,,Rare\n"
    "2,2,B. Dos,B Dos,Spain,Club,L,21,80,GK,1,,,,,,,70,71,72,73,74,75,Non-Rare\n"
    "3,3,C. Tres,C Tres,Spain,Club,L,22,60,ST,1,50,51,52,53,54,55,,,,,,,OTW\n";

// The links the menu opened, in order.
inline std::vector<std::string>& openedLinks() {
  // One list serves the whole process, since the function is inline and the static is shared by
  // the test files. It outlives each test, which is why the fixture's constructor clears it.
  static std::vector<std::string> links;
  return links;
}

// A leaderboard of 25 entries kept in memory by the embedded backend, whose
// first answers can be held back (a slow network) or turned into a failure.
class HeldBoard : public cloud::Backend {
 public:
  explicit HeldBoard(const std::filesystem::path& file) : inner_(file, seed()) {}
  // Only subscribe looks at this flag; set and get reach the embedded backend even while it is
  // true. Set it before startMenu to catch the subscription made at start-up.
  bool holding = false;

  // While holding, the sink is stored and not called, so the caller sees a request with no answer
  // yet. The id is a million plus the new queue length: the first held subscription gets 1000001.
  // The split works as long as the embedded backend's own ids stay below a million.
  std::uint64_t subscribe(const cloud::QuerySpec& querySpec, cloud::ValueSink sink) override {
    if (!holding) return inner_.subscribe(querySpec, std::move(sink));
    held_.push_back({querySpec, std::move(sink)});
    return 1000000 + held_.size();
  }
  // Ids from a million up were handed out here and mean nothing to the embedded backend, so they
  // are not passed on.
  void unsubscribe(std::uint64_t id) override {
    if (id < 1000000) inner_.unsubscribe(id);
  }
  void set(const std::vector<std::string>& path, cloud::Json value, cloud::WriteDone done) override {
    inner_.set(path, std::move(value), std::move(done));
  }
  void get(const std::vector<std::string>& path, cloud::ReadDone done) override {
    inner_.get(path, std::move(done));
  }

  // The held subscriptions get their answers now.
  void release() {
    // The flag drops before the loop so that a sink which subscribes again goes to the embedded
    // backend. The exchange empties held_ first, so the loop walks its own list even if held_
    // changes meanwhile.
    holding = false;
    for (auto& [querySpec, sink] : std::exchange(held_, {})) inner_.subscribe(querySpec, std::move(sink));
  }
  // The held subscriptions fail.
  void fail() {
    // As in release, the queue is detached before the sinks run. Here the embedded backend is
    // never asked: each sink gets an error event directly, and later subscriptions are served
    // normally.
    holding = false;
    for (auto& [querySpec, sink] : std::exchange(held_, {}))
      sink(cloud::ValueEvent{cloud::DatabaseError{0, "offline"}, {}});
  }

  // Scores rise with the index, from 100 for jugador0 to 340 for jugador24. No two are equal, so
  // the ranking order has no ties. The entries share one id and are keyed by user name.
  static cloud::Json seed() {
    cloud::Json board = cloud::Json::object();
    for (int k = 0; k < 25; ++k) {
      const std::string name = "jugador" + std::to_string(k);
      board[name] = {{"id", "house"}, {"username", name}, {"score", 100 + 10 * k}};
    }
    return {{"zan21", board}};
  }

 private:
  cloud::EmbeddedBackend inner_;
  // Kept in order of arrival, which is the order release and fail answer in.
  std::vector<std::pair<cloud::QuerySpec, cloud::ValueSink>> held_;
};

class MenuFixture : public ::testing::Test {
 protected:
  // Everything a scene may read at start-up is put in place here, but no scene is built: scenes
  // are only registered, and startMenu or loadScene builds one later. A test can therefore still
  // change the database, the preferences or the board first.
  MenuFixture() {
    assets = harness.dataDir() / "assets";
    std::filesystem::create_directories(assets);
    engine::paths::setAssetsDirOverride(assets);
    writeDatabase(kThreePlayers);
    resetProcessState();
    openedLinks().clear();
    engine::device::setUrlOpener([](const std::string& url) { openedLinks().push_back(url); });
    // The database and the fixture share this board, so a test can hold, release or fail the
    // answers the menu is waiting for.
    board_ = std::make_shared<HeldBoard>(harness.dataDir() / "board.json");
    cloud::Database::setDefaultInstance(std::make_shared<cloud::Database>(board_));
    engine::World& w = harness.world();
    game::registerMenuScene(w);
    // Stand-ins for the games: an empty root each, enough to see the load.
    w.scenes().registerScene(1, [](engine::World& world) { world.createObject("Juego1"); });
    w.scenes().registerScene(2, [](engine::World& world) { world.createObject("Juego2"); });
  }
  // The link opener, the static game state and the default database outlive the fixture, so they
  // are reset by hand before the members go.
  ~MenuFixture() override {
    engine::device::setUrlOpener(nullptr);
    resetProcessState();
    cloud::Database::setDefaultInstance(nullptr);
  }

  // These are static members, so they would carry over from one test to the next in the same
  // process. startMenu does not call this: a second start within one test keeps what the first
  // left here.
  static void resetProcessState() {
    game::DataManager::jugador = game::Player{};
    game::DataManager::AdMostrado = false;
    game::PlayerScore::resetLoadState();
    game::ScoresAttributesManager::OlvidarAtributos();
    game::ScoresAttributesManager::contadorTotal = 0;
  }

  // Opening the stream truncates the file, so a second call replaces the players and does not add
  // to them. The temporary stream closes at the end of the statement, leaving the file complete
  // for the next reader.
  void writeDatabase(const std::string& rows) {
    std::ofstream(assets / "players_21.csv") << kDatabaseHeader << rows;
  }

  // Builds the menu and runs its first frame (the start-up); unless the board
  // is held, a few more until the leaderboard has answered.
  void startMenu() {
    harness.loadScene(0);
    harness.frames(1);
    // At most ten more frames run, eleven in all. Running out of them is not a failure here, so a
    // test that depends on the ranking has to check for it.
    for (int i = 0; i < 10 && !board_->holding && !loadOver(); ++i) harness.frames(1);
  }
  // Builds the menu with consent given: the home panel at rest.
  void startMenuAtHome() {
    // Stored before the scene loads, because startMenu already runs the start-up frame.
    engine::prefs::setInt("gdpr", 1);
    startMenu();
  }
  // A failed load counts as over too; otherwise startMenu would use up its frames on an error.
  static bool loadOver() { return game::PlayerScore::cargarRanking || game::PlayerScore::cargarError; }
  HeldBoard& board() { return *board_; }

  // The expectation records the missing path, and the exception then ends the test, since there is
  // no object to return a reference to.
  engine::GameObject& at(const std::string& path) {
    engine::GameObject* o = harness.world().find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  bool active(const std::string& path) { return at(path).activeInHierarchy(); }
  // The object must carry the component asked for; the result is dereferenced directly. The same
  // holds for button.
  std::string text(const std::string& path) { return at(path).getComponent<engine::Text>()->text; }
  engine::Button& button(const std::string& path) { return *at(path).getComponent<engine::Button>(); }
  // Local values, relative to the parent, returned as copies. Call it again after a wait to see
  // the new state.
  engine::Vec3 scale(const std::string& path) { return at(path).transform().localScale; }
  engine::Vec3 position(const std::string& path) { return at(path).transform().localPosition; }

  // This and the accessors below search the world on each call, so after a scene is reloaded they
  // find the new objects. A reference kept from before the reload must not be used.
  game::PersistentManager& hub() { return *harness.world().findObjectOfType<game::PersistentManager>(); }
  game::MenuManager& menu() { return *harness.world().findObjectOfType<game::MenuManager>(); }
  game::ScoresAttributesManager& scores() {
    return *harness.world().findObjectOfType<game::ScoresAttributesManager>();
  }
  game::DataManager& data() { return *harness.world().findObjectOfType<game::DataManager>(); }

  // The profile as stored in the save file.
  std::optional<game::Player> stored() { return game::SaveSystem::LoadPlayer(); }

  // Declared first and so destroyed last, after the board handle.
  Harness harness;
  std::filesystem::path assets;
  std::shared_ptr<HeldBoard> board_;
};

// Object paths of the menu scene.
namespace path {
// These are strings and not character pointers, so tests can append to them, as in kRanking +
// "/Tabla".
inline const std::string kRoot = "Menu";
inline const std::string kPanels = "Menu/Paneles";
inline const std::string kHome = "Menu/Paneles/pPrincipal";
inline const std::string kPackOpener = "Menu/Paneles/pPackOpener";
inline const std::string kPackResult = "Menu/Paneles/pPackOpener/pPackResultado";
inline const std::string kItems = "Menu/Paneles/pItems";
inline const std::string kScores = "Menu/Paneles/pScores";
inline const std::string kRanking = "Menu/Paneles/pRanking";
inline const std::string kBottomRanking = "Menu/Paneles/pBottomRanking";
inline const std::string kTitle = "Menu/TopBar/txtTopTitle";
inline const std::string kCoins = "Menu/TopBar/Monedas/txtMonedas";
inline const std::string kUserName = "Menu/TopBar/txtNameUsuario";
inline const std::string kBottomMenu = "Menu/menuBottom";
inline const std::string kBottomHome = "Menu/menuBottom/btnHome";
inline const std::string kBottomRankingButton = "Menu/menuBottom/btnRanking";
inline const std::string kBottomScores = "Menu/menuBottom/btnScores";
inline const std::string kConsent = "Menu/panelGDPR";
inline const std::string kConsentAccept = "Menu/panelGDPR/Tarjeta/btnAceptar";
inline const std::string kRating = "Menu/imageRate";
inline const std::string kRatingVote = "Menu/imageRate/Tarjeta/btnVotar";
inline const std::string kRatingLater = "Menu/imageRate/Tarjeta/btnMasTarde";
inline const std::string kLoading = "Menu/panelLoading";
inline const std::string kMenuRating = "Menu/Paneles/pPrincipal/btnMenuRating";
inline const std::string kMenuGames = "Menu/Paneles/pPrincipal/btnMenuGames";
inline const std::string kGuess = "Menu/Paneles/pPrincipal/btnGuess";
inline const std::string kHigherLower = "Menu/Paneles/pPrincipal/btnHigherLower";
inline const std::string kNoData = "Menu/Paneles/pPrincipal/txtSinDatos";
}  // namespace path

}  // namespace pqtest
