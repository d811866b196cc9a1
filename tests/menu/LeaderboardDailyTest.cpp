// The daily boards in the game, over an embedded board: a day's result sent
// under the player's name lands on its date's board and nowhere else, bad
// dates, games and missing names send nothing, and the panel's switch shows
// today's board in the rows and gives the top 25 back untouched.
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "game/menu/LeaderboardDaily.h"
#include "tests/harness/Harness.h"
#include "tests/menu/LeaderboardFixture.h"

namespace {

using game::DailyBoard;
using game::DailySubmit;
using game::PlayerScore;

class DailyBoards : public ::testing::Test {
 protected:
  pqtest::Harness h;
  std::shared_ptr<cloud::Database> db = pqtest::emptyBoard(h.dataDir());
  std::filesystem::path pendingFile = h.dataDir() / "pending.json";

  void SetUp() override {
    pqtest::resetLeaderboardState();
    engine::clock::setTodaySource([] { return engine::clock::Date{2026, 12, 26}; });
  }
  void TearDown() override {
    engine::clock::setTodaySource({});
    pqtest::resetLeaderboardState();
  }

  // The panel with its switch, on the panel's own rows.
  struct Panel {
    std::unique_ptr<pqtest::LeaderboardPanel> rows;
    DailyBoard* daily = nullptr;
    engine::Text* title = nullptr;
    engine::Text* empty = nullptr;
    engine::GameObject* rowsNode = nullptr;
  };
  Panel open() {
    Panel p;
    p.rows = std::make_unique<pqtest::LeaderboardPanel>(h.world(), db);
    p.rows->playerScore->pendingFile = pendingFile;
    h.world().beginConstruction();
    auto& holder = h.world().createObject("Daily");
    p.daily = &holder.addComponent<DailyBoard>();
    p.daily->database = db;
    p.daily->scorer = p.rows->playerScore;
    p.title = &holder.addChild("Title").addComponent<engine::Text>();
    p.empty = &holder.addChild("Empty").addComponent<engine::Text>();
    p.daily->txtTitle = p.title;
    p.daily->txtEmpty = p.empty;
    p.rowsNode = &p.rows->playerScore->leaderUsuarios[0]->gameObject().parent()->parent()->addChild("Filas");
    p.daily->pRows = p.rowsNode;
    h.world().endConstruction();
    h.frames(2);
    return p;
  }
  std::string rowName(const Panel& p, int row) { return p.rows->rowName(row); }
};

TEST_F(DailyBoards, AResultGoesToItsDatesBoardUnderThePlayersNameAndTheSwitchShowsIt) {
  pqtest::writeEntries(*db, 25);  // the top 25: p0..p24, 10..250
  for (const auto& [name, score] : std::vector<std::pair<std::string, int>>{{"Bob", 40}, {"Cy", 95}}) {
    db->rootReference()
        .child("daily/2026-12-26/guess")
        .child(name)
        .setRawJsonValueAsync(cloud::Json{{"id", "other"}, {"username", name}, {"score", score}}.dump());
  }
  Panel p = open();
  ASSERT_EQ(rowName(p, 0), "p24");
  game::DataManager::jugador.nomUsuario = "Ann_device";

  EXPECT_EQ(game::submitDailyScore(h.world(), "2026-12-26", "guess", 120), DailySubmit::Sending);
  EXPECT_EQ(game::submitDailyScore(h.world(), "2026-12-25", "higherlower", 7), DailySubmit::Sending);
  h.frames(2);
  EXPECT_TRUE(game::PendingScores(pendingFile).load().empty()) << "taken: nothing left to send";

  p.daily->ShowDaily(0);
  h.frames(2);
  EXPECT_EQ(p.title->text, "DAY 360");
  EXPECT_EQ(rowName(p, 0), "Ann");
  EXPECT_EQ(p.rows->rowScore(0), "120");
  EXPECT_EQ(rowName(p, 1), "Cy");
  EXPECT_EQ(rowName(p, 2), "Bob");
  EXPECT_EQ(rowName(p, 3), "---");
  EXPECT_EQ(p.rows->rowScore(3), "");
  EXPECT_TRUE(p.rowsNode->activeSelf());
  // The top 25 is followed all the same, and what the game reads of it stays.
  pqtest::writeEntries(*db, 1, 900);  // p0 now 900: the best
  h.frames(2);
  EXPECT_EQ(rowName(p, 0), "Ann") << "the daily board keeps the rows";
  EXPECT_EQ(PlayerScore::nomUsuarios[0], "p0");
  EXPECT_EQ(PlayerScore::nomUsuarios[24], "p1");
  EXPECT_EQ(p.rows->dm->minPuntosRecord, 20);

  p.daily->ShowDaily(2);  // nobody has played today's quiz
  h.frames(2);
  EXPECT_FALSE(p.rowsNode->activeSelf());
  EXPECT_EQ(p.empty->text, DailyBoard::kNoResults);

  p.daily->ShowAllTime();
  EXPECT_EQ(p.title->text, "TOP 25");
  EXPECT_TRUE(p.rowsNode->activeSelf());
  EXPECT_EQ(rowName(p, 0), "p0");
  EXPECT_EQ(p.rows->rowScore(0), "900");
  EXPECT_EQ(rowName(p, 24), "p1");

  // Yesterday's result is on yesterday's board, and the top 25 has no Ann.
  cloud::Json yesterday;
  auto& reader = h.world().createObject("reader").addComponent<engine::Component>();
  auto read = db->getReference("daily/2026-12-25/higherlower/Ann")
                  .getValueAsync(reader, [&](const cloud::DatabaseError*, const cloud::DataSnapshot& s) {
                    yesterday = s.value();
                  });
  h.frames(1);
  EXPECT_EQ(yesterday["score"], 7);
  for (const auto& name : PlayerScore::nomUsuarios) EXPECT_NE(name, "Ann");
}

TEST_F(DailyBoards, BadDatesGamesAndScoresAndAMissingNameSendNothing) {
  Panel p = open();
  EXPECT_EQ(game::submitDailyScore(h.world(), "2026-12-26", "guess", 5), DailySubmit::NoName)
      << "no leaderboard name yet";
  game::DataManager::jugador.nomUsuario = "Ann_device";
  const struct {
    const char* date;
    const char* game;
    int score;
  } refused[] = {
      {"2026-02-30", "guess", 5}, {"26-12-2026", "guess", 5},   {"2026-12-26/x", "guess", 5},
      {"2026-12-26", "chess", 5}, {"2026-12-26", "guess/x", 5}, {"2026-12-26", "guess", -1},
  };
  for (const auto& r : refused) {
    EXPECT_EQ(game::submitDailyScore(h.world(), r.date, r.game, r.score), DailySubmit::Refused)
        << r.date << " " << r.game << " " << r.score;
  }
  h.frames(2);
  EXPECT_TRUE(game::PendingScores(pendingFile).load().empty());
  p.daily->ShowDaily(0);
  h.frames(2);
  EXPECT_EQ(p.empty->text, DailyBoard::kNoResults);
}

// A result kept while the board cannot take it stays on disk with its board,
// apart from a top-25 score under the same name.
TEST_F(DailyBoards, AKeptDailyResultKeepsItsBoardBesideATopScore) {
  const game::PendingScores file(pendingFile);
  ASSERT_TRUE(file.add({"", "Ann", 300, ""}));
  ASSERT_TRUE(file.add({"", "Ann", 7, game::dailyBoard("2026-12-26", "higherlower")}));
  ASSERT_TRUE(file.add({"", "Ann", 9, game::dailyBoard("2026-12-26", "higherlower")}));
  const auto kept = file.load();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].board, "");
  EXPECT_EQ(kept[1].score, 9) << "a later result on the same board replaces it";
  EXPECT_EQ(kept[1].board, "daily/2026-12-26/higherlower");
}

}  // namespace
