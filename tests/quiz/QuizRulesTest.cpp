// The quiz's plain rules: roster lines, the answer rows, the hint table and the
// letters the remove-letters hint takes away.
#include <gtest/gtest.h>

#include "game/quiz/QuizRules.h"
#include "game/quiz/QuizRosters.h"

using namespace game::quiz;

namespace {

TEST(QuizRules, RosterLinesAreNameDotIdAndAnythingAfterASecondDotIsIgnored) {
  struct Case {
    const char* line;
    bool ok;
    const char* nombre;
    const char* id;
    int code;
  };
  const Case cases[] = {
      {"HUGO_MORAIS.38186", true, "HUGO_MORAIS", "38186", 38186},
      {"GIL.177705.extra", true, "GIL", "177705", 177705},
      {"GIL.177705\r", true, "GIL", "177705", 177705},
      {"GIL", false, "", "", 0},
      {".12", false, "", "", 0},
      {"GIL.12a", false, "", "", 0},
      {"GIL.", false, "", "", 0},
      {"GIL.99999999999", false, "", "", 0},
  };
  for (const Case& c : cases) {
    const std::optional<RosterEntry> entry = parseRosterEntry(c.line);
    ASSERT_EQ(entry.has_value(), c.ok) << c.line;
    if (!c.ok) continue;
    EXPECT_EQ(entry->nombre, c.nombre);
    EXPECT_EQ(entry->playerId, c.id);
    EXPECT_EQ(entry->code, c.code);
  }
  EXPECT_EQ(rosterLines("A.1\r\n\nB.2\nC.3"), (std::vector<std::string>{"A.1", "B.2", "C.3"}));
}

TEST(QuizRules, TheAnswerBreaksAtItsFirstUnderscoreUnlessItIsTheFirstCharacter) {
  struct Case {
    const char* nombre;
    const char* answer;
    int uno, dos;
  };
  const Case cases[] = {
      {"MESSI", "MESSI", 5, 0},
      {"VAN_DEBEEK", "VANDEBEEK", 3, 6},
      {"_ODD", "_ODD", 4, 0},
      {"A_B_C", "AB_C", 1, 3},  // the second underscore is a letter like any other
  };
  for (const Case& c : cases) {
    const AnswerRows rows = splitAnswer(c.nombre);
    EXPECT_EQ(joined(rows.respuesta), c.answer) << c.nombre;
    EXPECT_EQ(rows.filaUno, c.uno) << c.nombre;
    EXPECT_EQ(rows.filaDos, c.dos) << c.nombre;
  }
  EXPECT_EQ(letters("ÉLAN").size(), 4u);  // one letter button per character, not per byte
}

TEST(QuizRules, HintButtonsFollowTheCoinsTable) {
  struct Case {
    int coins;
    bool fills, used, completed;
    HintButtons on;
  };
  const Case cases[] = {
      {24, false, false, false, {false, false, false}}, {25, false, false, false, {false, false, true}},
      {54, false, false, false, {false, false, true}},  {55, false, false, false, {false, true, true}},
      {99, false, false, false, {false, true, true}},   {100, false, false, false, {true, true, true}},
      {500, true, false, false, {true, false, true}},    // the answer fills every slot
      {500, false, true, false, {true, false, true}},    // removed once this puzzle
      {500, false, false, true, {false, false, false}},  // a solved player's view
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hintsAvailable(c.coins, c.fills, c.used, c.completed), c.on) << c.coins;
  }
}

TEST(QuizRules, RemoveLettersKeepsTheFirstButtonsCoveringTheAnswerInGridOrder) {
  const std::vector<LetterButton> keys = {{"A"}, {"B"}, {"A"}, {"C"}, {"B"}, {"Z"}};
  EXPECT_EQ(lettersToRemove(keys, {"A", "B"}), (std::vector<std::size_t>{2, 3, 4, 5}));
  // A letter locked by the show-letter hint that the answer no longer needs:
  // an interactable duplicate goes instead of it.
  const std::vector<LetterButton> locked = {{"A"}, {"B"}, {"A", false, 1}, {"Q"}};
  EXPECT_EQ(lettersToRemove(locked, {"A", "B"}), (std::vector<std::size_t>{0, 3}));
}

TEST(QuizRules, LeaguesUnlockAtTheirThresholds) {
  const int expected[] = {0, 0, 13, 39, 65, 90};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(unlockThreshold(k), expected[k]);
}

}  // namespace
