// Scores the board has not taken: kept on disk, sent when the connection is
// back (in the same run or the next), the name fixed only by the board's
// acknowledgement; a refused score is dropped and said; a score of 0 is never
// sent; a board that loads after a failure clears it; the board's state.
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "game/menu/PendingScores.h"
#include "services/cloud/EmbeddedBackend.h"
#include "tests/harness/Harness.h"
#include "tests/menu/LeaderboardFixture.h"

namespace {

using game::PendingScore;
using game::PendingScores;
using game::PlayerScore;

// A board on this machine behind a link that can be cut: writes then fail as
// a server that cannot be reached does, or are refused as a server's rules do.
class FlakyBackend : public cloud::Backend {
 public:
  // The inner backend holds the real entries. The two switches below affect writes and the
  // reported connection only, so reads and subscriptions are still answered while the link is
  // down.
  explicit FlakyBackend(const std::filesystem::path& file) : inner_(file, cloud::Json()) {}
  bool down = false;
  bool refuse = false;
  std::uint64_t subscribe(const cloud::QuerySpec& q, cloud::ValueSink sink) override {
    return inner_.subscribe(q, std::move(sink));
  }
  void unsubscribe(std::uint64_t id) override { inner_.unsubscribe(id); }
  void set(const std::vector<std::string>& path, cloud::Json value, cloud::WriteDone done) override {
    // The failure is reported before set() returns and the inner board is not touched. Being cut
    // off wins over refusing when both are set. The codes matter to the tests: after 0 the score
    // is kept for later, after 401 it is dropped.
    if (down) return done(cloud::DatabaseError{0, "Couldn't connect to server"});
    if (refuse) return done(cloud::DatabaseError{401, "Permission denied"});
    inner_.set(path, std::move(value), std::move(done));
  }
  void get(const std::vector<std::string>& path, cloud::ReadDone done) override {
    inner_.get(path, std::move(done));
  }
  bool connected() const override { return !down; }

 private:
  cloud::EmbeddedBackend inner_;
};

class Pending : public ::testing::Test {
 protected:
  // Members are built in this order, and the harness must come first because the lines below take
  // their file locations from it. The tests keep link to flip its switches while db writes through
  // the same object. file is a store of their own on the default path, so it shows what really
  // reached the disk.
  pqtest::Harness h;
  std::shared_ptr<FlakyBackend> link = std::make_shared<FlakyBackend>(h.dataDir() / "board.json");
  std::shared_ptr<cloud::Database> db = std::make_shared<cloud::Database>(link);
  PendingScores file{PendingScores::defaultFile()};
  engine::Text* aviso = nullptr;
  void SetUp() override {
    // The leaderboard keeps static state that outlives a panel, so it is reset before and after
    // each test to keep one from leaking into the next.
    pqtest::resetLeaderboardState();
    pqtest::writeEntries(*db, 25);  // 10..250
  }
  void TearDown() override { pqtest::resetLeaderboardState(); }
  std::unique_ptr<pqtest::LeaderboardPanel> open() {
    auto panel = std::make_unique<pqtest::LeaderboardPanel>(h.world(), db);
    aviso = &h.world().createObject("Aviso").addComponent<engine::Text>();
    // The label is attached before the first frames run, so a message written during start-up
    // already has somewhere to go.
    panel->playerScore->txtAviso = aviso;
    h.frames(2);
    return panel;
  }
  void send(pqtest::LeaderboardPanel& panel, int score, const std::string& typed) {
    // The score travels as label text, the same way the panel shows it, and EnviarPuntos takes it
    // from there. The two frames afterwards let the answer arrive.
    panel.txtScore->text = "SCORE: " + std::to_string(score);
    panel.field->setText(typed);
    panel.playerScore->EnviarPuntos();
    h.frames(2);
  }
};

TEST_F(Pending, AScoreSentWhileDownIsKeptAndGoesOutWhenTheLinkIsBack) {
  auto panel = open();
  link->down = true;
  // One frame is enough for the board to notice the cut link. The state must be Offline before the
  // score is sent.
  h.frames(1);
  EXPECT_EQ(PlayerScore::estado(), game::BoardState::Offline);
  send(*panel, 500, "Zed ");
  EXPECT_EQ(aviso->text, PlayerScore::kAvisoPendiente);
  EXPECT_EQ(PlayerScore::ultimoEnvio, PlayerScore::Envio::Pendiente);
  EXPECT_FALSE(game::DataManager::jugador.nomUsuario) << "not fixed before the board took it";
  EXPECT_EQ(file.load(), (std::vector<PendingScore>{{"", "Zed", 500}})) << "kept on disk, in normal form";
  EXPECT_NE(panel->rowName(0), "Zed");

  link->down = false;
  h.frames(3);  // the link is seen back, the kept score goes, the board answers
  EXPECT_EQ(PlayerScore::estado(), game::BoardState::Live);
  EXPECT_EQ(panel->rowName(0), "Zed");
  EXPECT_EQ(panel->rowScore(0), "500");
  EXPECT_TRUE(file.load().empty());
  EXPECT_FALSE(std::filesystem::exists(PendingScores::defaultFile()));
  // Only now, after the board has taken the score, is the full name stored: the typed name, an
  // underscore and the device identifier.
  EXPECT_EQ(game::DataManager::jugador.nomUsuario, "Zed_" + engine::device::uniqueIdentifier());
  EXPECT_EQ(aviso->text, PlayerScore::kAvisoEnviado);
}

TEST_F(Pending, AScoreKeptInAnEarlierRunGoesOutAtTheNextStartUnderItsName) {
  // Written before the panel exists, which is how a score left by an earlier run looks to it. 700
  // beats the highest existing entry, 250, so it must appear in the first row.
  ASSERT_TRUE(file.add({"", "Zed", 700}));
  auto panel = open();
  h.frames(2);
  EXPECT_EQ(panel->rowName(0), "Zed");
  EXPECT_TRUE(file.load().empty());
  EXPECT_EQ(game::DataManager::jugador.nomUsuario, "Zed_" + engine::device::uniqueIdentifier());
}

TEST_F(Pending, TheNameOfAKeptScoreIsTheChosenOne) {
  ASSERT_TRUE(file.add({"", "Zed", 700}));
  link->down = true;
  auto panel = open();
  EXPECT_TRUE(panel->txtNomUsuario->gameObject().activeSelf());
  EXPECT_EQ(panel->txtNomUsuario->text, "Zed");
  // Nothing is typed, so the name has to come from the kept entry. The link is still down, so 900
  // stays in the file in place of 700.
  send(*panel, 900, "");
  EXPECT_EQ(file.load(), (std::vector<PendingScore>{{"", "Zed", 900}})) << "the later score replaces it";
}

TEST_F(Pending, ARefusedScoreIsDroppedSaidAndFixesNoName) {
  auto panel = open();
  link->refuse = true;
  send(*panel, 500, "Zed");
  // A refusal would be repeated on each retry, so unlike a lost connection it must leave nothing
  // on disk.
  EXPECT_TRUE(file.load().empty());
  EXPECT_FALSE(game::DataManager::jugador.nomUsuario);
  EXPECT_NE(aviso->text.find("refused"), std::string::npos) << aviso->text;
}

TEST_F(Pending, AScoreOfZeroSendsNothingSaysWhyAndFixesNoName) {
  auto panel = open();
  send(*panel, 0, "Zed");
  EXPECT_EQ(aviso->text, PlayerScore::kAvisoCero);
  EXPECT_EQ(PlayerScore::ultimoEnvio, PlayerScore::Envio::Rechazado);
  EXPECT_FALSE(game::DataManager::jugador.nomUsuario);
  // The link is up here, so the empty file together with Rechazado shows that the zero was turned
  // away before it was queued.
  EXPECT_TRUE(file.load().empty());
  EXPECT_NE(panel->rowName(24), "Zed");
}

TEST_F(Pending, ABoardThatLoadsAfterAFailureClearsIt) {
  auto panel = open();
  const cloud::DatabaseError error{0, "Couldn't connect to server"};
  // The error is handed straight to the handler, so the subscription itself stays alive. The write
  // that follows reaches the board through it, and that new value is what clears the error.
  panel->playerScore->HandleValueChanged(&error, cloud::DataSnapshot());
  EXPECT_TRUE(PlayerScore::cargarError);
  EXPECT_EQ(PlayerScore::estado(), game::BoardState::Offline);
  db->rootReference().child("zan21/late").setRawJsonValueAsync(R"({"id":"x","username":"late","score":999})");
  h.frames(2);
  EXPECT_FALSE(PlayerScore::cargarError) << "the server came back";
  EXPECT_TRUE(PlayerScore::cargarRanking);
  EXPECT_EQ(PlayerScore::estado(), game::BoardState::Live);
}

TEST(PendingScoresFile, OneEntryPerServerAndNameBoundedAndCorruptFilesSetAside) {
  pqtest::Harness h;
  const auto path = h.dataDir() / "pending.json";
  PendingScores store(path);
  EXPECT_TRUE(store.load().empty());
  ASSERT_TRUE(store.add({"", "Zed", 1}));
  ASSERT_TRUE(store.add({"http://a", "Zed", 2}));
  ASSERT_TRUE(store.add({"", "Zed", 3}));
  EXPECT_EQ(store.load(), (std::vector<PendingScore>{{"http://a", "Zed", 2}, {"", "Zed", 3}}));
  // Removal compares the score too. The stored one is now 3, so asking for 1 removes nothing; an
  // answer about an old score cannot delete a newer one.
  store.remove({"", "Zed", 1});  // an older score: the newer one stays
  EXPECT_EQ(store.load().size(), 2u);
  for (int k = 0; k < 20; ++k) ASSERT_TRUE(store.add({"", "n" + std::to_string(k), k}));
  const auto kept = store.load();
  ASSERT_EQ(kept.size(), PendingScores::kMaxPending);
  EXPECT_EQ(kept.back().name, "n19") << "the oldest go first";
  // Three kinds of damage: text that is not JSON, an object whose writes is not a list, and a list
  // where an object belongs. Each round writes the file afresh, because loading the previous one
  // moved it away.
  for (const char* bad : {"not json", R"({"writes": 5})", "[]"}) {
    engine::writeFileAtomically(path, bad);
    EXPECT_TRUE(store.load().empty()) << bad;
    EXPECT_FALSE(std::filesystem::exists(path)) << "set aside: " << bad;
  }
}

}  // namespace
