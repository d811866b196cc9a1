// The shared-data holder across starts of the menu scene: the running score is
// reset, the holder outlives scene loads, and a newer holder releases the older
// one, so the process keeps one copy of the database however often the menu starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/data/SaveSystem.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

// A game-scene component that finds the holder the way the games do.
class FindsHolder : public engine::Component {
 public:
  static inline std::size_t recordsSeen = 0;
  void start() override {
    DataManager* holder = world().findObjectOfType<DataManager>();
    recordsSeen = holder ? holder->lJugadores.size() : 0;
  }
};

class MenuStarts : public ::testing::Test {
 protected:
  MenuStarts() {
    assets = harness.dataDir() / "assets";
    std::filesystem::create_directories(assets);
    std::ofstream(assets / "players_21.csv")
        << "player_id,photo,name,full_name,nationality,club,league,age,overall,positions,reputation,"
           "pace,shooting,passing,dribbling,defending,physic,"
           "gk_diving,gk_handling,gk_kicking,gk_reflexes,gk_speed,gk_positioning,card_type\n"
           "1,1,A. Uno,A Uno,Spain,Club,L,20,70,CM,1,60,61,62,63,64,65,,,,,,,Rare\n"
           "2,2,B. Dos,B Dos,Spain,Club,L,21,80,GK,1,,,,,,,70,71,72,73,74,75,Non-Rare\n"
           "3,3,C. Tres,C Tres,Spain,Club,L,22,60,ST,1,50,51,52,53,54,55,,,,,,,OTW\n";
    engine::paths::setAssetsDirOverride(assets);
    engine::World& world = harness.world();
    world.scenes().registerScene(0, [](engine::World& w) {
      DataManager& data = w.createObject("Data").addComponent<DataManager>();
      data.escudos = {{"Club", "crest", 1, 1}};
      engine::GameObject& hubObject = w.createObject("Hub");
      PersistentManager& hub = hubObject.addComponent<PersistentManager>();
      hub.d = &data;
      hub.f = &hubObject.addComponent<Functions>();  // the hub's start-up reads the database
    });
    world.scenes().registerScene(1, [](engine::World& w) { w.createObject("Game").addComponent<FindsHolder>(); });
  }

  std::vector<DataManager*> holders() { return harness.world().findObjectsOfType<DataManager>(); }

  pqtest::Harness harness;
  std::filesystem::path assets;
};

TEST_F(MenuStarts, TenReturnsToTheMenuKeepOneCopyOfTheDatabase) {
  const std::size_t liveBefore = engine::ObjectRegistry::instance().liveCount();
  harness.loadScene(0);
  harness.frames(2);
  const std::size_t liveAfterFirst = engine::ObjectRegistry::instance().liveCount();
  for (int visit = 0; visit < 10; ++visit) {
    harness.loadScene(1);
    harness.frames(2);
    EXPECT_EQ(FindsHolder::recordsSeen, 3u) << "visit " << visit;
    harness.loadScene(0);
    harness.frames(2);
    ASSERT_EQ(holders().size(), 1u) << "visit " << visit;
    EXPECT_EQ(holders()[0]->lJugadores.size(), 3u);
    EXPECT_EQ(holders()[0]->databaseError, std::nullopt);
  }
  // Nothing piles up: as many live objects as after the first start.
  EXPECT_EQ(engine::ObjectRegistry::instance().liveCount(), liveAfterFirst);
  EXPECT_GT(liveAfterFirst, liveBefore);
}

TEST_F(MenuStarts, TheNewHolderIsTheOneFoundDuringItsFirstFrame) {
  harness.loadScene(0);
  harness.frames(1);
  DataManager* first = holders().at(0);
  harness.loadScene(0);
  // The older holder is out of reach at once, before it is freed at the end of the frame.
  ASSERT_EQ(holders().size(), 1u);
  EXPECT_NE(holders()[0], first);
  EXPECT_EQ(harness.world().findObjectOfType<DataManager>(), holders()[0]);
}

struct UnreadableCase {
  std::string name;
  std::function<void(const std::filesystem::path&)> make;  // makes players_21.csv
  std::string error;
};

// What the menu start keeps when the packaged database gives no card.
TEST_F(MenuStarts, ADatabaseThatGivesNoCardLeavesItsErrorInTheHolder) {
  const UnreadableCase cases[] = {
      {"missing", [](const std::filesystem::path&) {}, "players_21.csv: cannot read the file"},
      {"a directory", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       "players_21.csv: cannot read the file"},
      {"endless", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
       "players_21.csv: cannot read the file"},
      {"carriage returns alone",
       [](const std::filesystem::path& f) {
         std::ofstream(f) << "player_id,photo\r1,1,A,A,Spain,Club,L,20,70,CM,1,60,61,62,63,64,65,,,,,,,Rare\r";
       },
       "players_21.csv: no player records: the lines end with a carriage return alone (a line feed or a "
       "carriage return and a line feed is needed)"},
  };
  for (const UnreadableCase& c : cases) {
    const std::filesystem::path file = assets / "players_21.csv";
    std::filesystem::remove_all(file);
    c.make(file);
    harness.loadScene(0);
    harness.frames(1);
    ASSERT_EQ(holders().size(), 1u) << c.name;
    EXPECT_TRUE(holders()[0]->lJugadores.empty()) << c.name;
    EXPECT_EQ(holders()[0]->databaseError, c.error) << c.name;
  }
}

TEST_F(MenuStarts, ReturningToTheMenuResetsTheScore) {
  harness.loadScene(0);
  harness.frames(1);
  engine::prefs::setInt("score", 140);  // a game's running score
  harness.loadScene(1);
  harness.frames(1);
  EXPECT_EQ(engine::prefs::getInt("score"), 140);
  harness.loadScene(0);
  harness.frames(1);
  EXPECT_EQ(engine::prefs::getInt("score"), 0);
}

TEST_F(MenuStarts, ClassLevelFieldsOutliveTheHolders) {
  harness.loadScene(0);
  harness.loadScene(1);
  DataManager::AdMostrado = true;
  DataManager::jugador.puntos = 1234;
  SaveSystem::SavePlayer(DataManager::jugador);  // the menu's start refills the profile from the file
  harness.loadScene(0);
  harness.frames(1);
  EXPECT_TRUE(DataManager::AdMostrado);
  EXPECT_EQ(DataManager::jugador.puntos, 1234);
  DataManager::AdMostrado = false;
  DataManager::jugador = Player{};
}

}  // namespace
