// Limits against heavy or hostile clients: body size, slow clients, write
// rates, streams per address and connections.
#include "tests/server/Harness.h"
#include "tests/server/TestRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace pqtest::server;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

struct LimitedServer {
  explicit LimitedServer(std::vector<std::string> limits) {
    writeFile(dir.file("rules.json"), kOpenRules);
    limits.insert(limits.begin(), {"--rules", dir.file("rules.json")});
    server.emplace(dir, limits);
  }
  TempDir dir;
  std::optional<TestServer> server;
};

// A raw connection for clients curl cannot play (one that stalls mid-header).
int connectTo(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Whether the server closes the connection within the time-out.
bool closedByServer(int fd, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  char buffer[512];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return true;
  }
  return false;
}

TEST(Limits, BodyOverTheLimitIs413) {
  LimitedServer s({"--max-body", "100"});
  const Reply ok = send("PUT", s.server->url("/t/a.json"), "\"" + std::string(90, 'x') + "\"");
  EXPECT_EQ(ok.status, 200);
  const Reply big = send("PUT", s.server->url("/t/a.json"), "\"" + std::string(200, 'x') + "\"");
  EXPECT_EQ(big.status, 413);
  EXPECT_NE(big.body.find("larger than 100 bytes"), std::string::npos) << big.body;
  EXPECT_EQ(get(s.server->url("/t/a.json")).body.size(), 92u) << "the refused body changed nothing";
}

TEST(Limits, SlowClientsAreCutOff) {
  LimitedServer s({"--header-timeout", "0.5", "--idle-timeout", "1"});
  // A header trickling in is cut off after the header time-out.
  const int slow = connectTo(s.server->port());
  ASSERT_GE(slow, 0);
  const std::string partial = "GET /t.json HTTP/1.1\r\nHost: x\r\n";
  ASSERT_EQ(write(slow, partial.data(), partial.size()), static_cast<ssize_t>(partial.size()));
  EXPECT_TRUE(closedByServer(slow, 5s));
  close(slow);
  // A connection that never sends anything is closed after the idle time-out.
  const int idle = connectTo(s.server->port());
  ASSERT_GE(idle, 0);
  EXPECT_TRUE(closedByServer(idle, 5s));
  close(idle);
  // A body uploaded too slowly (curl at 200 bytes/s) does not get through.
  const Reply trickle = curl(s.server->url("/t/slow.json"), {"-X", "PUT", "--limit-rate", "200", "--data-binary",
                                                             "\"" + std::string(2000, 'y') + "\""});
  EXPECT_NE(trickle.status, 200);
  EXPECT_EQ(get(s.server->url("/t/slow.json")).body, "null");
  EXPECT_EQ(get(s.server->url("/healthz")).status, 200) << "the server still serves others";
}

TEST(Limits, ClientThatStopsReadingIsCutOff) {
  LimitedServer s({"--idle-timeout", "1", "--max-body", "2000000"});
  writeFile(s.dir.file("big.json"), "\"" + std::string(1000000, 'z') + "\"");
  ASSERT_EQ(curl(s.server->url("/t/big.json?print=silent"),
                 {"-X", "PUT", "--data-binary", "@" + s.dir.file("big.json")})
                .status,
            204);
  // 64 pipelined reads of 1 MB, far more than socket buffers hold, and no reading.
  const int fd = connectTo(s.server->port());
  ASSERT_GE(fd, 0);
  std::string requests;
  for (int i = 0; i < 64; ++i) requests += "GET /t/big.json HTTP/1.1\r\nHost: x\r\n\r\n";
  ASSERT_EQ(write(fd, requests.data(), requests.size()), static_cast<ssize_t>(requests.size()));
  std::this_thread::sleep_for(3s);
  // The server gave up on the stalled answer: reading ends early.
  std::size_t received = 0;
  char buffer[65536];
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 1000) <= 0) break;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    received += static_cast<std::size_t>(n);
  }
  close(fd);
  EXPECT_LT(received, 32u * 1000000u) << "the connection was not closed";
  EXPECT_EQ(get(s.server->url("/healthz")).status, 200) << "the server still serves others";
}

TEST(Limits, TooManyWritesAre429) {
  struct Case {
    const char* label;
    std::vector<std::string> limits;
    bool sameToken;
  };
  // 8 writes in a row: far more than 1 a second even on a slow machine.
  const std::vector<Case> cases = {
      {"per token", {"--writes-per-second-per-token", "1", "--writes-per-second-per-address", "0"}, true},
      {"per address", {"--writes-per-second-per-address", "1", "--writes-per-second-per-token", "0"}, false},
  };
  for (const auto& c : cases) {
    LimitedServer s(c.limits);
    int refused = 0;
    for (int i = 0; i < 8; ++i) {
      const std::string token = c.sameToken ? "token-a-0123456789abcdef"
                                            : "token-" + std::to_string(i) + "-0123456789ab";
      const Reply r = send("PUT", s.server->url("/t/a" + std::to_string(i) + ".json?auth=" + token), "1");
      if (r.status == 429) {
        ++refused;
        EXPECT_EQ(r.body, R"({"error":"too many requests"})");
      } else {
        EXPECT_EQ(r.status, 200) << c.label;
      }
    }
    EXPECT_GE(refused, 3) << c.label;
    EXPECT_EQ(get(s.server->url("/t/a0.json")).status, 200) << "reads are not limited";
  }
}

TEST(Limits, StreamsPerAddressAndConnections) {
  LimitedServer s({"--max-streams-per-address", "1", "--max-connections", "2"});
  EventStream first(s.server->url("/t.json"));
  ASSERT_TRUE(first.next());
  const Reply second = curl(s.server->url("/t.json"), {"-H", "Accept: text/event-stream"});
  EXPECT_EQ(second.status, 429);
  EXPECT_NE(second.body.find("too many open streams"), std::string::npos) << second.body;

  // Hold the second of two connections. A connection of curl's that has not
  // quite gone yet can make the server refuse it: then try again.
  int held = -1;
  for (int attempt = 0; attempt < 100 && held < 0; ++attempt) {
    held = connectTo(s.server->port());
    ASSERT_GE(held, 0);
    if (closedByServer(held, 100ms)) {
      close(held);
      held = -1;
    }
  }
  ASSERT_GE(held, 0) << "the server kept refusing a second connection";
  const Reply third = get(s.server->url("/t.json"));
  EXPECT_EQ(third.status, 503);
  EXPECT_NE(third.body.find("too many connections"), std::string::npos) << third.body;
  close(held);
}

}  // namespace
