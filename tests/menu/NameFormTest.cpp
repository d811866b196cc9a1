// User names in one normal form: what is stored for what is typed, which names
// count as the same (on the board, as a banned word), which show nothing, and
// how a board name of any bytes is drawn.
#include <gtest/gtest.h>

#include "game/menu/LeaderboardRules.h"
#include "game/menu/NameForm.h"

namespace {

TEST(NameForm, TypedNamesAreStoredInOneNormalForm) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Derby Dee ", "Derby Dee"},
      {"  Derby   Dee", "Derby Dee"},
      {"Ze\u200Bd", "Zed"},                   // zero-width space
      {"Ze\u200Dd\u2060", "Zed"},             // zero-width joiner, word joiner
      {"\u202EZed", "Zed"},                   // a bidirectional override
      {"Derby\u00A0Dee", "Derby Dee"},        // no-break space
      {"Derby\u3000\u2003Dee", "Derby Dee"},  // ideographic and em spaces
      {"\uFF3A\uFF45\uFF44", "Zed"},          // full-width letters
      {"Jose\u0301", "Jos\u00E9"},            // a combining accent composes
      {"\uFB01nn", "finn"},                   // a ligature
      {"\u200B\u200B", ""},
      {"\u00A0\u00A0", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(game::normalName(c.typed), c.stored) << c.typed;
  EXPECT_FALSE(game::normalName("a\xFF"
                                "b"))
      << "not UTF-8";
}

TEST(NameForm, NamesThatLookAlikeAreTheSameAndInvisibleOnesAreRefused) {
  std::array<std::optional<std::string>, game::kLeaderboardRows> board{};
  board[0] = "Derby Dee";
  board[1] = "Zed";
  board[2] = "Jos\u00E9";
  for (const char* same :
       {"Derby Dee ", "derby  dee", "DERBY\u00A0DEE", "Ze\u200Bd", "\uFF3A\uFF45\uFF44", "jose", "JOSE\u0301"}) {
    EXPECT_TRUE(game::isLeaderboardName(same, board)) << same;
  }
  EXPECT_FALSE(game::isLeaderboardName("Derby Deer", board));
  // Banned words: the list's own entries, matched on the same form.
  const std::vector<std::string> banned = {"heck", "darn it"};
  for (const char* caught : {"H\u00C9CK", "he\u200Bck", "\uFF48\uFF45\uFF43\uFF4B", "Darn   It", "darn\u00A0it"}) {
    EXPECT_TRUE(game::isBannedWord(caught, banned)) << caught;
  }
  EXPECT_FALSE(game::isBannedWord("heckler", banned)) << "whole names only";
  for (const char* invisible : {"\u200B", "\u200B\u200C\u200D", "\u00A0", "\u3164", "\u0301", "\u00AD"}) {
    EXPECT_FALSE(game::keyRefusal(invisible).empty()) << "nothing visible: " << invisible;
  }
  EXPECT_TRUE(game::keyRefusal("Zed").empty());
  EXPECT_EQ(game::nameLength("Jos\u00E9 \uFF3A"), 6u);
}

TEST(NameForm, ABoardNameOfAnyBytesIsDrawnSafely) {
  const std::string kMark = "\uFFFD";
  EXPECT_EQ(game::displayName(std::string("a\0b", 3)), "a" + kMark + "b");
  EXPECT_EQ(game::displayName("a\nb\rc\x07"
                              "d\x7F"),
            "a" + kMark + "b" + kMark + "c" + kMark + "d" + kMark);
  EXPECT_EQ(game::displayName("a\xFF"
                              "b"),
            "a" + kMark + "b");
  EXPECT_EQ(game::displayName("Ze\u200Bd"), "Ze" + kMark + "d");
  EXPECT_EQ(game::displayName("a\u00A0b"), "a b");
  EXPECT_EQ(game::displayName(std::string(100000, 'W')), std::string(40, 'W') + "\u2026");
  EXPECT_EQ(game::displayName("Derby Dee"), "Derby Dee");
}

}  // namespace
