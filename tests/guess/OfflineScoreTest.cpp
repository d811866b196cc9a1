// End to end in the real executable: a guess game played by a script against
// the real leaderboard server, which goes down once the game is lost (the
// offer made) and comes back after the new best was sent. The score is kept on disk while the
// server is away, the player is told, and it reaches the server once it is
// back; the game exits at the end of its script.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/cloud/HostileServer.h"
#include "tests/server/Harness.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using pqtest::server::Child;
using pqtest::server::readFile;

class Server {
 public:
  explicit Server(const pqtest::server::TempDir& dir) : dir_(dir) { start(); }
  void start() {
    const std::string portFile = dir_.file("port");
    fs::remove(portFile);
    child_.reset();
    child_.emplace(std::vector<std::string>{pqtest::server::serverBinary(), "--listen",
                                            "127.0.0.1:" + std::to_string(port_), "--port-file", portFile,
                                            "--store", "sqlite:" + dir_.file("board.db"), "--init",
                                            std::string(PQ_ASSETS_DIR) + "/leaderboard/house.json", "--access-log",
                                            dir_.file("access.log")},
                   false, dir_.file("server.log"));
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!fs::exists(portFile)) {
      if (child_->wait(0ms)) throw std::runtime_error("server exited: " + readFile(dir_.file("server.log")));
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("server did not start");
      std::this_thread::sleep_for(5ms);
    }
    port_ = std::stoi(readFile(portFile));
  }
  void stop() {
    child_->signal(SIGTERM);
    ASSERT_TRUE(child_->wait(15s));
  }
  std::string url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  const pqtest::server::TempDir& dir_;
  int port_ = 0;
  std::optional<Child> child_;
};

bool waitFor(const std::function<bool()>& done, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

TEST(OfflineScore, AScoreSentWhileTheServerIsDownIsKeptAndArrivesWhenItIsBack) {
  pqtest::server::TempDir dir;
  Server server(dir);
  const std::string data = dir.file("game");
  fs::create_directories(data);
  Child game({PQ_GAME_BINARY, "--headless", "--mute", "--scene", "1", "--seed", "5", "--data-dir", data,
              "--assets", PQ_ASSETS_DIR, "--leaderboard-url", server.url(), "--script", PQ_OFFLINE_SCRIPT},
             true, dir.file("game.err"));
  // The game is lost with the board shown (the offer made): the server goes away.
  const fs::path log = fs::path(data) / "pitchquiz.log";
  ASSERT_TRUE(waitFor(
      [&] {
        return fs::exists(log) && readFile(log.string()).find("guess game: wrong answer") != std::string::npos;
      },
      30s))
      << readFile(dir.file("game.err"));
  server.stop();
  // The score is kept on disk: the server comes back.
  const fs::path pending = fs::path(data) / "leaderboard-pending.json";
  ASSERT_TRUE(waitFor([&] { return fs::exists(pending); }, 30s))
      << readFile(dir.file("game.err")) << readFile(dir.file("server.log"));
  EXPECT_NE(readFile(pending.string()).find("Offline Olly"), std::string::npos);
  server.start();

  const auto status = game.wait(60s);
  ASSERT_TRUE(status) << "the game did not end";
  EXPECT_EQ(*status, 0) << game.readAll(1s) << readFile(dir.file("game.err"));
  const auto top =
      nlohmann::json::parse(pqtest::server::get(server.url("/zan21.json?orderBy=%22score%22&limitToLast=25")).body,
                            nullptr, false);
  ASSERT_TRUE(top.is_object());
  ASSERT_TRUE(top.contains("Offline Olly")) << top.dump();
  EXPECT_EQ(top["Offline Olly"]["score"], 20);
  EXPECT_FALSE(fs::exists(pending)) << "nothing left to send";
}

TEST(HostileServer, TheGameEndsPromptlyWhateverTheServerStreams) {
  // An endless stream of new entries, and one of updates on a single key.
  const std::vector<std::function<std::string(long)>> streams = {
      [](long n) {
        const std::string name = "n" + std::to_string(n);
        return pqtest::sseEvent("put", R"({"path":"/)" + name + R"(","data":{"id":"x","username":")" + name +
                                           R"(","score":)" + std::to_string(n) + "}}");
      },
      [](long n) { return pqtest::sseEvent("put", R"({"path":"/a/score","data":)" + std::to_string(n) + "}"); },
  };
  for (const auto& stream : streams) {
    pqtest::server::TempDir dir;
    pqtest::HostileServer server(stream);
    Child game({PQ_GAME_BINARY, "--headless", "--mute", "--data-dir", dir.path(), "--assets", PQ_ASSETS_DIR,
                "--leaderboard-url", server.url(), "--script", PQ_HOSTILE_SCRIPT},
               true, dir.file("game.err"));
    const auto status = game.wait(30s);
    ASSERT_TRUE(status) << "still running after its script";
    EXPECT_EQ(*status, 0) << readFile(dir.file("game.err"));
    EXPECT_GT(server.sent(), 0);
  }
}

}  // namespace
