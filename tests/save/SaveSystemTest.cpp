// The game's save file: saving, loading into the live profile, the log lines,
// unreadable files set aside, and the one-time removal of an earlier edition's
// files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/platform/Preferences.h"
#include "game/data/PersistentManager.h"
#include "game/data/Player.h"
#include "game/data/SaveSystem.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/StoredFiles.h"
#include "services/save/ProfileCodec.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

// The six integers all differ, so two fields swapped in the file would break the comparison. The
// codes hold a duplicate and a zero, which must both survive.
Player sampleProfile() {
  Player p;
  p.puntos = 600;
  p.aciertosTotalesJugador = 51;
  p.fallosTotalesJugador = 9;
  p.highScore = 870;
  p.nomUsuario = "Ana_3f9a";
  p.numPackAbiertos = 3;
  p.exp = 77;
  p.lMyItems = {"158023_3", "20801_7_**"};
  p.challengeCodes = {1, 1, 0};
  return p;
}

// Looks at this directory only, not below it. The order of the result is unspecified, so a caller
// that wants a certain file must first make sure that there is just one.
std::vector<fs::path> filesIn(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with(prefix)) out.push_back(entry.path());
  }
  return out;
}

class SaveSystemTest : public testing::Test {
 protected:
  std::string savePath() const { return (h_.dataDir() / "player21.qdb").string(); }
  // copy_file throws when the target exists, so a seed has to be copied before anything is saved.
  void copySeed(const char* name) { fs::copy_file(fs::path(PQ_SAVE_SEEDS) / name, savePath()); }

  // The test framework builds a new fixture for each test, so each one gets its own harness.
  pqtest::Harness h_;
};

TEST_F(SaveSystemTest, SaveAndLoadKeepEveryField) {
  Player saved = sampleProfile();
  saved.SavePlayer();
  EXPECT_EQ(SaveSystem::SaveFilePath(), savePath());

  Player live;
  live.LoadPlayer();
  EXPECT_EQ(live, saved);
  EXPECT_EQ(h_.log().count(savePath()), 1) << "the path alone is logged when the file is found";

  // A new profile: empty lists, no user name.
  Player fresh;
  // This saves over the sample profile, so a field left behind from the earlier file would show in
  // the comparison.
  fresh.SavePlayer();
  std::optional<Player> loaded = SaveSystem::LoadPlayer();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, Player{});
  EXPECT_FALSE(loaded->nomUsuario);
}

TEST_F(SaveSystemTest, NegativeCoinsAreStoredAsZeroAndClampedInTheLiveProfile) {
  Player p = sampleProfile();
  p.puntos = -5;
  SaveSystem::SavePlayer(p);
  // Saving changes the caller's object too: the -5 is gone from `p` before anything is loaded. The
  // codec itself keeps negative numbers, so the clamp has to come before encoding.
  EXPECT_EQ(p.puntos, 0);
  EXPECT_EQ(SaveSystem::LoadPlayer()->puntos, 0);
}

TEST_F(SaveSystemTest, MissingFileLogsItsPathAndLeavesTheProfileAlone) {
  EXPECT_FALSE(SaveSystem::LoadPlayer());
  // The message runs straight from "in" into the path, with no space between; the expected text
  // has to match that.
  EXPECT_EQ(h_.log().count("Save file not found in" + savePath()), 1);

  Player live = sampleProfile();
  live.LoadPlayer();
  EXPECT_EQ(live, sampleProfile());
}

TEST_F(SaveSystemTest, ReadsFilesOfTheReferenceSerializer) {
  copySeed("spare-capacity.qdb");  // three entries in an array of 300
  // Starting from a filled profile shows that loading replaces everything: the lists are not
  // appended to, the name goes back to none, and the 600 coins become 0.
  Player live = sampleProfile();
  live.LoadPlayer();
  // The 297 spare slots of the array must not turn up as absent entries; the list's size decides,
  // not the array's length.
  EXPECT_EQ(live.lMyItems, (std::vector<std::string>{"1_1", "2_2", "3_3"}));
  EXPECT_EQ(live.challengeCodes, std::vector<std::int32_t>{9});
  EXPECT_FALSE(live.nomUsuario);
  EXPECT_EQ(live.puntos, 0);
}

TEST_F(SaveSystemTest, ANullCollectionEntryIsKeptThroughLoadAndSave) {
  copySeed("null-entry.qdb");  // written by the reference serializer
  Player live;
  live.LoadPlayer();
  EXPECT_TRUE(fs::exists(savePath())) << "a valid file is not set aside";
  EXPECT_TRUE(filesIn(h_.dataDir(), "player21.qdb.corrupt-").empty());
  EXPECT_EQ(live.puntos, 480);
  EXPECT_EQ(live.nomUsuario, "Leo_77");
  // The null stands between two real entries, so dropping it would shift the last one.
  const std::string absent(Player::kAbsentItem);
  EXPECT_EQ(live.lMyItems, (std::vector<std::string>{"158023_3", absent, "41_0_*"}));

  live.puntos += 20;
  live.SavePlayer();
  // The file is read directly below, so pending writes have to reach it first.
  engine::stored::flush();
  const save::Decoded back = save::decodeProfile(engine::readWholeFile(savePath()));
  EXPECT_EQ(back.profile.lMyItems, live.lMyItems) << "written back as a null record";
  // 480 from the seed and the 20 added above.
  EXPECT_EQ(back.profile.puntos, 500);
}

TEST_F(SaveSystemTest, RootThatIsNoProfileLoadsNothing) {
  // This stream can be read, but its root is a string. It counts as nothing to load, yet it is not
  // damaged, so unlike a truncated file it stays in place.
  copySeed("string-root.qdb");
  Player live = sampleProfile();
  live.LoadPlayer();
  EXPECT_EQ(live, sampleProfile());
  EXPECT_TRUE(fs::exists(savePath()));
}

TEST_F(SaveSystemTest, UnreadableFileIsSetAsideAndTreatedAsMissing) {
  const std::string good = engine::readWholeFile(fs::path(PQ_SAVE_SEEDS) / "typical.qdb");
  // Half of a good file begins like a valid one and then ends early, so the error appears only
  // partway through reading.
  const std::string broken = good.substr(0, good.size() / 2);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the load.
  std::ofstream(savePath(), std::ios::binary) << broken;

  Player live = sampleProfile();
  live.LoadPlayer();
  EXPECT_EQ(live, sampleProfile());
  EXPECT_FALSE(fs::exists(savePath()));
  const auto asides = filesIn(h_.dataDir(), "player21.qdb.corrupt-");
  ASSERT_EQ(asides.size(), 1u);
  EXPECT_EQ(engine::readWholeFile(asides[0]), broken);
  bool logged = false;
  for (const auto& line : h_.log().lines()) {
    // Level and text must match on the same line, so a warning about something else does not
    // count.
    logged |= line.level == engine::log::Level::Warning &&
              line.text.find("moved to " + asides[0].string()) != std::string::npos;
  }
  EXPECT_TRUE(logged);

  // The next save writes a new file and leaves the set-aside one alone; a second
  // broken file in the same second gets a name of its own.
  live.SavePlayer();
  // The failed load has moved the broken file away, so this save starts with a free path.
  EXPECT_EQ(*SaveSystem::LoadPlayer(), sampleProfile());
  std::ofstream(savePath(), std::ios::binary) << "garbage";
  EXPECT_FALSE(SaveSystem::LoadPlayer());
  EXPECT_EQ(filesIn(h_.dataDir(), "player21.qdb.corrupt-").size(), 2u);
  EXPECT_EQ(engine::readWholeFile(asides[0]), broken);
}

TEST_F(SaveSystemTest, SavesKilledMidwayLeaveAWholeProfile) {
  // The game's own save path, killed at random moments: each load afterwards
  // finds one of the two profiles, and nothing is ever set aside as unreadable.
  Player a = sampleProfile(), b = sampleProfile();
  // The 3000 extra entries make this profile much longer to write than the other, which gives the
  // kill more chance to land inside a save.
  for (int i = 0; i < 3000; ++i) a.lMyItems.push_back(std::to_string(i) + "_1");
  b.puntos = 1;
  b.nomUsuario.reset();
  // One whole profile has to be there before the first child starts, as a child may be killed
  // before it has saved anything.
  a.SavePlayer();
  std::mt19937 random(99);
  // Whichever comes first ends the loop, 100 rounds or three seconds. The check for at least 20
  // rounds at the end keeps a slow run from passing with hardly any kills.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  int rounds = 0;
  for (; rounds < 100 && std::chrono::steady_clock::now() < deadline; ++rounds) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it cannot run on into the rest of the tests. It starts
    // with `b`, which differs from the `a` saved before the first round.
    if (child == 0) {
      for (unsigned i = 0;; ++i) (i % 2 ? a : b).SavePlayer();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so no writer is left while the parent loads.
    const std::optional<Player> loaded = SaveSystem::LoadPlayer();
    ASSERT_TRUE(loaded) << "round " << rounds;
    // A mix of the two, such as the long list with no user name, equals neither and fails.
    ASSERT_TRUE(*loaded == a || *loaded == b) << "round " << rounds;
  }
  EXPECT_TRUE(filesIn(h_.dataDir(), "player21.qdb.corrupt-").empty());
  EXPECT_GE(rounds, 20);
}

TEST_F(SaveSystemTest, DeleteAciertosRemovesOnlyThatFile) {
  std::ofstream(h_.dataDir() / "zan.qdb") << "old";
  // The name begins with a slash and still means a file in the data directory. Joining it with the
  // path operator `/` would drop the directory, as such a name counts as absolute.
  SaveSystem::DeleteAciertos("/zan.qdb");
  SaveSystem::DeleteAciertos("/zan.qdb");  // already gone: nothing happens
  EXPECT_FALSE(fs::exists(h_.dataDir() / "zan.qdb"));
}

TEST_F(SaveSystemTest, EarlierEditionFilesAreRemovedOnceWhenCoinsWereCarried) {
  const std::vector<std::string> oldFiles = {"att.qdb", "col.qdb", "coll.qdb", "gplayers.qdb", "zan.qdb"};
  struct Case {
    const char* name;
    // In this table, files are removed only in the row that has coins above zero and no "old" key.
    // An empty optional leaves the key unset, which is not the same as storing 0.
    std::optional<int> packcoins, old;
    bool removes;
  } cases[] = {
      {"first start of this edition", 600, std::nullopt, true},
      {"already removed", 600, 1, false},
      {"old set to another value", 600, 2, false},
      {"no coins carried", 0, 0, false},
      {"coins key missing", std::nullopt, 0, false},
      {"negative coins", -1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The preferences outlive a round, so each case starts by clearing them; the files are cleared
    // at the end of the loop.
    engine::prefs::deleteAll();
    if (c.packcoins) engine::prefs::setInt("packcoins", *c.packcoins);
    if (c.old) engine::prefs::setInt("old", *c.old);
    // Four of the five files exist (a missing one is passed over), beside files
    // that must stay.
    for (std::size_t i = 1; i < oldFiles.size(); ++i) std::ofstream(h_.dataDir() / oldFiles[i]) << "x";
    sampleProfile().SavePlayer();
    // This name begins with that of a removed file, so deleting by prefix would take it too.
    std::ofstream(h_.dataDir() / "att.qdb.keep") << "x";

    PersistentManager hub;
    hub.DeleteOldData();
    // After a removal none may exist. Otherwise all do except att.qdb, which was never created in
    // this round.
    for (const auto& f : oldFiles) EXPECT_EQ(fs::exists(h_.dataDir() / f), !c.removes && f != "att.qdb") << f;
    EXPECT_TRUE(fs::exists(savePath()));
    EXPECT_TRUE(fs::exists(h_.dataDir() / "att.qdb.keep"));
    if (c.removes) {
      // The stored 1 is what marks the removal as done.
      EXPECT_EQ(engine::prefs::getInt("old"), 1);
      // The next start deletes nothing.
      for (const auto& f : oldFiles) std::ofstream(h_.dataDir() / f) << "x";
      // All five files are back, att.qdb included, and the coins are unchanged, so only the "old"
      // key can hold the removal back now.
      hub.DeleteOldData();
      for (const auto& f : oldFiles) EXPECT_TRUE(fs::exists(h_.dataDir() / f)) << f;
    } else {
      // When nothing is removed, "old" must be neither added nor changed.
      EXPECT_EQ(engine::prefs::hasKey("old"), c.old.has_value());
      if (c.old) {
        EXPECT_EQ(engine::prefs::getInt("old"), *c.old);
      }
    }
    // Removing a file that is not there returns false and does not throw, so no check is needed.
    for (const auto& f : oldFiles) fs::remove(h_.dataDir() / f);
  }
}

}  // namespace
