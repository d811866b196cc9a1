// The shared data for a scene started without the menu: one holder, made once,
// with the profile from the save file and the database from the assets, kept
// across scene loads; an existing holder is used as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/data/SaveSystem.h"
#include "game/data/SharedDataSetup.h"
#include "game/data/StartingCoins.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

constexpr const char* kHeader =
    "player_id,photo,name,full_name,nationality,club,league,age,overall,positions,reputation,"
    "pace,shooting,passing,dribbling,defending,physic,"
    "gk_diving,gk_handling,gk_kicking,gk_reflexes,gk_speed,gk_positioning,card_type\n";

class SharedDataSetup : public ::testing::Test {
 protected:
  SharedDataSetup() {
    assets = harness.dataDir() / "assets";
    std::filesystem::create_directories(assets);
    engine::paths::setAssetsDirOverride(assets);
    DataManager::jugador = Player{};
    // A game scene that asks for the shared data the way scenes 1 and 2 do.
    harness.world().scenes().registerScene(1, [](engine::World& w) {
      DataManager& data = ensureSharedData(w);
      w.createObject("Juego");
      (void)data;
    });
  }
  ~SharedDataSetup() override { DataManager::jugador = Player{}; }

  void writeDatabase(const std::string& rows) { std::ofstream(assets / "players_21.csv") << kHeader << rows; }

  pqtest::Harness harness;
  std::filesystem::path assets;
};

TEST_F(SharedDataSetup, ASceneStartedDirectlyGetsTheProfileAndTheDatabase) {
  writeDatabase("1,1,A. Uno,A Uno,Spain,Club,L,20,70,CM,1,60,61,62,63,64,65,,,,,,,Rare\n"
                "2,2,B. Dos,B Dos,Spain,Club,L,21,80,GK,1,,,,,,,70,71,72,73,74,75,Non-Rare\n");
  Player stored;
  stored.puntos = 4321;
  stored.nomUsuario = "Ana_dev";
  SaveSystem::SavePlayer(stored);

  harness.loadScene(1);
  auto holders = harness.world().findObjectsOfType<DataManager>();
  ASSERT_EQ(holders.size(), 1u);
  DataManager& data = *holders[0];
  EXPECT_EQ(data.lJugadores.size(), 2u);
  EXPECT_EQ(data.lTipoDeCartas.size(), 11u);
  EXPECT_EQ(data.lTipoDeCartasMini.size(), 11u);
  EXPECT_TRUE(data.gameObject().outlivesLoads());
  EXPECT_EQ(DataManager::jugador.puntos, 4321);
  EXPECT_EQ(DataManager::jugador.nomUsuario, "Ana_dev");

  // The next round reloads the scene: the same holder serves it, not a second read.
  DataManager::jugador.puntos = 5;  // a change the game saved nowhere: not refilled again
  harness.loadScene(1);
  holders = harness.world().findObjectsOfType<DataManager>();
  ASSERT_EQ(holders.size(), 1u);
  EXPECT_EQ(holders[0], &data);
  EXPECT_EQ(DataManager::jugador.puntos, 5);
}

// Started ahead (the game does so before its first frame), the first holder gets
// the tables and records a holder made on the spot gets; the next one reads again.
TEST_F(SharedDataSetup, DataStartedAheadGoToTheFirstHolderOnly) {
  writeDatabase("1,1,A. Uno,A Uno,Spain,Club,L,20,70,CM,1,60,61,62,63,64,65,,,,,,,Rare\n"
                "2,2,B. Dos,B Dos,Spain,Club,L,21,80,GK,1,,,,,,,70,71,72,73,74,75,Non-Rare\n");
  startSharedDataAhead();
  harness.loadScene(1);
  auto holders = harness.world().findObjectsOfType<DataManager>();
  ASSERT_EQ(holders.size(), 1u);
  ASSERT_EQ(holders[0]->lJugadores.size(), 2u);
  EXPECT_EQ(holders[0]->lTipoDeCartas.size(), 11u);
  EXPECT_EQ(holders[0]->lTipoDeCartasMini.size(), 11u);
  EXPECT_FALSE(holders[0]->databaseAhead.valid()) << "taken by the holder's read";

  writeDatabase("3,3,C. Tres,C Tres,Spain,Club,L,22,75,ST,1,60,61,62,63,64,65,,,,,,,Rare\n");
  holders[0]->gameObject().destroy();
  harness.frames(1);
  harness.loadScene(1);
  holders = harness.world().findObjectsOfType<DataManager>();
  ASSERT_EQ(holders.size(), 1u);
  EXPECT_EQ(holders[0]->lJugadores.size(), 1u) << "a later holder reads the file as it is now";
}

// A menu start after a game makes a holder of its own: the game's holder lets
// go of its records before the new read begins, so two copies are never held.
TEST_F(SharedDataSetup, ANewHolderTakesTheOlderOnesRecordsAwayBeforeItsRead) {
  writeDatabase("1,1,A. Uno,A Uno,Spain,Club,L,20,70,CM,1,60,61,62,63,64,65,,,,,,,Rare\n"
                "2,2,B. Dos,B Dos,Spain,Club,L,21,80,GK,1,,,,,,,70,71,72,73,74,75,Non-Rare\n");
  harness.loadScene(1);
  DataManager* older = harness.world().findObjectOfType<DataManager>();
  ASSERT_NE(older, nullptr);
  ASSERT_EQ(older->lJugadores.size(), 2u);
  DataManager& made = createSharedData(harness.world());
  EXPECT_EQ(older->lJugadores.capacity(), 0u) << "its memory back at once";
  EXPECT_EQ(older->lTipoDeCartas.size(), 11u) << "its tables stay until it goes";
  harness.frames(1);
  const auto holders = harness.world().findObjectsOfType<DataManager>();
  ASSERT_EQ(holders.size(), 1u);
  EXPECT_EQ(holders[0], &made);
  PersistentManager reader;
  reader.d = &made;
  reader.LeerBaseDeDatos();
  EXPECT_EQ(made.lJugadores.size(), 2u) << "the new holder reads its own";
}

TEST_F(SharedDataSetup, AnExistingHolderIsReturnedUntouched) {
  writeDatabase("1,1,A. Uno,A Uno,Spain,Club,L,20,70,CM,1,60,61,62,63,64,65,,,,,,,Rare\n");
  DataManager& made = createSharedData(harness.world());
  harness.frames(1);
  EXPECT_TRUE(made.lJugadores.empty());
  EXPECT_EQ(&ensureSharedData(harness.world()), &made);
  EXPECT_TRUE(made.lJugadores.empty()) << "the holder's own start-up reads the database, not this";
}

// A game scene entered first (--scene 1 or 2 on a new data folder) gives the
// same first start as the menu: the starting coins granted and saved with their
// marks, a stored profile's coins never replaced, an earlier edition's balance
// carried once.
TEST_F(SharedDataSetup, AGameSceneEnteredFirstGivesTheMenusFirstStart) {
  writeDatabase("1,1,A. Uno,A Uno,Spain,Club,L,20,70,CM,1,60,61,62,63,64,65,,,,,,,Rare\n");
  struct Case {
    const char* what;
    std::optional<int> storedCoins;  // a save file holding these coins
    int packcoins;                   // an earlier edition's balance, 0 for none
    int coins;                       // the coins after the start, live and stored
  };
  const Case cases[] = {
      {"a new data folder", std::nullopt, 0, 600},
      {"a stored profile without marks", 4321, 0, 4321},
      {"an earlier edition's balance", std::nullopt, 1500, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (DataManager* old : harness.world().findObjectsOfType<DataManager>(true)) old->gameObject().destroy();
    harness.frames(1);
    for (const char* key : {"monedasinicio", "packcoins", "20to21"}) engine::prefs::deleteKey(key);
    std::filesystem::remove(SaveSystem::SaveFilePath());
    DataManager::jugador = Player{};
    if (c.storedCoins) {
      Player stored;
      stored.puntos = *c.storedCoins;
      SaveSystem::SavePlayer(stored);
    }
    if (c.packcoins > 0) engine::prefs::setInt("packcoins", c.packcoins);

    harness.loadScene(1);
    EXPECT_EQ(DataManager::jugador.puntos, c.coins);
    const std::optional<Player> saved = SaveSystem::LoadPlayer();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->puntos, c.coins);
    EXPECT_EQ(engine::prefs::getInt("monedasinicio", 0), 1);
    EXPECT_EQ(engine::prefs::getInt("20to21", 0), 1);
    // The menu's start-up later finds the grant given and the coins kept.
    concederMonedasIniciales(DataManager::jugador, true);
    EXPECT_EQ(DataManager::jugador.puntos, c.coins);
  }
}

TEST_F(SharedDataSetup, AnUnreadableDatabaseLeavesTheListEmpty) {
  // No players_21.csv at all, then one whose first record is cut short.
  DataManager& none = ensureSharedData(harness.world());
  EXPECT_TRUE(none.lJugadores.empty());
  none.gameObject().destroy();
  harness.frames(1);

  writeDatabase("1,1,A. Uno,A Uno\n");
  DataManager& bad = ensureSharedData(harness.world());
  EXPECT_TRUE(bad.lJugadores.empty());
}

}  // namespace
