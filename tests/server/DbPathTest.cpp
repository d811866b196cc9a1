// Key and path rules shared by the server and the game's name check.
#include "services/dbpath/DbPath.h"

#include <gtest/gtest.h>

using pq::dbpath::isValidKey;
using pq::dbpath::keyProblem;
using pq::dbpath::parsePath;

namespace {

struct KeyCase {
  const char* label;
  // A std::string rather than a char pointer, so that the NUL row can carry its byte in the middle
  // of the key.
  std::string key;
  const char* fault;  // part of the error text; nullptr when the key is valid
};

TEST(DbPath, KeysFollowTheRules) {
  // The limit counts bytes, not characters. Among the malformed rows, C0 AF is a two-byte spelling
  // of '/', which a check for the plain byte would miss; ED A0 80 encodes the surrogate U+D800; E2
  // 82 lacks the last byte of a three-byte sequence.
  const std::vector<KeyCase> cases = {
      {"plain", "ann", nullptr},
      {"spaces and digits", "Ann Smith 99", nullptr},
      {"UTF-8 letters", "Jos\xC3\xA9 M\xC3\xBCller", nullptr},
      {"emoji", "\xF0\x9F\x98\x80", nullptr},
      {"underscore and dash", "ann_01-b", nullptr},
      {"768 bytes", std::string(768, 'a'), nullptr},
      {"769 bytes", std::string(769, 'a'), "longer than 768"},
      {"empty", "", "empty"},
      {"dot", "a.b", "'.'"},
      {"dollar", "$a", "'$'"},
      {"hash", "a#", "'#'"},
      {"open bracket", "a[0", "'['"},
      {"close bracket", "a]", "']'"},
      {"slash", "a/b", "'/'"},
      {"NUL", std::string("a\0b", 3), "control"},
      {"newline", "a\nb", "control"},
      {"unit separator", "a\x1F", "control"},
      {"DEL", "a\x7F", "control"},
      {"stray continuation", "a\x80", "UTF-8"},
      {"bad lead byte", "\xFF", "UTF-8"},
      {"overlong slash", "\xC0\xAF", "UTF-8"},
      {"surrogate", "\xED\xA0\x80", "UTF-8"},
      {"truncated sequence", "\xE2\x82", "UTF-8"},
  };
  for (const auto& c : cases) {
    const std::string problem = keyProblem(c.key);
    if (c.fault == nullptr) {
      EXPECT_TRUE(problem.empty()) << c.label << ": " << problem;
      EXPECT_TRUE(isValidKey(c.key)) << c.label;
    } else {
      // Only a part of the message is compared, so its wording may change around that part.
      EXPECT_NE(problem.find(c.fault), std::string::npos) << c.label << ": got \"" << problem << "\"";
    }
  }
}

TEST(DbPath, PathsSplitIntoKeys) {
  EXPECT_EQ(parsePath("/zan21/ann").keys, (std::vector<std::string>{"zan21", "ann"}));
  // Empty segments are dropped, so repeated and trailing slashes name the same node.
  EXPECT_EQ(parsePath("//zan21///ann/").keys, (std::vector<std::string>{"zan21", "ann"}));
  // An empty path is the root: no keys and no error.
  EXPECT_TRUE(parsePath("").ok());
  EXPECT_TRUE(parsePath("/").keys.empty());
  EXPECT_EQ(pq::dbpath::joinPath({"zan21", "ann"}), "zan21/ann");
}

// 31 keys are the most a path may hold. The 32nd makes the whole path fail with no keys left, so a
// caller cannot act on a shortened path by mistake.
TEST(DbPath, PathsStayUnder32Levels) {
  std::string path;
  for (int i = 0; i < 31; ++i) path += "/k";
  EXPECT_TRUE(parsePath(path).ok());
  EXPECT_EQ(parsePath(path).keys.size(), 31u);
  const auto tooDeep = parsePath(path + "/k");
  EXPECT_FALSE(tooDeep.ok());
  EXPECT_NE(tooDeep.error.find("32 levels"), std::string::npos) << tooDeep.error;
  EXPECT_TRUE(tooDeep.keys.empty());
}

TEST(DbPath, PathWithBadKeyNamesTheKey) {
  const auto parsed = parsePath("/zan21/a.b");
  EXPECT_FALSE(parsed.ok());
  // The error quotes the offending key alone, not the whole path.
  EXPECT_NE(parsed.error.find("\"a.b\""), std::string::npos) << parsed.error;
}

}  // namespace
