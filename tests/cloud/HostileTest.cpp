// The remote backend against servers that misbehave on purpose: values nested
// far too deep, endless lines and events, an endless stream of updates and of
// new entries, and a server that holds the connection. Each ends in at most
// one load error and a dropped connection, never a crash or unbounded memory;
// updates reach the main thread merged; closing never waits on the network.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "services/cloud/Database.h"
#include "tests/cloud/CloudTestSupport.h"
#include "tests/cloud/HostileServer.h"
#include "tests/harness/Harness.h"

namespace {

using namespace std::chrono_literals;
using pqtest::sseEvent;

std::string board(int n) {
  cloud::Json node = cloud::Json::object();
  for (int k = 0; k < n; ++k) {
    const std::string name = "p" + std::to_string(k);
    node[name] = {{"id", "x"}, {"username", name}, {"score", k}};
  }
  return cloud::Json{{"path", "/"}, {"data", node}}.dump();
}

struct Case {
  const char* what;
  std::function<std::string(long)> chunk;
  const char* error;  // a part of the one error expected; null: none
};

std::string deepValue(std::size_t depth) {
  return R"({"path":"/","data":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

const Case kCases[] = {
    {"a value nested 100,000 deep",
     [](long n) { return n == 0 ? sseEvent("put", deepValue(100000)) : std::string(); }, "nested deeper"},
    {"an endless line", [](long n) { return n == 0 ? "data: " : std::string(64 * 1024, 'x'); }, "line"},
    {"data lines that never end an event",
     [](long n) { return n == 0 ? std::string("event: put\n") : "data: " + std::string(1000, 'x') + "\n"; },
     "an event"},
    {"an endless stream of new entries",
     [](long n) {
       const std::string name = "n" + std::to_string(n);
       return sseEvent("put", R"({"path":"/)" + name + R"(","data":{"id":"x","username":")" + name +
                                  R"(","score":)" + std::to_string(n) + "}}");
     },
     "larger than"},
};

class Hostile : public ::testing::Test {
 protected:
  pqtest::Harness h;
  pqtest::Probe& probe = h.world().createObject("probe").addComponent<pqtest::Probe>();

  std::shared_ptr<cloud::Database> connect(const std::string& url) {
    cloud::RemoteOptions o;
    o.url = url;
    o.minBackoff = 20ms;
    o.limits.maxCacheBytes = 256 * 1024;  // reached in a blink by the endless entries
    auto db = cloud::Database::remote(o);
    probe.follow(db->getReference("zan21").orderByChild("score").limitToLast(25));
    return db;
  }
  // Closing: the subscription first, then the database and its worker.
  std::chrono::milliseconds close(std::shared_ptr<cloud::Database>& db) {
    const auto begin = std::chrono::steady_clock::now();
    probe.subscription.reset();
    db.reset();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
  }
  std::size_t errors() const {
    std::size_t n = 0;
    for (const auto& d : probe.deliveries) n += d.error;
    return n;
  }
};

TEST_F(Hostile, PassingABoundDropsTheConnectionWithOneLoadError) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    probe.deliveries.clear();
    pqtest::HostileServer server(c.chunk);
    auto db = connect(server.url());
    ASSERT_TRUE(pqtest::runUntil(
        h.world(), [&] { return errors() > 0; }, 10s));
    const auto& error = std::find_if(probe.deliveries.begin(), probe.deliveries.end(), [](const auto& d) {
                          return d.error;
                        })->message;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // Dropped for good: no reconnection, no second error, and nothing more read.
    const long long taken = server.sent();
    std::this_thread::sleep_for(150ms);
    h.frames(3);
    EXPECT_EQ(errors(), 1u);
    EXPECT_LT(server.sent(), taken + (4 << 20)) << "the client kept reading";
    EXPECT_LT(close(db), 1000ms);
  }
}

TEST_F(Hostile, AnEndlessStreamOfUpdatesReachesTheGameMergedAndLive) {
  pqtest::HostileServer server([](long n) {
    if (n == 0) return sseEvent("put", board(25));
    return sseEvent("put", R"({"path":"/p0/score","data":)" + std::to_string(n) + "}");
  });
  auto db = connect(server.url());
  const auto begin = std::chrono::steady_clock::now();
  int frames = 0;
  // A second at least, longer on a slow machine until the board has changed.
  while (std::chrono::steady_clock::now() - begin < 1s ||
         (probe.deliveries.size() < 2 && std::chrono::steady_clock::now() - begin < 10s)) {
    h.world().frame(1.0f / 60.0f);
    ++frames;
    std::this_thread::sleep_for(5ms);
  }
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
  EXPECT_EQ(errors(), 0u);
  // Thousands of updates were sent; the main thread got a handful of snapshots,
  // each the latest state, at most one per delivery interval.
  EXPECT_GT(server.sent(), 100000);
  EXPECT_GE(probe.deliveries.size(), 2u);
  EXPECT_LE(probe.deliveries.size(), static_cast<std::size_t>(elapsed / 100ms) + 3)
      << "over " << frames << " frames in " << elapsed.count() << " ms";
  EXPECT_LT(close(db), 1000ms);
}

TEST_F(Hostile, ClosingNeverWaitsOnAServerThatHoldsTheConnection) {
  for (const bool talks : {false, true}) {
    // Silent after the header, or sending keep-alives slowly for ever.
    pqtest::HostileServer server([talks](long n) {
      if (!talks) return std::string();
      std::this_thread::sleep_for(n == 0 ? 0ms : 50ms);
      return sseEvent("keep-alive", "null");
    });
    auto db = connect(server.url());
    pqtest::runUntil(
        h.world(), [&] { return server.sent() > 0 || !talks; }, 2s);
    h.frames(2);
    EXPECT_LT(close(db), 1000ms) << (talks ? "talking" : "silent");
  }
}

}  // namespace
