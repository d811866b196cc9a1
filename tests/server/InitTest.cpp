// Seeding nodes at start (--init FILE): an empty node gets the file's value,
// one with data is left alone, and seeded entries belong to the server, so no
// client token can replace or delete them.
#include "tests/server/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace pqtest::server;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

// These tests read the real asset, so editing it can break them: they count on 25 entries under
// zan21 and on "Golazo Gus" being the lowest with score 10.
const std::string kHouseFile = std::string(PQ_SOURCE_DIR) + "/assets/leaderboard/house.json";
const std::string kToken = "tok-ann-0123456789abcdef";
const std::string kOtherToken = "tok-eve-0123456789abcdef";

// The name has to equal the key the entry is written under, since the rules refuse any other
// username.
std::string entry(const std::string& name, long long score, const std::string& id = "device-1") {
  return Json{{"id", id}, {"username", name}, {"score", score}}.dump();
}

// A rate of 0 lifts the write limits, so a run of quick writes gets the answer of the rules and
// not a 429.
std::vector<std::string> initArgs(const std::string& file) {
  return {"--init", file, "--writes-per-second-per-token", "0", "--writes-per-second-per-address", "0"};
}

// The orderBy value carries its own double quotes, which query() encodes as %22. An answer that
// isn't JSON parses to a discarded value instead of throwing, so the caller's comparison fails.
// Objects compare by key, so this checks which entries are returned, not their order.
Json top25(const TestServer& server) {
  const Reply r = get(server.url("/zan21.json" + query({{"orderBy", "\"score\""}, {"limitToLast", "25"}})));
  EXPECT_EQ(r.status, 200) << r.body;
  return Json::parse(r.body, nullptr, false);
}

// The name goes into the path as it is; callers must percent-encode spaces themselves.
std::string entryUrl(const TestServer& server, const std::string& name, const std::string& token) {
  return server.url("/zan21/" + name + ".json?auth=" + token);
}

TEST(InitFile, SeedsAnEmptyStoreAndNeverOverwritesOnRestart) {
  const Json house = Json::parse(readFile(kHouseFile));
  // Exactly as many as top25 asks for, so the first query can be compared with the whole node.
  ASSERT_EQ(house.at("zan21").size(), 25u);
  TempDir dir;
  // Optional, so that the first server can be stopped and a second one started on the same folder
  // and database.
  std::optional<TestServer> server;
  server.emplace(dir, initArgs(kHouseFile));
  EXPECT_EQ(top25(*server), house.at("zan21")) << "the 25 house entries, readable by the game's query";
  EXPECT_NE(server->log().find("init: node zan21 written from " + kHouseFile), std::string::npos) << server->log();

  // Players' entries go in beside them; the house's lowest drops out of the top 25.
  ASSERT_EQ(send("PUT", entryUrl(*server, "ann", kToken), entry("ann", 999)).status, 200);
  // With ann's 999 the node holds 26 entries, and the query for the last 25 leaves out the one
  // with score 10.
  const std::string lowest = "Golazo Gus";
  ASSERT_EQ(house.at("zan21").at(lowest).at("score"), 10);
  Json expected = house.at("zan21");
  expected.erase(lowest);
  expected["ann"] = Json::parse(entry("ann", 999));
  EXPECT_EQ(top25(*server), expected);
  ASSERT_EQ(server->stop(), 0);
  server.reset();

  // Restarted with --init (a file whose values differ): the node has data, so nothing changes.
  Json changed = house;
  // Both edits would show if the file were applied: 5000 would lift the lowest entry back into the
  // top 25, and the erased one would be missing.
  changed["zan21"][lowest]["score"] = 5000;
  changed["zan21"].erase("Tiki Taka Tom");
  writeFile(dir.file("changed.json"), changed.dump());
  server.emplace(dir, initArgs(dir.file("changed.json")));
  EXPECT_EQ(top25(*server), expected) << "a restart never overwrites real scores";
  EXPECT_NE(server->log().find("init: node zan21 already has data, left alone"), std::string::npos)
      << server->log();
  // Ownership has to survive the restart along with the value, since the same token must still be
  // accepted.
  ASSERT_EQ(send("PUT", entryUrl(*server, "ann", kToken), entry("ann", 1000)).status, 200)
      << "the player still owns her entry";
}

TEST(InitFile, HouseEntriesCannotBeWrittenByAnyClient) {
  TempDir dir;
  TestServer server(dir, initArgs(kHouseFile));
  const std::string name = "Golazo Gus";
  const std::string escaped = "Golazo%20Gus";
  struct Case {
    const char* method;
    std::string url;
    std::string body;
  };
  // Tries each way to reach a house entry: replacing it with a higher or lower score, with another
  // token or none, patching it, patching from the parent with a "name/score" path as the key,
  // writing just the score, and deleting the entry or the whole node. The path in the patch body
  // is plain text, so it uses the unescaped name.
  const std::vector<Case> cases = {
      {"PUT", entryUrl(server, escaped, kToken), entry(name, 2000000000)},
      {"PUT", entryUrl(server, escaped, kOtherToken), entry(name, 1)},
      {"PUT", server.url("/zan21/" + escaped + ".json"), entry(name, 1)},
      {"PATCH", entryUrl(server, escaped, kToken), R"({"score":2000000000})"},
      {"PATCH", server.url("/zan21.json?auth=" + kToken), Json{{name + "/score", 7}}.dump()},
      {"PUT", server.url("/zan21/" + escaped + "/score.json?auth=" + kToken), "7"},
      {"DELETE", entryUrl(server, escaped, kToken), ""},
      {"DELETE", server.url("/zan21.json?auth=" + kToken), ""},
  };
  const Json before = top25(server);
  for (const auto& c : cases) {
    const Reply r = send(c.method, c.url, c.body);
    EXPECT_EQ(r.status, 401) << c.method << " " << c.url << ": " << r.body;
  }
  // A 401 alone would not prove that the data stayed the same.
  EXPECT_EQ(top25(server), before) << "refused writes change nothing";
  // Shows that the same token can write elsewhere in the node, so the refusals above come from
  // ownership of the entries.
  EXPECT_EQ(send("PUT", entryUrl(server, "newcomer", kToken), entry("newcomer", 3)).status, 200)
      << "a new name is taken by its first writer as always";
}

TEST(InitFile, ABadFileStopsTheServerAtStartWithTheReason) {
  TempDir dir;
  const std::string house = readFile(kHouseFile);
  struct Case {
    std::string label;
    std::optional<std::string> text;  // absent: no file
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt, "cannot read"},
      {"not JSON", "{\"zan21\": {", "not JSON"},
      {"an array", "[1, 2]", "must be a JSON object"},
      {"a scalar", "42", "must be a JSON object"},
      {"a bad key", R"({"zan21": {"a.b": 1}})", "contains '.'"},
      {"a bad node name", R"({"zan$21": {"a": 1}})", "contains '$'"},
      {"an entry the rules refuse", R"({"zan21": {"ann": {"id": "house", "username": "bob", "score": 1}}})",
       "username must equal the key"},
  };
  // All cases share one database, so a single check at the end covers every refused start. File
  // and log are numbered per case because logs are appended to, and an earlier reason could
  // otherwise satisfy a later case.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    const std::string file = dir.file("init" + std::to_string(i) + ".json");
    if (c.text) writeFile(file, *c.text);
    const std::string log = dir.file("init" + std::to_string(i) + ".log");
    // Started as a plain Child because TestServer's constructor throws when the server exits
    // early, while here the exit is what is tested.
    Child child({serverBinary(), "--listen", "127.0.0.1:0", "--store", "sqlite:" + dir.file("s.db"), "--init",
                 file},
                false, log);
    const auto status = child.wait(20s);
    // Must stop the test on a time-out, as the next line reads the status.
    ASSERT_TRUE(status) << c.label << ": the server did not stop";
    EXPECT_NE(*status, 0) << c.label;
    EXPECT_NE(readFile(log).find(file), std::string::npos)
        << c.label << ": the error names the file: " << readFile(log);
    EXPECT_NE(readFile(log).find(c.reason), std::string::npos) << c.label << ": " << readFile(log);
  }
  // Nothing was written by the refused starts.
  TestServer server(dir, {"--store", "sqlite:" + dir.file("s.db")});
  // An ordered query on an empty node answers with an empty object, where a plain read gives null.
  EXPECT_EQ(top25(server), Json::object());
}

}  // namespace
