// Operations: health and metrics, group commit, durability across restarts,
// and a clean drain on SIGTERM.
#include "tests/server/Harness.h"
#include "tests/server/TestRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>

using namespace pqtest::server;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

// A connection the server has accepted and answered once (so a signal after
// this finds it open, waiting for its next request).
std::size_t answerOnce(RawConnection& conn) {
  // HTTP/1.1 without a Connection header keeps the connection open for the next request.
  EXPECT_TRUE(conn.send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"));
  // The body is the last part of an answer, so once it has arrived the answer is complete. The
  // returned size can then serve as the offset where the next answer begins.
  EXPECT_TRUE(
      conn.readUntil([](const std::string& t) { return t.find(R"({"status":"ok"})") != std::string::npos; }, 5s));
  return conn.received().size();
}

// Safe to call again for a restart: it writes the same rules file anew. The per-address limit is
// lifted because all test clients share the loopback address.
std::vector<std::string> openArgs(const TempDir& dir) {
  writeFile(dir.file("rules.json"), kOpenRules);
  return {"--rules", dir.file("rules.json"), "--writes-per-second-per-address", "0"};
}

// The value of one sample line "NAME VALUE" of the metrics text, -1 if absent.
double metric(const std::string& text, const std::string& name) {
  // The leading newline ties the match to the start of a line, which skips "# TYPE" lines, and the
  // trailing space rules out longer names. A newline is put before the text so that its first line
  // can match too.
  const std::string prefix = "\n" + name + " ";
  const auto at = ("\n" + text).find(prefix);
  // The position counts the added newline, hence the - 1. For the text "a 5" and name "a" the
  // prefix has 3 characters and is found at 0, so the number starts at index 2.
  return at == std::string::npos ? -1 : std::stod(text.substr(at + prefix.size() - 1));
}

TEST(Lifecycle, HealthAndMetrics) {
  TempDir dir;
  TestServer server(dir, openArgs(dir));
  const Reply health = get(server.url("/healthz"));
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.body, R"({"status":"ok"})");
  ASSERT_EQ(send("PUT", server.url("/t/a.json"), "1").status, 200);
  EventStream stream(server.url("/t.json"));
  // Waiting for the first event makes sure the stream is open before the metrics are read.
  ASSERT_TRUE(stream.next());
  const std::string text = get(server.url("/metrics")).body;
  EXPECT_EQ(metric(text, R"(pitchquiz_requests_total{method="PUT",code="200"})"), 1) << text;
  EXPECT_EQ(metric(text, "pitchquiz_writes_total"), 1);
  EXPECT_EQ(metric(text, "pitchquiz_open_streams"), 1);
  // The health check and the PUT are certain to be counted by now; the check leaves room for
  // further requests.
  EXPECT_GE(metric(text, "pitchquiz_request_duration_seconds_count"), 2);
  EXPECT_NE(text.find("# TYPE pitchquiz_request_duration_seconds histogram"), std::string::npos);
}

TEST(Lifecycle, ConcurrentWritesShareCommits) {
  TempDir dir;
  TestServer server(dir, openArgs(dir));
  // 64 writes over 16 parallel connections in one curl.
  std::vector<std::string> args = {"--parallel", "--parallel-max", "16", "-o", "/dev/null"};
  for (int i = 0; i < 64; ++i) {
    // curl's --next starts a fresh set of options, so each transfer gets its own body, and -s, -o
    // and -X have to be repeated for each.
    if (i) args.push_back("--next");
    for (const char* a : {"-s", "-o", "/dev/null", "-X", "PUT", "--data-binary"}) args.push_back(a);
    args.push_back(std::to_string(i));
    args.push_back(server.url("/t/w/k" + std::to_string(i) + ".json"));
  }
  // curl() appends the URL itself, so the last one is taken off here and passed as its argument.
  // It is the same k63 address.
  args.pop_back();
  const Reply r = curl(server.url("/t/w/k63.json"), args);
  ASSERT_EQ(r.curlExit, 0);
  const Json all = Json::parse(get(server.url("/t/w.json")).body);
  EXPECT_EQ(all.size(), 64u);
  const std::string text = get(server.url("/metrics")).body;
  EXPECT_EQ(metric(text, "pitchquiz_writes_total"), 64);
  // Fewer commits than writes means that at least one commit carried several writes. The exact
  // number depends on timing.
  EXPECT_LT(metric(text, "pitchquiz_commits_total"), 64) << "writes waiting together share one commit";
}

TEST(Lifecycle, SigtermDrainsAndDataSurvivesARestart) {
  TempDir dir;
  std::optional<TestServer> server;
  server.emplace(dir, openArgs(dir));
  ASSERT_EQ(send("PUT", server->url("/t/kept.json"), R"({"v":[1,2,3]})").status, 200);
  // Held open across the stop, to show that a drain ends streams and doesn't wait for clients to
  // leave.
  EventStream stream(server->url("/t.json"));
  ASSERT_TRUE(stream.next());
  EXPECT_EQ(server->stop(), 0) << server->log();
  EXPECT_TRUE(stream.ended(5s)) << "streams end on drain";
  EXPECT_NE(server->log().find("draining"), std::string::npos);
  EXPECT_NE(server->log().find("stopped"), std::string::npos);
  EXPECT_NE(server->log().find("stream 127.0.0.1 \"GET /t.json\" ended: the server is shutting down"),
            std::string::npos)
      << "why a stream ended is logged: " << server->log();
  server.reset();

  // Same folder and default name, so this server opens the database the first one left.
  TestServer again(dir, openArgs(dir));
  // Arrays are stored as objects keyed by position, so [1,2,3] comes back with the keys 0, 1 and
  // 2.
  EXPECT_EQ(get(again.url("/t/kept.json")).body, R"({"v":{"0":1,"1":2,"2":3}})");
}

TEST(Lifecycle, AWriteWhoseBodyIsArrivingAtSigtermIsAnsweredAndCommitted) {
  TempDir dir;
  std::optional<TestServer> server;
  server.emplace(dir, openArgs(dir));
  const std::string body = R"({"late":"but whole"})";
  RawConnection conn(server->port());
  const std::size_t before = answerOnce(conn);
  // Announces all 20 bytes of the body but sends 5, so the request is still incomplete when the
  // signal arrives.
  ASSERT_TRUE(conn.send("PUT /t/late.json HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\n\r\n" + body.substr(0, 5)));
  server->signal(SIGTERM);
  // The rest may be sent only after the server logs that it is draining; otherwise the write could
  // finish before the drain and the test would prove nothing.
  ASSERT_TRUE(waitFor([&] { return server->log(); }, "draining", 5s)) << server->log();
  ASSERT_TRUE(conn.send(body.substr(5)));
  EXPECT_TRUE(conn.readToClose(5s)) << "the connection closes after its answer";
  // Cuts off the health answer, leaving just the reply to the PUT.
  const std::string answer = conn.received().substr(before);
  EXPECT_EQ(answer.rfind("HTTP/1.1 200 ", 0), 0u) << answer;
  EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
  EXPECT_NE(answer.find(body), std::string::npos) << answer;
  EXPECT_EQ(server->stop(), 0) << server->log();
  server.reset();

  TestServer again(dir, openArgs(dir));
  EXPECT_EQ(get(again.url("/t/late.json")).body, body) << "the answered write was committed";
}

TEST(Lifecycle, AWriteUnfinishedWhenTheDrainTimeRunsOutIsNeitherAnsweredNorCommitted) {
  TempDir dir;
  auto args = openArgs(dir);
  // Half a second is well within the 15 seconds stop() waits, so the server's own time-out ends
  // the drain.
  args.insert(args.end(), {"--drain-timeout", "0.5"});
  std::optional<TestServer> server;
  server.emplace(dir, args);
  RawConnection conn(server->port());
  const std::size_t before = answerOnce(conn);
  // Promises 10 bytes and sends 5, and the rest never follows.
  ASSERT_TRUE(conn.send("PUT /t/never.json HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\n12345"));
  EXPECT_EQ(server->stop(), 0) << server->log();
  EXPECT_NE(server->log().find("drain time-out: closing 1 connections"), std::string::npos) << server->log();
  // Reads up to the close first, so the comparison below sees everything the server sent.
  EXPECT_TRUE(conn.readToClose(5s));
  EXPECT_EQ(conn.received().substr(before), "") << "no answer for a request that never arrived whole";
  server.reset();

  TestServer again(dir, args);
  // A path without data reads as null, so the partial body left no trace in the store.
  EXPECT_EQ(get(again.url("/t/never.json")).body, "null");
}

}  // namespace
