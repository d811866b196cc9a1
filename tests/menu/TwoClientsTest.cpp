// Two games (two worlds, two installs' clients) on one leaderboard server: a
// score sent from one shows in the other's rows within a second.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <thread>

#include "engine/platform/Clock.h"
#include "game/daily/DailyDate.h"
#include "game/menu/LeaderboardDaily.h"
#include "tests/cloud/CloudTestSupport.h"
#include "tests/harness/Harness.h"
#include "tests/menu/LeaderboardFixture.h"
#include "tests/server/Harness.h"

namespace {

using namespace std::chrono_literals;

// Steps both worlds in turn on this one thread until the condition holds. The condition is tested
// first on each pass, so one that is already true returns without a frame, and a result that comes
// with the last frame before the deadline still counts. False means the wall-clock time ran out;
// the callers assert on it.
bool runBoth(engine::World& a, engine::World& b, const std::function<bool()>& done,
             std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // A pass advances each world by a sixtieth of a second but sleeps just 2 ms, so game time can
    // run ahead of the wall clock that the timeout is measured on. The sleep leaves the server
    // time to answer.
    a.frame(1.0f / 60);
    b.frame(1.0f / 60);
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// The secret is what tells the installs apart: clients given different secrets write to the server
// as different owners.
cloud::RemoteOptions client(const std::string& url, const std::string& secret) {
  cloud::RemoteOptions o;
  o.url = url;
  o.secret = secret;
  return o;
}

TEST(TwoClients, AScoreSentByOneShowsInTheOthersRowsWithinASecond) {
  pqtest::resetLeaderboardState();
  pqtest::server::TempDir dir;
  // The 25 writes below come in one burst from one address with one token, and each must be
  // answered 200, so both write rates are passed as 0.
  pqtest::server::TestServer server(dir, {"--writes-per-second-per-address", "0", "--writes-per-second-per-token",
                                          "0"});
  // Fills the board's 25 places with scores 10 to 250: p0 has the lowest, p24 the highest.
  for (int k = 0; k < 25; ++k) {
    const std::string name = "p" + std::to_string(k);
    ASSERT_EQ(pqtest::server::send("PUT", server.url("/zan21/" + name + ".json?auth=house-token-0123456789"),
                                   R"({"id":"house","username":")" + name + R"(","score":)" +
                                       std::to_string(10 * (k + 1)) + "}")
                  .status,
              200);
  }
  pqtest::Harness h;  // world A, with the data directory both share here
  engine::World worldB;
  pqtest::LeaderboardPanel a(h.world(), cloud::Database::remote(client(server.url(""), "install-a-secret-0123")));
  pqtest::LeaderboardPanel b(worldB, cloud::Database::remote(client(server.url(""), "install-b-secret-0123")));
  // Waits for the first load on both sides, so the time measured later holds the new score's
  // journey and not the start-up.
  ASSERT_TRUE(runBoth(
      h.world(), worldB, [&] { return b.rowName(0) == "p24" && a.rowName(0) == "p24"; }, 5s));

  // The score goes in as the label's text and the name through the input field, as on the screen;
  // the other world's row must then read 4,000.
  a.txtScore->text = "SCORE: 4000";
  a.field->setText("Alpha");
  a.playerScore->EnviarPuntos();
  const auto sent = std::chrono::steady_clock::now();
  ASSERT_TRUE(runBoth(
      h.world(), worldB, [&] { return b.rowName(0) == "Alpha"; }, 1s));
  const auto took = std::chrono::steady_clock::now() - sent;
  EXPECT_LT(took, 1s);
  RecordProperty("milliseconds",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  EXPECT_EQ(b.rowScore(0), "4,000");
  EXPECT_EQ(b.rowName(1), "p24");
  // Alpha's 4000 pushes p0 and its 10 off the full board, so the lowest score left on it is p1's
  // 20.
  EXPECT_EQ(b.dm->minPuntosRecord, 20);
  pqtest::resetLeaderboardState();
}

// A day's result sent by one install, through the real server's built-in
// rules, shows on the other's daily board for that game; the top 25 is
// left as it was.
TEST(TwoClients, ADailyResultSentByOneShowsOnTheOthersBoardOfToday) {
  pqtest::resetLeaderboardState();
  pqtest::server::TempDir dir;
  pqtest::server::TestServer server(dir, {"--writes-per-second-per-address", "0", "--writes-per-second-per-token",
                                          "0"});
  pqtest::Harness h;
  engine::World worldB;
  pqtest::LeaderboardPanel a(h.world(), cloud::Database::remote(client(server.url(""), "install-a-secret-0123")));
  auto databaseB = cloud::Database::remote(client(server.url(""), "install-b-secret-0123"));
  pqtest::LeaderboardPanel b(worldB, databaseB);
  // The board gets its database and scorer before construction ends. It shares both with panel b,
  // so a daily list appears in that panel's rows.
  worldB.beginConstruction();
  auto& daily = worldB.createObject("Daily").addComponent<game::DailyBoard>();
  daily.database = databaseB;
  daily.scorer = b.playerScore;
  worldB.endConstruction();
  ASSERT_TRUE(runBoth(
      h.world(), worldB, [&] { return game::PlayerScore::conectado; }, 5s));
  // The test clock's day is long past: today is the server's UTC date here.
  const std::chrono::year_month_day utc{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  // The calendar's month and day convert to unsigned but not straight to int, hence the double
  // casts.
  const engine::clock::Date date{static_cast<int>(utc.year()),
                                 static_cast<int>(static_cast<unsigned>(utc.month())),
                                 static_cast<int>(static_cast<unsigned>(utc.day()))};
  // The date is captured by value and fixed, so the board, the submission and the query below name
  // the same day. The source is cleared at the end, or later tests would inherit it.
  engine::clock::setTodaySource([date] { return date; });
  daily.ShowDaily(1);

  game::DataManager::jugador.nomUsuario = "Alpha_device";
  const std::string today = game::daily::formatDate(date);
  // Sending says just that the request is on its way; its arrival is proved by B's rows.
  EXPECT_EQ(game::submitDailyScore(h.world(), today, "higherlower", 12), game::DailySubmit::Sending);
  ASSERT_TRUE(runBoth(
      h.world(), worldB, [&] { return b.rowName(0) == "Alpha"; }, 5s))
      << ::testing::PrintToString(h.log().texts());
  EXPECT_EQ(b.rowScore(0), "12");
  EXPECT_EQ(b.rowName(1), "---");
  const auto board =
      pqtest::server::get(server.url("/daily/" + today + "/higherlower.json?orderBy=%22score%22&limitToLast=25"));
  EXPECT_NE(board.body.find("\"Alpha\""), std::string::npos) << board.body;
  // Asked of the server itself, not of a panel: an empty object means that the daily result added
  // nothing to the top 25.
  EXPECT_EQ(pqtest::server::get(server.url("/zan21.json?orderBy=%22score%22&limitToLast=25")).body, "{}");
  engine::clock::setTodaySource({});
  pqtest::resetLeaderboardState();
}

}  // namespace

namespace {

// The built-in rules, with single entries readable when `readEntries` is set.
std::string rules(bool readEntries) {
  // The optional read piece sits between the path and the write rule of one object, so the text is
  // valid JSON with or without it.
  return std::string(R"({"rules": [
    {"path": "zan21", "read": {"orderBy": ["score"], "maxLimit": 100}},
    {"path": "zan21/$name", )") +
         (readEntries ? R"("read": "all", )" : "") +
         R"("write": {"owner": true, "value": {"type": "object", "fields": {
      "id": {"type": "string", "minLength": 1, "maxLength": 128},
      "username": {"type": "string", "equals": "$name"},
      "score": {"type": "integer", "min": 0, "max": 2147483647}}}}}]})";
}

TEST(OwnerCheck, ANameOwnedByAnotherInstallIsRefusedWhereTheServerLetsEntriesBeRead) {
  for (const bool readable : {true, false}) {
    SCOPED_TRACE(readable ? "entries readable" : "built-in rules");
    pqtest::resetLeaderboardState();
    pqtest::server::TempDir dir;
    pqtest::server::writeFile(dir.file("rules.json"), rules(readable));
    pqtest::server::TestServer server(dir, {"--rules", dir.file("rules.json"), "--writes-per-second-per-address",
                                            "0", "--writes-per-second-per-token", "0"});
    for (int k = 0; k < 25; ++k) {
      const std::string name = "p" + std::to_string(k);
      pqtest::server::send("PUT", server.url("/zan21/" + name + ".json?auth=house-token-0123456789"),
                           R"({"id":"house","username":")" + name + R"(","score":)" + std::to_string(100 + k) +
                               "}");
    }
    // With a score of 1 against 100 and more, Ghost stays outside the top 25, so the loaded rows
    // can't reveal that the name is taken.
    pqtest::server::send("PUT", server.url("/zan21/Ghost.json?auth=ghost-token-0123456789"),
                         R"({"id":"ghost-device","username":"Ghost","score":1})");
    pqtest::Harness h;
    pqtest::LeaderboardPanel panel(h.world(),
                                   cloud::Database::remote(client(server.url(""), "this-install-0123456")));
    ASSERT_TRUE(pqtest::runUntil(h.world(), [&] { return game::PlayerScore::cargarRanking; }));
    panel.field->setText("Ghost");
    panel.record->ComprobarNombres();
    ASSERT_TRUE(pqtest::runUntil(h.world(), [&] { return !panel.record->checking(); }));
    EXPECT_EQ(panel.btnRecord->interactable, !readable);
    EXPECT_EQ(panel.record->uRepetido, readable);
    if (!readable) {
      // Let through, but the server keeps the entry for its owner.
      panel.txtScore->text = "SCORE: 9999";
      panel.btnRecord->click();
      // Waiting for the 401 matters: the score read before the refusal would still be 1 and prove
      // nothing.
      ASSERT_TRUE(
          pqtest::runUntil(h.world(), [&] { return server.accessLog().find(" 401 ") != std::string::npos; }));
      // Ghost is the 26th entry, so the limit has to be above 25 to bring it back; the rules allow
      // up to 100.
      const auto top = cloud::Json::parse(
          pqtest::server::get(server.url("/zan21.json?orderBy=%22score%22&limitToLast=100")).body);
      EXPECT_EQ(top["Ghost"]["score"], 1);
    }
  }
  pqtest::resetLeaderboardState();
}

}  // namespace
