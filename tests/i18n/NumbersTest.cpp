// Numbers as each language writes them, and read back from a label by the
// games (the score is kept in its label).
#include <gtest/gtest.h>

#include <string>

#include "game/data/ScoreLabel.h"
#include "game/ui/Language.h"
#include "game/ui/Tr.h"

namespace {

// The chosen language is state shared by the whole process, so TearDown puts English back even
// after a failed expectation; otherwise the next test would start in whatever language the last
// loop reached.
class Numbers : public testing::Test {
 protected:
  void TearDown() override { game::language::use("en", PQ_TEST_LOCALEDIR); }
  static void speak(const char* code) { game::language::use(code, PQ_TEST_LOCALEDIR); }
};

// The cases sit on both sides of the first separator (999 has none, 1234 has one), and the minus
// sign stays outside the groups. French groups with U+202F, which takes three bytes in UTF-8, so
// the mark can't be handled as a single char.
TEST_F(Numbers, ThousandsAreGroupedByTheLanguage) {
  const struct {
    const char* code;
    long long value;
    const char* shown;
  } cases[] = {
      {"en", 0, "0"},
      {"en", 999, "999"},
      {"en", 1234, "1,234"},
      {"en", -1234567, "-1,234,567"},
      {"de", 1234, "1.234"},
      {"es", 1234, "1.234"},
      {"it", 1234567, "1.234.567"},
      {"pt_BR", 100000, "100.000"},
      {"fr", 1234, "1\u202F234"},
      {"fr", 999, "999"},
      {"fr", 12345678, "12\u202F345\u202F678"},
  };
  for (const auto& c : cases) {
    speak(c.code);
    EXPECT_EQ(game::ui::number(c.value), c.shown) << c.code << " " << c.value;
  }
}

TEST_F(Numbers, DecimalsTakeTheLanguagesMark) {
  speak("en");
  // 4.25 is exact in binary, so this is a true tie and goes to the even digit: 4.2, not 4.3.
  EXPECT_EQ(game::ui::decimal(4.25, 1), "4.2");
  EXPECT_EQ(game::ui::decimal(12.5, 1), "12.5");
  for (const char* code : {"de", "es", "fr", "it", "pt_BR"}) {
    speak(code);
    EXPECT_EQ(game::ui::decimal(12.5, 1), "12,5") << code;
  }
}

// Besides the decimal mark, the gap before the sign differs: none, U+00A0 or the narrower U+202F.
// The two look alike on screen but compare as different bytes.
TEST_F(Numbers, PercentagesAreWrittenAsTheLanguageWritesThem) {
  const struct {
    const char* code;
    const char* shown;
  } cases[] = {{"en", "2.6%"},       {"it", "2,6%"},       {"pt_BR", "2,6%"},
               {"de", "2,6\u00A0%"}, {"es", "2,6\u00A0%"}, {"fr", "2,6\u202F%"}};
  for (const auto& c : cases) {
    speak(c.code);
    EXPECT_EQ(game::ui::percent(2.6, 1), c.shown) << c.code;
  }
}

TEST_F(Numbers, DatesAreWrittenAsTheLanguageWritesThem) {
  const struct {
    const char* code;
    const char* shown;
  } cases[] = {{"en", "2026-03-07"}, {"de", "07.03.2026"}, {"es", "07/03/2026"},
               {"fr", "07/03/2026"}, {"it", "07/03/2026"}, {"pt_BR", "07/03/2026"}};
  for (const auto& c : cases) {
    speak(c.code);
    EXPECT_EQ(game::ui::date(2026, 3, 7), c.shown) << c.code;
  }
}

// The games read the running score back from "SCORE: n": grouped digits must
// come back whole in every language.
TEST_F(Numbers, AScoreLabelReadsBackInEveryLanguage) {
  for (const char* code : {"en", "de", "es", "fr", "it", "pt_BR"}) {
    speak(code);
    // 2147483647 is the largest 32-bit int and shows three separators, so reading it back must
    // join four groups without overflowing.
    for (int value : {0, 7, 999, 1000, 1234, 65432, 1000000, 2147483647}) {
      const std::string label = game::ui::fill(tr("SCORE: {}"), game::ui::number(value));
      EXPECT_EQ(game::trailingNumber(label), value) << code << ": " << label;
    }
  }
  // Digits after a separator that are not a group of three are a number of their own.
  EXPECT_EQ(game::trailingNumber("ROUND 2.50"), 50);
  EXPECT_EQ(game::trailingNumber("1,2345"), 2345);
  // Three digits do follow the comma, but no digit stands before it, so there is nothing to join.
  EXPECT_EQ(game::trailingNumber(",123"), 123);
  // A label without digits gives no value, which keeps it distinct from a score of 0.
  EXPECT_EQ(game::trailingNumber("SCORE: "), std::nullopt);
}

TEST_F(Numbers, FillPutsTheValuesInOrderAndLeavesTheRest) {
  EXPECT_EQ(game::ui::fill("{} HAS", "MESSI"), "MESSI HAS");
  EXPECT_EQ(game::ui::fill("{} of {}", "3", "5"), "3 of 5");
  EXPECT_EQ(game::ui::fill("{} {} {}", "a", "b", "c"), "a b c");
  // A value without a gap is dropped, and a gap without a value stays as written.
  EXPECT_EQ(game::ui::fill("no gap", "x"), "no gap");
  EXPECT_EQ(game::ui::fill("{} and {}", "one"), "one and {}");
}

}  // namespace
