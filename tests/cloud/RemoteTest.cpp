// The remote backend against the real leaderboard server on loopback: the
// top-25 window in query order, writes with the install's secret, a refused
// write, a server that is down or silent at start, a stream mended after the
// server restarts, and two clients following one board.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "services/cloud/Database.h"
#include "tests/cloud/CloudTestSupport.h"
#include "tests/harness/Harness.h"
#include "tests/server/Harness.h"

namespace {

using cloud::Json;
using namespace std::chrono_literals;
using pqtest::entry;

// Runs the real server binary as a child process and talks to it in two ways: through
// cloud::Database, the client under test, and through plain HTTP requests that seed the board and
// check what was stored. Server keeps its database, logs and port file in the test's temporary
// directory, so a stop and start continues with the same board. Client results reach a Probe
// component in a World, so tests must run frames, through waitFor or runUntil, before they look at
// its deliveries. The seed token and the client secret differ, which makes entries belong to
// different writers.
constexpr const char* kSeedToken = "seed-token-0123456789";
constexpr const char* kClientSecret = "client-secret-0123456789abcdef";

// A loopback socket bound to a free port; listening (but never accepting) when asked.
class Socket {
 public:
  // Binding to port 0 lets the kernel choose a free port, and getsockname then reads back which
  // one it was.
  explicit Socket(bool listen) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (listen) ::listen(fd_, 16);
  }
  ~Socket() { close(); }
  // Can be called early and again by the destructor: the descriptor becomes -1, so the second call
  // does nothing. The port number stays readable after closing, which lets a server be started on
  // the port just released.
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// The server; port 0 picks a free one at the first start, and a restart comes
// back on the same port, where clients look for it.
class Server {
 public:
  explicit Server(const pqtest::server::TempDir& dir, int port = 0) : dir_(dir), port_(port) { start(); }
  // Starts the process and returns once its port file exists. The old file is removed first, since
  // one left by an earlier run would end the wait before the new process is ready. The port read
  // back is kept in port_, so the next start asks for the same one.
  void start() {
    const std::string portFile = dir_.file("port");
    std::filesystem::remove(portFile);
    child_.reset();
    // Tests here send up to 30 writes in a row from one address with one token, so both write
    // limits are passed as 0.
    child_.emplace(std::vector<std::string>{pqtest::server::serverBinary(), "--listen",
                                            "127.0.0.1:" + std::to_string(port_), "--port-file", portFile,
                                            "--store", "sqlite:" + dir_.file("board.db"), "--access-log",
                                            dir_.file("access.log"), "--writes-per-second-per-address", "0",
                                            "--writes-per-second-per-token", "0"},
                   false, dir_.file("server.log"));
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!std::filesystem::exists(portFile)) {
      // A zero wait only polls: a server that has already exited fails at once with its log,
      // instead of using up the 20 seconds.
      if (child_->wait(0ms))
        throw std::runtime_error("server exited: " + pqtest::server::readFile(dir_.file("server.log")));
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("server did not start");
      std::this_thread::sleep_for(5ms);
    }
    port_ = std::stoi(pqtest::server::readFile(portFile));
  }
  // Waits for the process to exit, so its port and database file are released before a following
  // start needs them.
  void stop() {
    child_->signal(SIGTERM);
    ASSERT_TRUE(child_->wait(15s));
  }
  std::string url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Writes one entry over plain HTTP, bypassing the client. The token used becomes the entry's
  // owner, so a client with another secret cannot replace it later.
  void put(const std::string& name, int score, const std::string& token = kSeedToken) {
    const auto reply =
        pqtest::server::send("PUT", url("/zan21/" + name + ".json?auth=" + token), entry(name, score));
    ASSERT_EQ(reply.status, 200) << reply.body;
  }
  std::string accessLog() const { return pqtest::server::readFile(dir_.file("access.log")); }
  // Asks the server directly for the n highest scores. A test can thus tell what was stored from
  // what the client merely shows.
  Json top(int n) const {
    return Json::parse(
        pqtest::server::get(url("/zan21.json?orderBy=%22score%22&limitToLast=" + std::to_string(n))).body);
  }

 private:
  // Held by reference, so the directory must outlive the server. The fixture's dir does, because
  // each Server is a local of a test body.
  const pqtest::server::TempDir& dir_;
  int port_;
  std::optional<pqtest::server::Child> child_;
};

// Short backoffs, 50 to 400 ms, let several reconnection attempts fit into one test's waiting
// time.
cloud::RemoteOptions optionsFor(const std::string& url) {
  cloud::RemoteOptions o;
  o.url = url;
  o.secret = kClientSecret;
  o.minBackoff = 50ms;
  o.maxBackoff = 400ms;
  return o;
}

class Remote : public ::testing::Test {
 protected:
  pqtest::server::TempDir dir;
  pqtest::Harness h;
  // Declared after h because its initializer creates the object in h's world; members are
  // initialized in declaration order.
  pqtest::Probe& probe = h.world().createObject("probe").addComponent<pqtest::Probe>();

  static cloud::Query top25(const cloud::Database& db) {
    return db.getReference("zan21").orderByChild("score").limitToLast(25);
  }
  // Runs frames of the fixture's world until the condition holds or the time is up, and returns
  // whether it held.
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s) {
    return pqtest::runUntil(h.world(), done, timeout);
  }
};

TEST_F(Remote, TheWindowComesInQueryOrderAndAWriteShowsInIt) {
  Server server(dir);
  // 30 entries written in an order unlike their scores.
  for (int i = 0; i < 30; ++i) server.put("p" + std::to_string(i), (i * 7) % 30 * 10);
  auto db = cloud::Database::remote(optionsFor(server.url()));
  probe.follow(top25(*db));
  ASSERT_TRUE(waitFor([&] { return !probe.deliveries.empty(); }));
  const auto& first = probe.deliveries[0];
  ASSERT_FALSE(first.error) << first.message;
  ASSERT_EQ(first.snapshot.childrenCount(), 25u);
  for (std::size_t i = 0; i < 25; ++i) {
    // The 30 scores are 0 to 290 in steps of 10. The top 25 start at 50, so row 0 is 50 and row 24
    // is 290, lowest first.
    EXPECT_EQ(first.snapshot.children()[i].value()["score"], (i + 5) * 10) << "row " << i;
  }

  // 1000 beats the highest seeded score of 290, so ann must become the last row of the window.
  db->getReference("zan21/ann").setRawJsonValueAsync(R"({"id":"dev","username":"ann","score":1000})");
  ASSERT_TRUE(waitFor([&] { return probe.deliveries.size() >= 2; }));
  EXPECT_EQ(probe.deliveries.back().keys().back(), "ann");
  EXPECT_EQ(server.top(1)["ann"]["score"], 1000);
  // The entry belongs to this install's secret now: another token may not replace it.
  EXPECT_EQ(pqtest::server::send("PUT", server.url("/zan21/ann.json?auth=thief-token-0123456789"), entry("ann", 1))
                .status,
            401);
}

TEST_F(Remote, AWriteTheServerRefusesChangesNothingAndIsLoggedWithoutTheSecret) {
  Server server(dir);
  // bob is created under another token, so the client's secret does not own the entry and its
  // write gets a 401.
  server.put("bob", 50, "other-install-token-0123");
  auto db = cloud::Database::remote(optionsFor(server.url()));
  db->getReference("zan21/bob").setRawJsonValueAsync(R"({"id":"dev","username":"bob","score":900})");
  // The refusal is logged on the client's worker: wait for the server's answer,
  // then stop the client (which joins its worker) before reading the log.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (server.accessLog().find(" 401 ") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  // The access log shows that the server answered, not that the client has handled the answer;
  // this pause gives its worker time to do so.
  std::this_thread::sleep_for(200ms);
  db.reset();
  ASSERT_FALSE(h.log().lines().empty()) << server.accessLog();
  const std::string line = h.log().lines().back().text;
  EXPECT_NE(line.find("zan21/bob"), std::string::npos) << line;
  EXPECT_NE(line.find("Permission denied"), std::string::npos) << line;
  // Checks each captured line, not just the refusal, since the secret could also appear in a
  // message about the stream.
  for (const auto& l : h.log().lines()) EXPECT_EQ(l.text.find(kClientSecret), std::string::npos) << l.text;
  EXPECT_EQ(server.top(25)["bob"]["score"], 50);
}

TEST_F(Remote, AServerDownAtStartIsALoadErrorAndTheStreamComesWhenItIsUp) {
  Socket taken(false);  // bound, not listening: connections are refused, and no other test gets the port
  auto db = cloud::Database::remote(optionsFor("http://127.0.0.1:" + std::to_string(taken.port())));
  probe.follow(top25(*db));
  ASSERT_TRUE(waitFor([&] { return !probe.deliveries.empty(); }));
  EXPECT_TRUE(probe.deliveries[0].error) << probe.deliveries[0].message;
  std::this_thread::sleep_for(300ms);  // a few retries
  h.frames(2);
  EXPECT_EQ(probe.deliveries.size(), 1u) << "one error, not one per retry";

  // Releases the port so that the server can bind to it; the client has been retrying this same
  // address all along.
  taken.close();
  Server server(dir, taken.port());
  server.put("ann", 10);
  // The client may connect before ann is written and deliver an empty window first. The wait is
  // therefore for the content of the latest delivery, not for a count.
  ASSERT_TRUE(waitFor([&] { return probe.deliveries.back().keys() == std::vector<std::string>{"ann"}; }));
  for (std::size_t k = 1; k < probe.deliveries.size(); ++k) EXPECT_FALSE(probe.deliveries[k].error) << k;
}

TEST_F(Remote, NoAnswerWithinTheLoadTimeoutIsALoadError) {
  Socket silent(true);  // accepts connections in the kernel, never answers
  auto options = optionsFor("http://127.0.0.1:" + std::to_string(silent.port()));
  // Cut to 200 ms so the error arrives well inside the 3 second wait below. The single frame
  // before that wait shows that the error is not reported at once.
  options.loadTimeout = 200ms;
  auto db = cloud::Database::remote(options);
  probe.follow(top25(*db));
  h.frames(1);
  EXPECT_TRUE(probe.deliveries.empty());
  ASSERT_TRUE(waitFor([&] { return !probe.deliveries.empty(); }, 3s));
  EXPECT_TRUE(probe.deliveries[0].error);
  EXPECT_NE(probe.deliveries[0].message.find("no answer"), std::string::npos) << probe.deliveries[0].message;
}

TEST_F(Remote, AStreamIsMendedAfterTheServerRestarts) {
  Server server(dir);
  for (int i = 0; i < 25; ++i) server.put("p" + std::to_string(i), i);
  auto db = cloud::Database::remote(optionsFor(server.url()));
  probe.follow(top25(*db));
  ASSERT_TRUE(waitFor([&] { return !probe.deliveries.empty(); }));
  server.stop();
  h.frames(5);
  // The same port and database file are used again, so the client finds the server where it was,
  // with the 25 entries still in place.
  server.start();
  server.put("late", 500);
  ASSERT_TRUE(waitFor([&] { return probe.deliveries.size() >= 2; }, 10s));
  for (const auto& d : probe.deliveries) EXPECT_FALSE(d.error) << "a break after a load is mended quietly";
  EXPECT_EQ(probe.deliveries.back().keys().back(), "late");
  // late's 500 tops the seeded scores 0 to 24, so it takes the last row and pushes out p0, leaving
  // the window at 25.
  EXPECT_EQ(probe.deliveries.back().snapshot.childrenCount(), 25u);
}

TEST_F(Remote, AWriteByOneClientReachesAnotherWithinASecond) {
  Server server(dir);
  for (int i = 0; i < 25; ++i) server.put("p" + std::to_string(i), i);
  auto dbA = cloud::Database::remote(optionsFor(server.url()));
  auto optionsB = optionsFor(server.url());
  optionsB.secret = "second-install-secret-0123";
  auto dbB = cloud::Database::remote(optionsB);
  // The second client gets its own world, and only that world's frames run during the waits. The
  // first client's write must therefore go out without any frame of the fixture's world.
  engine::World worldB;
  auto& probeB = worldB.createObject("probe").addComponent<pqtest::Probe>();
  probeB.follow(top25(*dbB));
  ASSERT_TRUE(pqtest::runUntil(worldB, [&] { return !probeB.deliveries.empty(); }));
  dbA->getReference("zan21/ann").setRawJsonValueAsync(R"({"id":"devA","username":"ann","score":77})");
  // Taken after the call returns, so the second measures the trip through the server to the other
  // client.
  const auto sent = std::chrono::steady_clock::now();
  ASSERT_TRUE(pqtest::runUntil(
      worldB, [&] { return probeB.deliveries.size() >= 2; }, 1s));
  EXPECT_LT(std::chrono::steady_clock::now() - sent, 1s);
  EXPECT_EQ(probeB.deliveries.back().keys().back(), "ann");
  // Ends the subscription while both its world and its database still exist.
  probeB.subscription.reset();
}

TEST_F(Remote, ADroppedSubscriptionHearsNothingMore) {
  Server server(dir);
  auto db = cloud::Database::remote(optionsFor(server.url()));
  probe.follow(top25(*db));
  ASSERT_TRUE(waitFor([&] { return !probe.deliveries.empty(); }));
  probe.subscription.reset();
  server.put("ann", 5);
  // ann would change the window, so a live subscription would deliver again. The frames come after
  // both pauses, to hand over anything that arrived meanwhile.
  h.wait(0.3);
  std::this_thread::sleep_for(200ms);
  h.frames(2);
  EXPECT_EQ(probe.deliveries.size(), 1u);
}

}  // namespace
