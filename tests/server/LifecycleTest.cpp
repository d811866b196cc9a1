// Operations: health and metrics, group commit, durability across restarts,
// and a clean drain on SIGTERM.
#include "tests/server/Harness.h"
#include "tests/server/TestRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>


using namespace pq::test;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> openArgs(const TempDir& dir) {
  writeFile(dir.file("rules.json"), kOpenRules);
  return {"--rules", dir.file("rules.json"), "--writes-per-second-per-address", "0"};
}

// The value of one sample line "NAME VALUE" of the metrics text, -1 if absent.
double metric(const std::string& text, const std::string& name) {
  const std::string prefix = "\n" + name + " ";
  const auto at = ("\n" + text).find(prefix);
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
  ASSERT_TRUE(stream.next());
  const std::string text = get(server.url("/metrics")).body;
  EXPECT_EQ(metric(text, R"(pitchquiz_requests_total{method="PUT",code="200"})"), 1) << text;
  EXPECT_EQ(metric(text, "pitchquiz_writes_total"), 1);
  EXPECT_EQ(metric(text, "pitchquiz_open_streams"), 1);
  EXPECT_GE(metric(text, "pitchquiz_request_duration_seconds_count"), 2);
  EXPECT_NE(text.find("# TYPE pitchquiz_request_duration_seconds histogram"), std::string::npos);
}

TEST(Lifecycle, ConcurrentWritesShareCommits) {
  TempDir dir;
  TestServer server(dir, openArgs(dir));
  // 64 writes over 16 parallel connections in one curl.
  std::vector<std::string> args = {"--parallel", "--parallel-max", "16", "-o", "/dev/null"};
  for (int i = 0; i < 64; ++i) {
    if (i) args.push_back("--next");
    for (const char* a : {"-s", "-o", "/dev/null", "-X", "PUT", "--data-binary"}) args.push_back(a);
    args.push_back(std::to_string(i));
    args.push_back(server.url("/t/w/k" + std::to_string(i) + ".json"));
  }
  args.pop_back();
  const Reply r = curl(server.url("/t/w/k63.json"), args);
  ASSERT_EQ(r.curlExit, 0);
  const Json all = Json::parse(get(server.url("/t/w.json")).body);
  EXPECT_EQ(all.size(), 64u);
  const std::string text = get(server.url("/metrics")).body;
  EXPECT_EQ(metric(text, "pitchquiz_writes_total"), 64);
  EXPECT_LT(metric(text, "pitchquiz_commits_total"), 64) << "writes waiting together share one commit";
}

TEST(Lifecycle, SigtermDrainsAndDataSurvivesARestart) {
  TempDir dir;
  std::optional<TestServer> server;
  server.emplace(dir, openArgs(dir));
  ASSERT_EQ(send("PUT", server->url("/t/kept.json"), R"({"v":[1,2,3]})").status, 200);
  EventStream stream(server->url("/t.json"));
  ASSERT_TRUE(stream.next());
  EXPECT_EQ(server->stop(), 0) << server->log();
  EXPECT_TRUE(stream.ended(5s)) << "streams end on drain";
  EXPECT_NE(server->log().find("draining"), std::string::npos);
  EXPECT_NE(server->log().find("stopped"), std::string::npos);
  server.reset();

  TestServer again(dir, openArgs(dir));
  EXPECT_EQ(get(again.url("/t/kept.json")).body, R"({"v":{"0":1,"1":2,"2":3}})");
}

}  // namespace
