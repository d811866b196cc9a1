// The pack opener's rules without a scene: bins and windows, position filters,
// the doubled candidates, the draw's ranges and its refusals, the odds, the
// entries and both cuts, the refund table, pages and the reveal rule.
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/Random.h"
#include "engine/platform/Paths.h"
#include "game/data/PersistentManager.h"
#include "game/packs/PackRules.h"

using namespace game;
using namespace game::packs;

namespace {

// Exercises the pack rules as plain functions over a vector of cards. A draw goes through
// buildPool, drawableOdds, chooseBin and candidates, and drawPack writes its picks into the
// caller's slots. Pools, candidate lists and slots hold positions in the database vector, not
// player ids, so a test must not reorder that vector between building a pool and reading the
// slots. The random generator is shared, so each test that draws seeds it first and its counts
// repeat from run to run. The odds tests set packOdds against the same steps worked out in the
// test and against counted openings.
JugadorZan card(int id, int media, std::string pos = "ST", int tipo = 3, int reputacion = 1) {
  JugadorZan j;
  j.playerId = std::to_string(id);
  j.nombre = "P" + j.playerId;
  j.media = media;
  j.posicion = std::move(pos);
  j.tipo = tipo;
  j.reputacion = reputacion;
  return j;
}

// Every rating from 40 to 99, three players each, positions in turn.
std::vector<JugadorZan> wideDatabase() {
  // The index is id % 8 and ids start at 1, so the first card is a CB and the first GK is id 8,
  // rated 42. Eight positions over three cards a rating never line up, so each position turns up
  // among low and high ratings alike.
  static const char* kPositions[] = {"GK", "CB", "CM", "CAM", "ST", "LW", "RM", "LWB"};
  std::vector<JugadorZan> db;
  int id = 1;
  for (int media = 40; media <= 99; ++media) {
    for (int k = 0; k < 3; ++k, ++id) db.push_back(card(id, media, kPositions[id % 8]));
  }
  return db;
}

std::vector<int> draw(const std::vector<JugadorZan>& db, int n, bool especial = false) {
  const PackInfo& info = pack(n);
  // Starts empty, so no card of an earlier opening is barred. A refusal is reported with EXPECT
  // because GoogleTest's fatal checks need a function that returns void; the caller still gets the
  // slots and has to check their number.
  std::vector<int> slots;
  const DrawResult r = drawPack(db, buildPool(db, info), info, especial, slots);
  EXPECT_TRUE(r.ok) << r.why;
  return slots;
}

// Both ends are exclusive: bin 3 with 62 and 64 admits just 63, and bin 16 with 87 and 90 admits
// 88 and 89. Bin 17 admits 89 too, so one rating can owe its chance to two bins. Ratings 45 and 99
// are the outermost ends and fit no bin.
TEST(PackRules, BinWindowsOverlapAndExcludeTheEnds) {
  const std::map<int, std::pair<int, int>> expected = {{0, {45, 60}},  {1, {45, 62}},  {2, {60, 63}},
                                                       {3, {62, 64}},  {9, {73, 75}},  {10, {74, 82}},
                                                       {12, {82, 85}}, {16, {87, 90}}, {17, {88, 99}}};
  for (auto [bin, bounds] : expected) {
    EXPECT_EQ(binWindow(bin).lower, bounds.first) << bin;
    EXPECT_EQ(binWindow(bin).upper, bounds.second) << bin;
  }
  for (int j = 0; j < kBinCount; ++j) {
    EXPECT_FALSE(binWindow(j).admits(45));
    EXPECT_FALSE(binWindow(j).admits(99));
  }
}

TEST(PackRules, CatalogueSumsAndRunningTotalsInSinglePrecision) {
  EXPECT_EQ(pack(0).cards, 10);
  EXPECT_EQ(pack(11).cards, 30);
  EXPECT_EQ(pack(10).price, 750);
  EXPECT_FLOAT_EQ(weightSum(pack(0).odds), 1156.1125f);
  EXPECT_FLOAT_EQ(weightSum(pack(2).odds), 442.0f);
  // r at a running total lands in that bin; a hair above it, in the next one with weight.
  EXPECT_EQ(chooseBin(pack(3).odds, 1.0f), 10);
  // Bin 10 brings the running total to 100, so r up to and including 100 stays in it.
  EXPECT_EQ(chooseBin(pack(3).odds, 100.0f), 10);
  EXPECT_EQ(chooseBin(pack(3).odds, 100.01f), 11);
  // The draw takes r from 1 up to the sum, so the sum itself must still land in a bin.
  EXPECT_EQ(chooseBin(pack(3).odds, weightSum(pack(3).odds)), 17);
  EXPECT_EQ(pack(7).filter, PositionFilter::Defenders);
  EXPECT_EQ(pack(9).filter, PositionFilter::Attackers);
}

TEST(PackRules, PositionFiltersPutCamInTwo) {
  EXPECT_TRUE(admitsPosition(PositionFilter::Midfielders, "CAM"));
  EXPECT_TRUE(admitsPosition(PositionFilter::Attackers, "CAM"));
  EXPECT_FALSE(admitsPosition(PositionFilter::Defenders, "CAM"));
  EXPECT_TRUE(admitsPosition(PositionFilter::Defenders, "GK"));
  EXPECT_FALSE(admitsPosition(PositionFilter::Defenders, "gk"));
  EXPECT_FALSE(admitsPosition(PositionFilter::Attackers, "CM"));
}

TEST(PackRules, EachPackDrawsInsideItsRatingRangeAndFilter) {
  engine::random::seed(7);
  const std::vector<JugadorZan> db = wideDatabase();
  // The lowest and highest rating of each pack, by pack number. They follow from the exclusive bin
  // ends: pack 0 starts at 46 because its lowest window opens at 45, and 98 is the ceiling because
  // the top window closes at 99.
  const std::pair<int, int> ranges[kPackCount] = {{46, 98}, {46, 64}, {65, 74}, {75, 98}, {75, 98}, {75, 98},
                                                  {75, 98}, {75, 98}, {75, 98}, {75, 98}, {75, 98}, {75, 98}};
  for (int n = 0; n < kPackCount; ++n) {
    int lowest = 99, highest = 0;
    for (int round = 0; round < 300; ++round) {
      const std::vector<int> slots = draw(db, n);
      ASSERT_EQ(static_cast<int>(slots.size()), pack(n).cards);
      // A sorted copy puts equal indexes side by side for adjacent_find. The rule is about
      // records: two records of one player in a pack would pass.
      std::vector<int> sorted = slots;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a record twice in pack " << n;
      for (int i : slots) {
        const JugadorZan& c = db[static_cast<std::size_t>(i)];
        lowest = std::min(lowest, c.media);
        highest = std::max(highest, c.media);
        EXPECT_TRUE(admitsPosition(pack(n).filter, c.posicion)) << n << " " << c.posicion;
      }
    }
    EXPECT_GE(lowest, ranges[n].first) << "pack " << n;
    EXPECT_LE(highest, ranges[n].second) << "pack " << n;
    if (n == 1 || n == 2) {  // the cheap packs' weights reach both ends often
      EXPECT_EQ(lowest, ranges[n].first) << "pack " << n;
      EXPECT_EQ(highest, ranges[n].second) << "pack " << n;
    }
  }
}

// One bin's worth of cards: how often a code-9/10/7 card comes out against an
// ordinary one of the same rating, in the free pack, an advert pack, a position pack.
TEST(PackRules, DoubledCandidatesAreTwiceAsLikely) {
  struct Case {
    int packNumber;
    bool especial;
    int tipo;
    double ratio;
  };
  // Code 9 counts double in packs 0 and 3, and code 10 in pack 0. Code 7 does so in pack 0 when
  // especial is set. Pack 7 filters by position and doubles neither 9 nor, with especial, 7.
  const Case cases[] = {{0, false, 9, 2.0}, {0, false, 10, 2.0}, {0, false, 7, 1.0}, {0, true, 7, 2.0},
                        {3, false, 9, 2.0}, {7, false, 9, 1.0},  {7, true, 7, 1.0}};
  for (const Case& c : cases) {
    engine::random::seed(11);
    // Rating 63 is bin 3's only rating; 80 sits in bins 10 and 11.
    const int media = c.packNumber == 0 ? 63 : 80;
    std::vector<JugadorZan> db;
    // The special card is index 0, so counts[0] is its tally. Listed twice it holds 2 of 21
    // entries, about 19048 of 200000 picks against 9524 for an ordinary card, a ratio of 2. Listed
    // once, each of the 20 expects 10000.
    for (int k = 0; k < 20; ++k) db.push_back(card(k + 1, media, "CB", k == 0 ? c.tipo : 3));
    for (int k = 0; k < 40; ++k) db.push_back(card(100 + k, 55, "CB"));
    std::map<int, int> counts;
    const PackInfo& info = pack(c.packNumber);
    const std::vector<int> pool = buildPool(db, info);
    const std::vector<int> cands = candidates(db, pool, c.packNumber == 0 ? 3 : 10, info.filter, c.especial);
    ASSERT_FALSE(cands.empty());
    const int n = 200000;
    for (int i = 0; i < n; ++i)
      ++counts[cands[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(cands.size())))]];
    const double special = counts[0];
    const double ordinary = (n - special) / 19.0;
    // Chance moves the ratio by about 0.015 at this number of picks, so 0.08 is wide enough to
    // hold and still far from mistaking 1 for 2.
    EXPECT_NEAR(special / ordinary, c.ratio, 0.08) << "pack " << c.packNumber << " code " << c.tipo;
  }
}

TEST(PackRules, DrawMeasuresTheDoubledCardAcrossWholePacks) {
  engine::random::seed(5);
  std::vector<JugadorZan> db;
  // Card 0 holds 2 of 61 entries. Twelve picks without repeats miss it with chance (49 x 48) / (61
  // x 60), about 0.643, so it is in 0.357 of the packs. An ordinary card is in about 0.197 of
  // them, which puts the ratio near 1.81.
  for (int k = 0; k < 60; ++k) db.push_back(card(k + 1, 78, "ST", k == 0 ? 10 : 3));
  int special = 0, ordinary = 0;
  for (int round = 0; round < 20000; ++round) {
    std::vector<int> slots;
    ASSERT_TRUE(drawPack(db, buildPool(db, pack(3)), pack(3), false, slots).ok);
    for (int i : slots) (i == 0 ? special : ordinary)++;
  }
  // Without repeats in a pack the doubled card is held in a little under twice the share.
  const double ratio = special / (ordinary / 59.0);
  EXPECT_GT(ratio, 1.7);
  EXPECT_LT(ratio, 2.0);
}

TEST(PackRules, StaleSlotsCountAsInThePackUntilOverwritten) {
  engine::random::seed(3);
  // Thirteen gold cards for twelve slots: reopening the pack, its first slot can only
  // take the card the last opening left out; with twelve cards it is refused.
  std::vector<JugadorZan> db;
  for (int k = 0; k < 13; ++k) db.push_back(card(k + 1, 76 + k % 5));
  for (int round = 0; round < 30; ++round) {
    std::vector<int> slots;
    ASSERT_TRUE(drawPack(db, buildPool(db, pack(3)), pack(3), false, slots).ok);
    std::vector<int> sorted = slots;
    std::sort(sorted.begin(), sorted.end());
    // sorted holds twelve of the indexes 0 to 12, so the first value that differs from its place
    // gives the missing one: with 4 left out, sorted[4] is 5. If all twelve match, the missing
    // index is 12, the start value.
    int missing = 12;
    for (int k = 0; k < 12; ++k) {
      if (sorted[static_cast<std::size_t>(k)] != k) {
        missing = k;
        break;
      }
    }
    // slots goes in full this time. Slot 0 can take just the card left out; that frees slot 0's
    // old card, which is then the one choice for slot 1, and so on down the pack.
    ASSERT_TRUE(drawPack(db, buildPool(db, pack(3)), pack(3), false, slots).ok);
    EXPECT_EQ(slots[0], missing);
  }
  db.pop_back();
  std::vector<int> slots;
  ASSERT_TRUE(drawPack(db, buildPool(db, pack(3)), pack(3), false, slots).ok);
  // All twelve cards still count as in the pack, so slot 0 has no card to take. The draw must
  // refuse, as picking again until a new card came would not end.
  EXPECT_FALSE(drawPack(db, buildPool(db, pack(3)), pack(3), false, slots).ok);
}

TEST(PackRules, DrawRefusesWhenNoBinCanBeFilled) {
  engine::random::seed(1);
  struct Case {
    const char* what;
    std::vector<JugadorZan> db;
    int packNumber;
  };
  std::vector<JugadorZan> fewGold;
  for (int k = 0; k < 11; ++k) fewGold.push_back(card(k + 1, 80));
  const Case cases[] = {
      {"no gold card at all", {card(1, 60), card(2, 70)}, 3},
      {"no defender", {card(1, 80, "ST"), card(2, 90, "CM")}, 7},
      {"eleven cards for twelve slots", fewGold, 3},
      {"only ratings no bin admits", {card(1, 45), card(2, 99)}, 0},
  };
  for (const Case& c : cases) {
    // Marker values, there to show that a refusal neither resizes nor overwrites the caller's
    // slots.
    std::vector<int> slots = {5, 6};
    const DrawResult r = drawPack(c.db, buildPool(c.db, pack(c.packNumber)), pack(c.packNumber), false, slots);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.why.empty()) << c.what;
    EXPECT_EQ(slots, (std::vector<int>{5, 6})) << c.what << ": refused draws leave the pack as it was";
  }
}

TEST(PackRules, EmptyBinsGetNoWeight) {
  // Only ratings 76 and 90: bins 11, 10 (76) and 17 (90) keep their weights.
  const std::vector<JugadorZan> db = {card(1, 76), card(2, 90)};
  // 76 lies in bins 10 and 11, while 90 is the excluded end of bin 16 and so belongs to 17 alone.
  // Kept weights equal the catalogue's exactly: they are not scaled up for the dropped bins, so
  // the sum the draw uses shrinks instead.
  const auto odds = drawableOdds(db, buildPool(db, pack(3)), pack(3).odds);
  for (int j = 0; j < kBinCount; ++j) {
    const bool kept = j == 10 || j == 11 || j == 17;
    EXPECT_EQ(odds[static_cast<std::size_t>(j)], kept ? pack(3).odds[static_cast<std::size_t>(j)] : 0.0f) << j;
  }
}

TEST(PackRules, OddsAddUpAndFollowThePackRange) {
  const std::vector<JugadorZan> db = wideDatabase();
  for (int n = 0; n < kPackCount; ++n) {
    const Odds o = packOdds(db, pack(n), false);
    ASSERT_TRUE(o.drawable);
    double total = 0;
    // The rating bands cover the whole pack and add up to 1 by themselves. The special share
    // counts some of the same cards again and must not be added in.
    for (double s : o.byRating) total += s;
    EXPECT_NEAR(total, 1.0, 1e-9) << n;
  }
  EXPECT_NEAR(packOdds(db, pack(1), false).byRating[0], 1.0, 1e-9);
  EXPECT_NEAR(packOdds(db, pack(2), false).byRating[1], 1.0, 1e-9);
  EXPECT_EQ(packOdds(db, pack(3), false).byRating[0], 0.0);
  EXPECT_FALSE(packOdds({card(1, 60)}, pack(3), false).drawable);
  EXPECT_EQ(describeOdds(packOdds({card(1, 60)}, pack(3), false)), "NO CARDS");
}

TEST(PackRules, EntriesCopiesAndCuts) {
  // An entry is the id, an underscore and the tipo, then, with extra copies, another underscore
  // and one star for each. 123_0_** therefore stands for three copies. entryIs ignores the stars
  // but needs the whole id and tipo to match.
  const JugadorZan gold = card(123, 80, "ST", 0);
  EXPECT_EQ(entryFor(gold), "123_0");
  EXPECT_EQ(entryFor(card(5, 80, "ST", -1)), "5_-1");
  EXPECT_EQ(withExtraCopy("123_0"), "123_0_*");
  EXPECT_EQ(withExtraCopy("123_0_*"), "123_0_**");
  EXPECT_TRUE(entryIs("123_0_**", gold));
  EXPECT_FALSE(entryIs("123_9", gold));
  EXPECT_FALSE(entryIs("1234_0", gold));
  EXPECT_FALSE(entryIs("123_x", gold));
  EXPECT_FALSE(entryIs("123", gold));
  EXPECT_EQ(parseEntry("123_0_***").stars, 3);
  struct Cut {
    const char* entry;
    bool resultSale;
    const char* after;
  };
  // With resultSale true one star goes; with false all of them go at once. The plain entry is the
  // floor either way, so the last copy is kept, and the second underscore leaves with the last
  // star.
  const Cut cuts[] = {{"123_0", true, "123_0"},     {"123_0_*", true, "123_0"},  {"123_0_**", true, "123_0_*"},
                      {"123_0", false, "123_0"},    {"123_0_*", false, "123_0"}, {"123_0_**", false, "123_0"},
                      {"123_0_***", false, "123_0"}};
  for (const Cut& c : cuts) EXPECT_EQ(cutEntry(c.entry, c.resultSale), c.after) << c.entry << " " << c.resultSale;
}

TEST(PackRules, RefundTable) {
  struct Case {
    int tipo, media, value;
  };
  const Case cases[] = {{0, 84, 20}, {0, 85, 35},  {9, 70, 60},  {2, 64, 5},  {5, 74, 10},
                        {6, 64, 55}, {-1, 90, 85}, {10, 75, 70}, {3, 65, 10}, {7, 99, 85}};
  for (const Case& c : cases) EXPECT_EQ(refundValue(c.tipo, c.media), c.value) << c.tipo << " " << c.media;
}

TEST(PackRules, PagesAndRevealAndFreePack) {
  EXPECT_EQ(pageCount(0), 0);
  EXPECT_EQ(pageCount(30), 1);
  EXPECT_EQ(pageCount(31), 2);
  EXPECT_EQ(pageCount(60), 2);
  EXPECT_EQ(pageCount(61), 3);
  struct Reveal {
    int media, reputacion, tipo;
    bool shown;
  };
  // Each shown row passes by one route: media 86, reputacion 4, or tipo 7, 9 or 10. The hidden
  // rows stop just short, at 85 and 3, or have tipo 8, which does not count.
  const Reveal reveals[] = {{86, 1, 0, true}, {85, 3, 0, false}, {80, 2, 8, false}, {76, 4, 3, true},
                            {70, 1, 7, true}, {70, 1, 9, true},  {70, 1, 10, true}};
  for (const Reveal& r : reveals) {
    // card() takes tipo before reputacion, the reverse of the rows above. Both are int, so a swap
    // would still compile.
    EXPECT_EQ(qualifiesForReveal(card(1, r.media, "ST", r.tipo, r.reputacion)), r.shown)
        << r.media << " " << r.reputacion << " " << r.tipo;
  }
}

// The free pack by the whole local date it was last taken; a preference file
// from before the date was kept has the day of the month alone.
TEST(PackRules, FreePackComparesWholeDatesAndOlderFilesByTheDayAlone) {
  const engine::clock::Date today{2026, 3, 5};
  struct Case {
    const char* what;
    int day;
    int date;
    bool offered;
  };
  // date is year x 10000 + month x 100 + day, so 5 March 2026 is 20260305. When it is not zero it
  // decides alone, and the same day of another month does not block the pack. When it is zero, day
  // is compared with today's day; 0 matches no day.
  const Case cases[] = {
      {"never taken", 0, 0, true},
      {"taken today", 5, 20260305, false},
      {"taken yesterday", 4, 20260304, true},
      {"taken on the 5th of last month", 5, 20260205, true},
      {"taken on the 5th a year ago", 5, 20250305, true},
      {"older file: taken on a 5th", 5, 0, false},
      {"older file: taken on a 4th", 4, 0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(freePackOffered(c.day, c.date, today), c.offered) << c.what;
}

TEST(PackRules, OddsTableAndTheTimeToTheNextFreePack) {
  const Odds gold = packOdds(wideDatabase(), pack(3), false);
  const std::vector<OddsRow> rows = oddsTable(gold);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].name, "64 or less");
  EXPECT_EQ(rows[0].value, "0.0%");
  EXPECT_EQ(rows[5].name, "SPECIAL");
  EXPECT_TRUE(oddsTable(packOdds({card(1, 60)}, pack(3), false)).empty());
  EXPECT_EQ(oddsSummary(packOdds({card(1, 60)}, pack(3), false)), "NO CARDS");
  // Takes the seconds since midnight and rounds what is left of 86400 up to whole minutes: 86399
  // leaves 1 second and shows 00:01, 86339 leaves 61 and shows 00:02. A negative time reads as
  // midnight.
  const std::pair<int, const char*> times[] = {{0, "Next free pack in 24:00"},
                                               {12 * 3600, "Next free pack in 12:00"},
                                               {23 * 3600 + 59 * 60, "Next free pack in 00:01"},
                                               {86399, "Next free pack in 00:01"},
                                               {86340 - 1, "Next free pack in 00:02"},
                                               {-5, "Next free pack in 24:00"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(nextFreePackIn(seconds), text) << seconds;
}

TEST(PackRules, SortIsStableBestFirst) {
  const std::vector<JugadorZan> db = {card(1, 70), card(2, 80), card(3, 70), card(4, 80), card(5, 90)};
  std::vector<int> cards = {0, 1, 2, 3, 4};
  sortBestFirst(db, cards);
  EXPECT_EQ(cards, (std::vector<int>{4, 1, 3, 0, 2}));
}

}  // namespace

namespace {

// The shown odds are each bin's share split equally among its candidates, as
// candidates() lists them for a draw: summed candidate by candidate, they are
// the same to the last bit (the odds labels must not change by a rounding).
TEST(PackRules, ShownOddsAreTheCandidatesSharesToTheLastBit) {
  const std::optional<std::string> csv =
      engine::paths::readPackagedFile(std::string(PersistentManager::kDatabaseFile));
  std::vector<JugadorZan> packaged;
  // Without the packaged file the vector stays empty and the loop passes over it, so the wide
  // database is still checked. ParseCSVText returns a value when it fails.
  if (csv) {
    ASSERT_FALSE(PersistentManager::ParseCSVText(*csv, packaged).has_value());
  }
  const std::vector<JugadorZan> wide = wideDatabase();
  for (const std::vector<JugadorZan>* db : {static_cast<const std::vector<JugadorZan>*>(&packaged), &wide}) {
    if (db->empty()) continue;
    for (int n = 0; n < kPackCount; ++n) {
      for (bool especial : {false, true}) {
        SCOPED_TRACE("pack " + std::to_string(n) + (especial ? " advert" : "") + ", " +
                     std::to_string(db->size()) + " cards");
        const PackInfo& info = pack(n);
        const std::vector<int> pool = buildPool(*db, info);
        const auto odds = drawableOdds(*db, pool, info.odds);
        const float sum = weightSum(odds);
        Odds expected;
        // Running totals stay in float like the weights and are widened for the share alone.
        // Summing in double could round differently and break the exact comparison below.
        float before = 0;
        for (int j = 0; j < kBinCount && sum >= 1.0f; ++j) {
          const float w = odds[static_cast<std::size_t>(j)];
          const float after = before + w;
          // r runs from 1 to the sum, not from 0. A first bin of weight 100 therefore covers 1 to
          // 100, a share of 99 / (sum - 1). When the sum is exactly 1, hi > lo fails and nothing
          // is divided by zero.
          const double lo = std::max(static_cast<double>(before), 1.0);
          const double hi = std::min(static_cast<double>(after), static_cast<double>(sum));
          const double share = w > 0 && hi > lo ? (hi - lo) / (static_cast<double>(sum) - 1.0) : 0;
          before = after;
          if (share <= 0) continue;
          const std::vector<int> cands = candidates(*db, pool, j, info.filter, especial);
          for (int c : cands) {
            const JugadorZan& card = (*db)[static_cast<std::size_t>(c)];
            const double each = share / static_cast<double>(cands.size());
            // Added one candidate at a time, since many small additions need not round to the same
            // double as one product. A doubled card is in the list twice and adds its part twice.
            expected.byRating[static_cast<std::size_t>(oddsBand(card.media))] += each;
            if (isSpecial(card.tipo)) expected.special += each;
          }
        }
        // Alone and with every pack at once (as the pack opener shows them).
        for (const Odds& shown : {packOdds(*db, info, especial), everyPackOdds(*db, especial)[n]}) {
          EXPECT_TRUE(shown.drawable);
          for (std::size_t b = 0; b < expected.byRating.size(); ++b)
            EXPECT_EQ(shown.byRating[b], expected.byRating[b]) << "band " << b;
          EXPECT_EQ(shown.special, expected.special);
        }
      }
    }
  }
}

// The odds a pack shows against many openings drawn by the same rules, over the
// packaged player database.
TEST(PackRules, ShownOddsAgreeWithManyOpeningsOfEachPack) {
  const std::optional<std::string> csv =
      engine::paths::readPackagedFile(std::string(PersistentManager::kDatabaseFile));
  if (!csv) GTEST_SKIP() << "no packaged player database";
  std::vector<JugadorZan> db;
  ASSERT_FALSE(PersistentManager::ParseCSVText(*csv, db).has_value());
  engine::random::seed(2024);
  constexpr int kOpenings = 3000;
  for (int n = 0; n < kPackCount; ++n) {
    for (bool especial : {false, true}) {
      if (especial && n != 0) continue;  // the advert pack's doubled code 7, once
      SCOPED_TRACE("pack " + std::to_string(n) + (especial ? " advert" : ""));
      const PackInfo& info = pack(n);
      const Odds shown = packOdds(db, info, especial);
      ASSERT_TRUE(shown.drawable);
      const std::vector<int> pool = buildPool(db, info);
      std::array<double, 5> bands{};
      double special = 0, cards = 0;
      // Kept from one opening to the next, so each draw also has the previous pack's remaining
      // cards barred.
      std::vector<int> slots;
      for (int i = 0; i < kOpenings; ++i) {
        ASSERT_TRUE(drawPack(db, pool, info, especial, slots).ok);
        for (int c : slots) {
          const JugadorZan& card = db[static_cast<std::size_t>(c)];
          bands[static_cast<std::size_t>(oddsBand(card.media))] += 1;
          if (isSpecial(card.tipo)) special += 1;
          cards += 1;
        }
      }
      // Within a point (and a fifth of the share) of what the pack says.
      for (std::size_t b = 0; b < bands.size(); ++b) {
        // The limit grows with the share: 0.01 for a share of zero, 0.035 for a half. It has to
        // absorb chance and the shift from barring repeats, which the shown odds of a single pick
        // leave out.
        EXPECT_NEAR(bands[b] / cards, shown.byRating[b], 0.01 + shown.byRating[b] * 0.05) << "band " << b;
      }
      EXPECT_NEAR(special / cards, shown.special, 0.01 + shown.special * 0.05);
    }
  }
}

}  // namespace

namespace {

// The draw lists a bin's candidates from the pool by rating; the listing by the
// plain rule (pool order, doubled cards twice) is the same, so with one seed both
// give the same pack.
TEST(PackRules, DrawUsesTheCandidatesInPoolOrder) {
  std::vector<JugadorZan> db;
  // k x 7 mod 20 walks the ratings 76 to 95 out of order, ten cards to each. Pool order and rating
  // order thus differ, and a draw listing its candidates rating by rating would pick other cards.
  for (int k = 0; k < 200; ++k) db.push_back(card(k, 76 + (k * 7) % 20, "ST", k % 11 == 0 ? 9 : 3));
  const PackInfo& info = pack(11);
  const std::vector<int> pool = buildPool(db, info);
  engine::random::seed(9);
  std::vector<int> slots;
  ASSERT_TRUE(drawPack(db, pool, info, false, slots).ok);
  // Replays the draw's random numbers against the plain candidate lists.
  engine::random::seed(9);
  const auto odds = drawableOdds(db, pool, info.odds);
  const float sum = weightSum(odds);
  // -1 is no index, so unfilled places never match a pick in the search for repeats.
  std::vector<int> expected(static_cast<std::size_t>(info.cards), -1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The random calls must come in drawPack's order: one float for the bin, one integer for the
    // card, and after a repeat another integer from the same bin. One call more or less would
    // shift the sequence and change the cards that follow.
    const int bin = chooseBin(odds, engine::random::range(1.0f, sum));
    const std::vector<int> cands = candidates(db, pool, bin, info.filter, false);
    int pick = cands[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(cands.size())))];
    while (std::find(expected.begin(), expected.end(), pick) != expected.end()) {
      pick = cands[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(cands.size())))];
    }
    expected[i] = pick;
  }
  EXPECT_EQ(slots, expected);
}

}  // namespace
