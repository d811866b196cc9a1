// The access log: auth tokens are redacted whatever spelling of the parameter
// name a client uses, and every line keeps its shape whatever bytes the
// request target holds.
#include "tests/server/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <sstream>

using namespace pqtest::server;
using Json = nlohmann::json;

namespace {

// TIME PEER "METHOD TARGET" STATUS BYTES MILLISms, the quoted field escaped:
// only \" \\ and \xHH escapes in it, and printable ASCII throughout.
bool wellFormed(const std::string& line) {
  for (const char c : line) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  std::size_t at = 0;
  for (int field = 0; field < 2; ++field) {  // time and peer
    const auto space = line.find(' ', at);
    if (space == std::string::npos || space == at) return false;
    at = space + 1;
  }
  if (at >= line.size() || line[at] != '"') return false;
  for (++at; at < line.size() && line[at] != '"'; ++at) {
    if (line[at] != '\\') continue;
    const char next = at + 1 < line.size() ? line[at + 1] : '\0';
    if (next == '"' || next == '\\') {
      ++at;
    } else if (next == 'x' && at + 3 < line.size() && std::isxdigit(static_cast<unsigned char>(line[at + 2])) &&
               std::isxdigit(static_cast<unsigned char>(line[at + 3]))) {
      at += 3;
    } else {
      return false;
    }
  }
  if (at >= line.size()) return false;
  std::istringstream rest(line.substr(at + 1));
  std::string status, bytes, millis, extra;
  rest >> status >> bytes >> millis;
  const auto digits = [](const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
  };
  return line[at + 1] == ' ' && status.size() == 3 && digits(status) && digits(bytes) && millis.size() > 2 &&
         millis.ends_with("ms") && millis.find_first_not_of("0123456789.", 0) == millis.size() - 2 &&
         !(rest >> extra);
}

std::string entry(const std::string& name, int score) {
  return Json{{"id", "device-1"}, {"username", name}, {"score", score}}.dump();
}

TEST(AccessLog, TokensAreRedactedUnderEverySpellingOfTheirName) {
  TempDir dir;
  TestServer server(dir, {"--writes-per-second-per-token", "0", "--writes-per-second-per-address", "0"});
  struct Case {
    std::string name;  // as sent
    std::string token;
    int status;
  };
  // Each token is distinct, so a leak names its case.
  const std::vector<Case> cases = {
      {"auth", "tok-plain-0123456789abcdef", 200},
      {"au%74h", "tok-escaped-0123456789abcdef", 200},  // decodes to "auth": accepted as the token
      {"%61%75%74%68", "tok-all-escaped-0123456789ab", 200},
      {"AUTH", "tok-upper-0123456789abcdef", 400},
      {"Au%54h", "tok-mixed-0123456789abcdef", 400},
      {"access_token", "tok-access-0123456789abcdef", 400},
      {"ACCESS%5FTOKEN", "tok-access-upper-0123456789", 400},
      {"au%Zth", "tok-bad-escape-0123456789abc", 400},  // a name that cannot be decoded
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    const std::string name = "p" + std::to_string(i);
    const Reply r =
        send("PUT", server.url("/zan21/" + name + ".json?print=silent&" + c.name + "=" + c.token), entry(name, 1));
    EXPECT_EQ(r.status, c.status == 200 ? 204 : 400) << c.name << ": " << r.body;
  }
  ASSERT_EQ(server.stop(), 0);
  const std::string access = server.accessLog();
  for (const auto& c : cases) {
    EXPECT_EQ(access.find(c.token), std::string::npos) << c.name << " leaked:\n" << access;
    EXPECT_EQ(server.log().find(c.token), std::string::npos) << c.name;
    EXPECT_NE(access.find(c.name + "=REDACTED"), std::string::npos) << c.name << "\n" << access;
  }
}

TEST(AccessLog, EveryLineKeepsItsShapeWhateverTheTargetHolds) {
  TempDir dir;
  TestServer server(dir);
  // Bytes a client may put in a target: quotes, backslashes, bytes above 0x7F.
  const std::vector<std::string> targets = {
      "/zan21/q\"uote.json", "/zan21/back\\slash.json?x=\"y", "/zan21/\"\"\\\".json", "/zan21/caf\xC3\xA9.json",
      "/t.json?a=\x7F",
  };
  for (const auto& target : targets) {
    RawConnection conn(server.port());
    ASSERT_TRUE(conn.send("GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    EXPECT_TRUE(conn.readToClose(std::chrono::seconds(5))) << target;
  }
  ASSERT_EQ(server.stop(), 0);
  const std::string access = server.accessLog();
  std::istringstream lines(access);
  int count = 0;
  for (std::string text; std::getline(lines, text); ++count) {
    EXPECT_TRUE(wellFormed(text)) << text;
  }
  EXPECT_EQ(count, static_cast<int>(targets.size())) << access;
  EXPECT_NE(access.find(R"("GET /zan21/q\"uote.json")"), std::string::npos) << access;
  EXPECT_NE(access.find(R"("GET /zan21/back\\slash.json?x=\"y")"), std::string::npos) << access;
  EXPECT_NE(access.find(R"("GET /zan21/caf\xC3\xA9.json")"), std::string::npos) << access;
}

}  // namespace
