// The leaderboard's plain rules: entries read from a snapshot, the score of a
// label, the name part of a stored name, upper-casing and the key refusals.
#include <gtest/gtest.h>

#include "game/menu/LeaderboardRules.h"

namespace {

using cloud::Json;

// Runs the rule functions on literal input, with no world, scene or board. Rejected input shows in
// the result: an empty optional for an entry or a number, and a non-empty text for a refused key.
// Scores are whole numbers from 0 to 2147483647, and the tables probe both ends.
TEST(LeaderboardRules, OnlyWellFormedEntriesAreRead) {
  const struct {
    const char* json;
    bool ok;
  } cases[] = {
      {R"({"id":"d","username":"ann","score":0})", true},
      {R"({"username":"ann","score":2147483647})", true},
      {R"({"username":"ann","score":2147483648})", false},
      {R"({"username":"ann","score":-1})", false},
      {R"({"username":"ann","score":1.5})", false},
      {R"({"username":"ann","score":"5"})", false},
      {R"({"username":5,"score":5})", false},
      {R"({"score":5})", false},
      {R"([1])", false},
      {R"(7)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(game::readEntry(Json::parse(c.json)).has_value(), c.ok) << c.json;
}

TEST(LeaderboardRules, TheScoreIsTheLabelsTrailingNumber) {
  EXPECT_EQ(game::trailingNumber("SCORE: 120"), 120);
  EXPECT_EQ(game::trailingNumber("SCORE: 0"), 0);
  // Only the digits that end the text count: the 7 in front is passed over and 0012 reads as 12.
  EXPECT_EQ(game::trailingNumber("7 SCORE: 0012"), 12);
  EXPECT_EQ(game::trailingNumber("2147483647"), 2147483647);
  // One above the largest int gives no number, not a wrapped one.
  EXPECT_FALSE(game::trailingNumber("2147483648"));
  EXPECT_FALSE(game::trailingNumber("SCORE: 12 "));
  EXPECT_FALSE(game::trailingNumber(""));
}

TEST(LeaderboardRules, NamesAndTheirChecks) {
  EXPECT_EQ(game::namePart("ann_dev"), "ann");
  EXPECT_EQ(game::namePart("a_b_c"), "a");
  EXPECT_EQ(game::namePart("plain"), "plain");
  EXPECT_EQ(game::upperName("zoë élan"), "ZOË ÉLAN");
  std::array<std::optional<std::string>, game::kLeaderboardRows> names{};
  names[3] = "Élan";
  // The match ignores case for accented letters too.
  EXPECT_TRUE(game::isLeaderboardName("éLAN", names));
  EXPECT_FALSE(game::isLeaderboardName("", names)) << "missing names are skipped";
  EXPECT_TRUE(game::isBannedWord("HeCk", {"heck"}));
  // The whole name must match; a banned word inside a longer one is allowed.
  EXPECT_FALSE(game::isBannedWord("heckler", {"heck"}));
  for (const char* bad : {"", " ", "a/b", "a_b", "a.b", "a$b", "a[b", "a]b", "a#b", "tab\there"}) {
    EXPECT_FALSE(game::keyRefusal(bad).empty()) << bad;
  }
  EXPECT_FALSE(game::keyRefusal(std::string(769, 'a')).empty());
  // Spaces around or inside a name are accepted, though a name of spaces alone is refused above.
  EXPECT_TRUE(game::keyRefusal(" Ann B ").empty());
}

}  // namespace
