// The higher-or-lower rules without a scene: the attribute draw, the compared
// value, right and wrong answers with ties, points, card looks, dealing.
#include <gtest/gtest.h>

#include "game/higherlower/HigherLowerRules.h"

using namespace game;
using namespace game::higherlower;

namespace {

// Checks the rule functions as plain calls on hand-made cards, without a world or a scene. The
// tests mostly run tables of inputs and expected results, and print the input on a mismatch so
// that the failing row can be found. They follow a round's decisions: which attribute is asked,
// which value is compared, whether the answer is right and what it earns, then how cards look and
// which decks can be dealt.
JugadorZan card(std::string id, std::string pos, int media, int pac = 50) {
  JugadorZan j;
  j.playerId = std::move(id);
  j.nombre = "P" + j.playerId;
  j.posicion = std::move(pos);
  j.media = media;
  j.pac = pac;
  // These five values differ from each other and from the ratings and pace used below, so reading
  // the wrong field gives a wrong number instead of a lucky match.
  j.sho = 61;
  j.pas = 62;
  j.dri = 63;
  j.def = 64;
  j.phy = 65;
  return j;
}

TEST(HigherLowerRules, AttributeDrawAsksRatingFourTimesInTenAndAlwaysForGoalkeepers) {
  // The index is the drawn number: 0, 7, 8 and 9 give RATING, which makes four in ten, and 1 to 6
  // give one attribute each.
  const char* expected[10] = {"RATING",  "PACE",     "SHOOTING", "PASSING", "DRIBBLING",
                              "DEFENSE", "PHYSICAL", "RATING",   "RATING",  "RATING"};
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(attributeWord(r, false), expected[r]) << r;
    EXPECT_EQ(attributeWord(r, true), "RATING") << r;
  }
}

TEST(HigherLowerRules, EachWordComparesItsFieldAndAnythingElseTheRating) {
  const JugadorZan j = card("1", "ST", 80, 60);
  // The last two rows pin the fallback: the match is case-sensitive, so "pace" gives the rating 80
  // and not the pace 60, and so does an empty word.
  const std::pair<const char*, int> cases[] = {{"PACE", 60},      {"SHOOTING", 61}, {"PASSING", 62},
                                               {"DRIBBLING", 63}, {"DEFENSE", 64},  {"PHYSICAL", 65},
                                               {"RATING", 80},    {"pace", 80},     {"", 80}};
  for (const auto& [word, value] : cases) EXPECT_EQ(attributeValue(j, word), value) << word;
}

TEST(HigherLowerRules, EqualValuesLoseWithEitherButtonAndTheSentenceNamesTheOtherOne) {
  struct Case {
    int v1, v2, selected;
    bool right;
    const char* shown;
  };
  // The word shown is the pressed one after a right answer and the opposite one after a wrong one.
  // With 75 against 75 HIGHER is wrong and the sentence says LOWER, though neither is true of
  // equal values.
  const Case cases[] = {
      {80, 70, kHigher, true, "HIGHER"}, {80, 70, 0, false, "HIGHER"},      {70, 80, 0, true, "LOWER"},
      {70, 80, kHigher, false, "LOWER"}, {75, 75, kHigher, false, "LOWER"}, {75, 75, 0, false, "HIGHER"},
      {75, 75, 7, false, "HIGHER"},  // any value other than 1 means LOWER
  };
  for (const Case& c : cases) {
    const bool right = isRightAnswer(c.v1, c.v2, c.selected);
    EXPECT_EQ(right, c.right) << c.v1 << " " << c.v2 << " " << c.selected;
    EXPECT_EQ(relationShown(c.selected, right), c.shown) << c.v1 << " " << c.v2 << " " << c.selected;
  }
}

TEST(HigherLowerRules, RatingEarnsTenAndEveryOtherAttributeFifteen) {
  EXPECT_EQ(pointsFor("RATING"), 10);
  for (const char* word : {"PACE", "SHOOTING", "PASSING", "DRIBBLING", "DEFENSE", "PHYSICAL"}) {
    EXPECT_EQ(pointsFor(word), 15) << word;
  }
}

TEST(HigherLowerRules, CardLookTableRecoloursOnlyItsFourLooks) {
  const engine::Color yellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
  struct Case {
    int tipo, index;
    std::optional<engine::Color> colour;
  };
  // An empty colour means the look leaves the labels alone. Types without a look of their own,
  // such as 3 or -1, fall back to index 0, while the others use the type minus one, so 10 gives 9.
  const Case cases[] = {{-1, 0, {}},    {0, 0, {}},
                        {1, 1, {}},     {2, 2, {}},
                        {3, 0, {}},     {4, 0, {}},
                        {5, 4, yellow}, {6, 0, {}},
                        {7, 6, yellow}, {8, 7, engine::Color::white()},
                        {9, 0, {}},     {10, 9, engine::htmlColor("#ff6481")}};
  for (const Case& c : cases) {
    const CardLook look = cardLook(c.tipo);
    EXPECT_EQ(look.lookIndex, c.index) << c.tipo;
    EXPECT_EQ(look.labelColour, c.colour) << c.tipo;
  }
}

TEST(HigherLowerRules, AbbreviationsFollowThePosition) {
  // The leading space is part of the abbreviation because it is put straight after the number, as
  // in "70 DIV".
  EXPECT_EQ(abbreviations(false)[0], " PAC");
  EXPECT_EQ(abbreviations(false)[5], " PHY");
  EXPECT_EQ(abbreviations(true)[0], " DIV");
  EXPECT_EQ(abbreviations(true)[5], " POS");
  EXPECT_TRUE(isGoalkeeper(card("1", "GK", 80)));
  EXPECT_FALSE(isGoalkeeper(card("1", "gk", 80)));
}

TEST(HigherLowerRules, ADeckNeedsTwoDifferentPlayerIds) {
  EXPECT_FALSE(canDeal({}));
  EXPECT_FALSE(canDeal({card("1", "ST", 80)}));
  EXPECT_FALSE(canDeal({card("1", "ST", 80), card("1", "ST", 90)}));  // special edition of one player
  EXPECT_TRUE(canDeal({card("1", "ST", 80), card("1", "ST", 90), card("2", "ST", 70)}));
}

// The carried card is found by its id: a quiz league respells the name in the
// database (the roster's spelling), which must not drop the card.
TEST(HigherLowerRules, TheCarriedCardIsFoundByItsIdWhateverItsNameNowReads) {
  JugadorZan carried = card("7", "ST", 88);
  carried.tipo = 2;
  JugadorZan renamed = carried;
  renamed.nombre = "ROSTER SPELLING";
  JugadorZan otherEdition = carried;
  otherEdition.tipo = 9;
  otherEdition.media = 93;
  const JugadorZan stranger = card("8", "ST", 88);
  struct Case {
    const char* what;
    std::vector<JugadorZan> deck;
    std::optional<std::size_t> found;
  };
  // The id alone is not enough: an edition with another type and rating is not the carried card.
  // Where two records fit, the identical one wins even if a renamed copy comes earlier, so
  // {renamed, carried} gives 1.
  const Case cases[] = {
      {"the same record", {stranger, carried}, 1},
      {"renamed by a roster", {stranger, renamed}, 1},
      {"the exact record before a renamed copy", {renamed, carried}, 1},
      {"only another edition of the player", {stranger, otherEdition}, std::nullopt},
      {"the edition itself among others", {otherEdition, renamed}, 1},
      {"gone from the database", {stranger}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(findCarried(c.deck, carried), c.found) << c.what;
}

}  // namespace
