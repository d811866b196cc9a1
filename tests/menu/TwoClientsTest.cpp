// Two games (two worlds, two installs' clients) on one leaderboard server: a
// score sent from one shows in the other's rows within a second.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <thread>

#include "tests/harness/Harness.h"
#include "tests/menu/LeaderboardFixture.h"
#include "tests/server/Harness.h"

namespace {

using namespace std::chrono_literals;

bool runBoth(engine::World& a, engine::World& b, const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    a.frame(1.0f / 60);
    b.frame(1.0f / 60);
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

cloud::RemoteOptions client(const std::string& url, const std::string& secret) {
  cloud::RemoteOptions o;
  o.url = url;
  o.secret = secret;
  return o;
}

TEST(TwoClients, AScoreSentByOneShowsInTheOthersRowsWithinASecond) {
  pqtest::resetLeaderboardState();
  pq::test::TempDir dir;
  pq::test::TestServer server(dir, {"--writes-per-second-per-address", "0", "--writes-per-second-per-token", "0"});
  for (int k = 0; k < 25; ++k) {
    const std::string name = "p" + std::to_string(k);
    ASSERT_EQ(pq::test::send("PUT", server.url("/zan21/" + name + ".json?auth=house-token-0123456789"),
                             R"({"id":"house","username":")" + name + R"(","score":)" + std::to_string(10 * (k + 1)) + "}")
                  .status,
              200);
  }
  pqtest::Harness h;  // world A, with the data directory both share here
  engine::World worldB;
  pqtest::LeaderboardPanel a(h.world(), cloud::Database::remote(client(server.url(""), "install-a-secret-0123")));
  pqtest::LeaderboardPanel b(worldB, cloud::Database::remote(client(server.url(""), "install-b-secret-0123")));
  ASSERT_TRUE(runBoth(h.world(), worldB, [&] { return b.rowName(0) == "p24" && a.rowName(0) == "p24"; }, 5s));

  a.txtScore->text = "SCORE: 4000";
  a.field->setText("Alpha");
  a.playerScore->EnviarPuntos();
  const auto sent = std::chrono::steady_clock::now();
  ASSERT_TRUE(runBoth(h.world(), worldB, [&] { return b.rowName(0) == "Alpha"; }, 1s));
  EXPECT_LT(std::chrono::steady_clock::now() - sent, 1s);
  EXPECT_EQ(b.rowScore(0), "4000");
  EXPECT_EQ(b.rowName(1), "p24");
  EXPECT_EQ(b.dm->minPuntosRecord, 20);
  pqtest::resetLeaderboardState();
}

}  // namespace
