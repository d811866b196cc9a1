// The leaderboard component over an embedded board: the rows of a full and of a
// short board, a later snapshot refilling every row, invalid entries, and the
// sending rules for the name and the score.
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "game/data/SaveSystem.h"
#include "game/menu/User.h"
#include "tests/harness/Harness.h"
#include "tests/menu/LeaderboardFixture.h"

namespace {

using game::PlayerScore;

// Runs the leaderboard panel against a database kept in the harness's data directory, and checks
// the rows, the static flags of PlayerScore and the stored entries. A test fills the board, opens
// the panel and steps frames, because the database's answers arrive only as frames run. The load
// flags, the name list and DataManager::jugador are static and outlive a panel, so the shared
// state is reset before and after each test.
class LeaderboardRows : public ::testing::Test {
 protected:
  pqtest::Harness h;
  // Must stay declared after h: members initialise in declaration order, and this one asks h for
  // its data directory.
  std::shared_ptr<cloud::Database> db = pqtest::emptyBoard(h.dataDir());
  void SetUp() override { pqtest::resetLeaderboardState(); }
  void TearDown() override { pqtest::resetLeaderboardState(); }

  std::unique_ptr<pqtest::LeaderboardPanel> open() {
    auto panel = std::make_unique<pqtest::LeaderboardPanel>(h.world(), db);
    h.frames(2);  // start, then the first snapshot
    return panel;
  }
  cloud::Json stored(const std::string& name) {
    cloud::Json out;
    auto& holder = h.world().createObject("reader").addComponent<engine::Component>();
    auto read = db->getReference("zan21/" + name)
                    .getValueAsync(holder, [&](const cloud::DatabaseError*, const cloud::DataSnapshot& s) {
                      out = s.value();
                    });
    // The callback fills the local variable out by reference, so the answer has to arrive before
    // the return. A name without an entry leaves the result null.
    h.frames(1);
    return out;
  }
};

TEST_F(LeaderboardRows, ABoardOfThirtyFillsRowZeroWithTheBestAndRow24WithThe25th) {
  pqtest::writeEntries(*db, 30);  // scores 10..300
  auto panel = open();
  EXPECT_TRUE(PlayerScore::cargarRanking);
  EXPECT_FALSE(PlayerScore::cargarError);
  // Entry pK scores 10 * (K + 1), so row R shows p(29 - R): row 0 is p29 with 300, row 24 is p5
  // with 60.
  EXPECT_EQ(panel->rowName(0), "p29");
  EXPECT_EQ(panel->rowScore(0), "300");
  EXPECT_EQ(panel->rowName(24), "p5");
  EXPECT_EQ(panel->rowScore(24), "60");
  EXPECT_EQ(panel->dm->minPuntosRecord, 60);
  EXPECT_EQ(PlayerScore::nomUsuarios[0], "p29");
  EXPECT_EQ(PlayerScore::nomUsuarios[24], "p5");
}

TEST_F(LeaderboardRows, ABoardOf24IsAFailedLoadAndTheRowsKeepTheirTexts) {
  // One entry fewer than the 25 rows: the load fails as a whole, so not even the 24 good entries
  // are shown.
  pqtest::writeEntries(*db, 24);
  auto panel = open();
  EXPECT_TRUE(PlayerScore::cargarError);
  EXPECT_FALSE(PlayerScore::cargarRanking);
  for (int row = 0; row < 25; ++row) EXPECT_EQ(panel->rowName(row), "-") << row;
  EXPECT_EQ(panel->dm->minPuntosRecord, 0);
  EXPECT_FALSE(PlayerScore::nomUsuarios[0]);
}

TEST_F(LeaderboardRows, AnInvalidEntryMakesTheBoardShort) {
  // The embedded board refuses such writes, so the file is made by hand.
  cloud::Json node = cloud::Json::object();
  for (int k = 0; k < 25; ++k)
    node["p" + std::to_string(k)] = {{"id", "d"}, {"username", "p" + std::to_string(k)}, {"score", 100 + k}};
  // The value is 2^32, which would wrap to a plausible 0 if it were narrowed without a range
  // check. Without p3 only 24 valid entries remain.
  node["p3"]["score"] = 4294967296LL;  // beyond 32 bits: not an entry
  // A 26th node whose username is a number; if it were counted, the board would reach 25 again and
  // load.
  node["zz"] = {{"id", "d"}, {"username", 5}, {"score", 1}};
  engine::writeFileAtomically(h.dataDir() / "bad.json", cloud::Json{{"zan21", node}}.dump());
  db = cloud::Database::embedded(h.dataDir() / "bad.json");
  auto panel = open();
  EXPECT_TRUE(PlayerScore::cargarError);
  EXPECT_EQ(panel->rowName(0), "-");
}

TEST_F(LeaderboardRows, ALaterSnapshotRefillsEveryRowFromRow24Up) {
  pqtest::writeEntries(*db, 25);  // 10..250
  auto panel = open();
  ASSERT_EQ(panel->rowName(0), "p24");
  // Another player's new top score.
  db->rootReference().child("zan21/zed").setRawJsonValueAsync(game::toJson(game::User("zed", 999, "x")));
  h.frames(1);
  EXPECT_EQ(panel->rowName(0), "zed");
  EXPECT_EQ(panel->rowScore(0), "999");
  for (int row = 1; row < 25; ++row) {
    // With 26 entries p0 and its 10 points drop off: row 1 is p24 and row 24 is p1, whose 20
    // becomes the new minimum.
    EXPECT_EQ(panel->rowName(row), "p" + std::to_string(25 - row)) << row;
  }
  EXPECT_EQ(panel->rowScore(24), "20");
  EXPECT_EQ(panel->dm->minPuntosRecord, 20);
}

TEST_F(LeaderboardRows, SendingUsesTheStoredNameOrTheTypedOneAndSavesItOnceTaken) {
  const std::string device = engine::device::uniqueIdentifier();
  struct Case {
    const char* label;
    std::optional<std::string> stored;
    const char* typed;
    const char* sentAs;
  };
  // The stored form is name_device, cut at the first underscore. A stored name wins over the typed
  // one; a missing or empty one lets the typed name through.
  const Case cases[] = {
      {"stored name and device", "ann_" + device, "ignored", "ann"},
      {"stored name with an old device", std::string("bob_OLDDEVICE"), "", "bob"},
      {"first underscore ends the name", std::string("cy_x_y"), "", "cy"},
      {"no stored name", std::nullopt, "Dana", "Dana"},
      {"empty stored name", std::string(""), "Eve", "Eve"},
  };
  pqtest::writeEntries(*db, 25);
  int score = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ++score;  // each case's entry becomes the new best
    pqtest::resetLeaderboardState();
    // Set after the reset and before open(), so the panel starts with this case's name.
    game::DataManager::jugador.nomUsuario = c.stored;
    auto panel = open();
    panel->txtScore->text = "SCORE: " + std::to_string(score);
    panel->field->setText(c.typed);
    panel->playerScore->EnviarPuntos();
    h.frames(1);  // the board's answer: taken
    // The suffix is rebuilt with the current device: bob_OLDDEVICE becomes bob_ plus this device's
    // identifier.
    EXPECT_EQ(game::DataManager::jugador.nomUsuario, std::string(c.sentAs) + "_" + device);
    const auto saved = game::SaveSystem::LoadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->nomUsuario, std::string(c.sentAs) + "_" + device) << "saved once the board took it";
    EXPECT_EQ(stored(c.sentAs), cloud::Json::parse(game::toJson(game::User(c.sentAs, score, device))));
    EXPECT_EQ(panel->rowName(0), c.sentAs) << "the new best is shown";
    // Removes this case's panel and data manager, with a frame for it to take effect, so the next
    // case does not share the world with them.
    panel->playerScore->gameObject().destroy();
    panel->dm->gameObject().destroy();
    h.frames(1);
  }
}

TEST_F(LeaderboardRows, NothingIsSentWithoutAScoreOrWithAnUnusableName) {
  pqtest::writeEntries(*db, 25);
  auto panel = open();
  // No digits, a number beyond 32 bits, and no label at all: none of them yields a score to send.
  for (const char* label : {"SCORE: ", "SCORE: 99999999999", ""}) {
    panel->txtScore->text = label;
    panel->field->setText("Ann");
    panel->playerScore->EnviarPuntos();
    EXPECT_FALSE(game::DataManager::jugador.nomUsuario) << label;
  }
  panel->txtScore->text = "SCORE: 5";
  // A slash would split the database path, and an underscore would be taken for the separator
  // before the device, cutting a_b down to a.
  for (const char* name : {"", "a/b", "a_b", "   "}) {
    panel->field->setText(name);
    panel->playerScore->EnviarPuntos();
    EXPECT_FALSE(game::DataManager::jugador.nomUsuario) << name;
  }
  EXPECT_TRUE(stored("Ann").is_null());
}

TEST_F(LeaderboardRows, AnEntryIsWrittenExactlyAndReplacedWhole) {
  EXPECT_EQ(game::toJson(game::User("Ann \"A\"", 42, "dev-1")),
            R"({"id":"dev-1","username":"Ann \"A\"","score":42})");
  pqtest::writeEntries(*db, 25);
  auto panel = open();
  panel->playerScore->WriteNewUser("Ann", 500);
  panel->playerScore->WriteNewUser("Ann", 3);  // a lower score still replaces it
  EXPECT_EQ(stored("Ann")["score"], 3);
}

TEST_F(LeaderboardRows, ALoadErrorSetsTheErrorFlagOnly) {
  pqtest::writeEntries(*db, 25);
  auto panel = open();
  ASSERT_TRUE(PlayerScore::cargarRanking);
  const cloud::DatabaseError error{0, "no answer"};
  panel->playerScore->HandleValueChanged(&error, cloud::DataSnapshot());
  EXPECT_TRUE(PlayerScore::cargarError);
  EXPECT_EQ(panel->rowName(0), "p24") << "rows keep their texts";
  PlayerScore::nuevosDatos = true;
  // Cleared by hand so that the second error could be seen setting it; nuevosDatos is what makes
  // the handler return early.
  PlayerScore::cargarError = false;
  panel->playerScore->HandleValueChanged(&error, cloud::DataSnapshot());
  EXPECT_FALSE(PlayerScore::cargarError) << "ignored while a score is being sent";
}

}  // namespace
