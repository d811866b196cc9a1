// A server killed with SIGKILL, or stopped with SIGTERM, in the middle of a
// write load and started again: every write answered 200 is there whole, and
// nothing is half-written; SIGTERM also ends the process cleanly.
#include "tests/server/Harness.h"
#include "tests/server/TestRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <set>
#include <sstream>
#include <thread>

using namespace pqtest::server;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

constexpr int kRequests = 2000;

// Request i: even ones PUT one entry, odd ones PATCH two children at once.
Json entryValue(int i) {
  return {{"i", i},
          {"pad", std::string(64, static_cast<char>('a' + i % 26))},
          {"check", "entry-" + std::to_string(i)}};
}
Json expectedValue(int i) { return i % 2 == 0 ? entryValue(i) : Json{{"a", entryValue(i)}, {"b", entryValue(i)}}; }
std::string keyOf(int i) { return (i % 2 == 0 ? "k" : "p") + std::to_string(i); }

std::string configQuoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

double writesSoFar(const TestServer& server) {
  const std::string text = get(server.url("/metrics")).body;
  const auto at = text.find("\npitchquiz_writes_total ");
  return at == std::string::npos ? 0 : std::stod(text.substr(at + 24));
}

class StopUnderLoad : public ::testing::TestWithParam<int> {};

TEST_P(StopUnderLoad, AnsweredWritesSurvive) {
  const int sig = GetParam();
  TempDir dir;
  writeFile(dir.file("rules.json"), kOpenRules);
  const std::vector<std::string> args = {"--rules", dir.file("rules.json"), "--writes-per-second-per-address",
                                         "0"};
  std::optional<TestServer> server;
  server.emplace(dir, args);

  // One curl config holding every request; curl runs 8 at a time and prints
  // "STATUS URL" for each.
  std::ostringstream config;
  for (int i = 0; i < kRequests; ++i) {
    if (i) config << "next\n";
    config << "url = " << configQuoted(server->url("/t/crash/" + keyOf(i) + ".json")) << "\n"
           << "request = " << (i % 2 == 0 ? "PUT" : "PATCH") << "\n"
           << "data-binary = " << configQuoted(expectedValue(i).dump()) << "\n"
           << "output = /dev/null\n"
           << "write-out = \"%{http_code} %{url_effective}\\n\"\n";
  }
  writeFile(dir.file("load.curl"), config.str());
  Child load({"curl", "-s", "--parallel", "--parallel-max", "8", "-K", dir.file("load.curl")}, true);

  // Stop the server once a good part of the load has been answered.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (writesSoFar(*server) < 200 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(2ms);
  if (sig == SIGKILL) {
    server->kill9();
  } else {
    EXPECT_EQ(server->stop(), 0) << "a drain under load ends cleanly: " << server->log();
  }
  const std::string report = load.readAll(30s);
  load.wait(10s);
  server.reset();

  std::set<std::string> answered;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("200 ", 0) != 0) continue;
    const auto slash = line.rfind('/');
    answered.insert(line.substr(slash + 1, line.size() - slash - 1 - 5));  // "k12" from ".../k12.json"
  }
  ASSERT_GE(answered.size(), 200u) << "the load ran before the kill";
  ASSERT_LT(answered.size(), static_cast<std::size_t>(kRequests)) << "the kill came during the load";

  TestServer again(dir, args);
  const Json stored = Json::parse(get(again.url("/t/crash.json")).body);
  ASSERT_TRUE(stored.is_object());
  for (const auto& key : answered) {
    ASSERT_TRUE(stored.contains(key)) << "answered write " << key << " was lost";
  }
  for (const auto& [key, value] : stored.items()) {
    const int i = std::stoi(key.substr(1));
    EXPECT_EQ(value, expectedValue(i)) << key << " is not whole";
  }
  EXPECT_GE(stored.size(), answered.size());
}

INSTANTIATE_TEST_SUITE_P(Crash, StopUnderLoad, ::testing::Values(SIGKILL, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == SIGKILL ? std::string("Sigkill") : std::string("Sigterm");
                         });

}  // namespace
