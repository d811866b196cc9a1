// The pack opener's rules: catalogue, draw, odds, entries, refunds, pages.
#include "game/packs/PackRules.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/platform/Random.h"
#include "game/ui/Tr.h"

namespace game::packs {

namespace {

using Weights = std::array<float, kBinCount>;

// Bins 0-4, 5-9 and 10-17 of the weight table, per pack.
constexpr Weights kFree = {100, 100, 100, 100,  100,  100,  100,   100,    100,
                           100, 100, 38,  9.2f, 4.6f, 2.3f, 1.15f, 0.575f, 0.2875f};
// Weights are relative, not percentages. Here five bins of 100 sum to 500, so each takes about a
// fifth of the draws, and a bin of weight 0 never comes out.
constexpr Weights kLow = {100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Weights kMid = {0, 0, 0, 0, 0, 100, 100, 100, 80, 62, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Weights kGold3 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 32.8f, 16.4f, 8.2f, 4.1f, 2.05f, 1.025f};
constexpr Weights kGold4 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 84, 42, 21, 10.5f, 5.25f, 2.625f, 1.3125f};
constexpr Weights kGold5 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 86.4f, 43.2f, 21.6f, 10.8f, 5.4f, 2.7f};
constexpr Weights kGold6 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100, 100, 52.8f, 26.4f, 13.2f, 6.6f};
// Shared by the three position packs, so a change here moves the odds of all of them at once.
constexpr Weights kPosition = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 59.2f, 29.6f, 14.8f, 7.4f, 3.7f, 1.85f};
constexpr Weights kGold10 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100, 80, 40, 20, 10, 5};
constexpr Weights kGold11 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100, 100, 51.2f, 25.6f, 12.8f, 6.4f};

// The position in this table is the pack number that pack() takes, so reordering the rows changes
// which pack a number opens. Each row gives the cards, the lowest and highest rating (both
// included), the price, the position filter and the bin weights.
const std::array<PackInfo, kPackCount> kPacks = {{
    {10, 0, 99, 0, PositionFilter::None, kFree},
    {12, 0, 64, 50, PositionFilter::None, kLow},
    {12, 65, 74, 100, PositionFilter::None, kMid},
    {12, 75, 99, 200, PositionFilter::None, kGold3},
    {24, 75, 99, 350, PositionFilter::None, kGold4},
    {12, 75, 99, 400, PositionFilter::None, kGold5},
    {12, 75, 99, 450, PositionFilter::None, kGold6},
    {12, 75, 99, 500, PositionFilter::Defenders, kPosition},
    {12, 75, 99, 500, PositionFilter::Midfielders, kPosition},
    {12, 75, 99, 500, PositionFilter::Attackers, kPosition},
    {24, 75, 99, 750, PositionFilter::None, kGold10},
    {30, 75, 99, 850, PositionFilter::None, kGold11},
}};

// Empty slots hold -1, which is no database index, so they never match a card.
bool contains(const std::vector<int>& slots, int card) {
  return std::find(slots.begin(), slots.end(), card) != slots.end();
}

// Whether a bin can come out of a draw with r in [1, sum]: it has weight and its
// running total reaches 1.
std::array<bool, kBinCount> reachableBins(const Weights& odds) {
  std::array<bool, kBinCount> reachable{};
  float total = 0;
  for (int j = 0; j < kBinCount; ++j) {
    total += odds[static_cast<std::size_t>(j)];
    // chooseBin takes the first bin whose running total reaches r, and r is at least 1, so a bin
    // whose total is still below 1 cannot be chosen. With weights 0.5, 0.5 and 100, bin 0 stops at
    // 0.5 and is unreachable, while bin 1 reaches 1.0 and counts.
    reachable[static_cast<std::size_t>(j)] = odds[static_cast<std::size_t>(j)] > 0 && total >= 1.0f;
  }
  return reachable;
}

}  // namespace

const PackInfo& pack(int n) {
  // The assert is the only range check: the caller must pass 0 to kPackCount - 1.
  assert(n >= 0 && n < kPackCount);
  return kPacks[static_cast<std::size_t>(n)];
}

// Both bounds are exclusive, as the loops from lower + 1 to below upper read them. A bin spans
// from the entry before its own to the entry after it, so neighbouring windows overlap and one
// rating can belong to two bins.
Window binWindow(int j) {
  assert(j >= 0 && j < kBinCount);
  const std::size_t k = static_cast<std::size_t>(j);
  return Window{j == 0 ? kOddMedia[0] : kOddMedia[k - 1], j == kBinCount - 1 ? 99 : kOddMedia[k + 1]};
}

// CAM counts both as a midfielder and as an attacker, so the filters are not disjoint and a card
// may be in the pools of two position packs.
bool admitsPosition(PositionFilter filter, std::string_view p) {
  switch (filter) {
    case PositionFilter::None: return true;
    case PositionFilter::Defenders:
      return p == "GK" || p == "CB" || p == "RB" || p == "LB" || p == "RWB" || p == "LWB";
    case PositionFilter::Midfielders: return p == "CM" || p == "CAM" || p == "CDM" || p == "LM" || p == "RM";
    case PositionFilter::Attackers:
      return p == "ST" || p == "RW" || p == "CAM" || p == "LW" || p == "CF" || p == "RF" || p == "LF";
  }
  return false;
}

// The pool holds indices in ascending database order, which drawPack relies on when it sorts a
// bin's candidates back into pool order. The indices go stale if the database is reordered.
std::vector<int> buildPool(const std::vector<JugadorZan>& db, const PackInfo& info) {
  std::vector<int> pool;
  for (std::size_t i = 0; i < db.size(); ++i) {
    const JugadorZan& card = db[i];
    if (card.media < info.mediaMinima || card.media > info.medialimite) continue;
    if (!admitsPosition(info.filter, card.posicion)) continue;
    pool.push_back(static_cast<int>(i));
  }
  return pool;
}

int candidateCopies(const JugadorZan& card, PositionFilter filter, bool especial) {
  return candidateCopies(card.tipo, filter, especial);
}

// A card listed twice among the candidates is twice as likely to be picked within its bin. Codes 9
// and 10 are always doubled in unfiltered packs, code 7 only when especial is set, and a position
// pack doubles nothing.
int candidateCopies(std::int32_t tipo, PositionFilter filter, bool especial) {
  if (filter != PositionFilter::None) return 1;
  if (tipo == 9 || tipo == 10 || (tipo == 7 && especial)) return 2;
  return 1;
}

std::vector<int> candidates(const std::vector<JugadorZan>& db, const std::vector<int>& pool, int bin,
                            PositionFilter filter, bool especial) {
  const Window window = binWindow(bin);
  std::vector<int> out;
  for (int i : pool) {
    const JugadorZan& card = db[static_cast<std::size_t>(i)];
    if (!window.admits(card.media)) continue;
    const int copies = candidateCopies(card, filter, especial);
    for (int c = 0; c < copies; ++c) out.push_back(i);
  }
  return out;
}

namespace {

using Held = std::array<bool, 100>;  // the ratings a pool holds

// Ratings outside 0-99 are ignored, just as drawPack leaves them out of its rating buckets, so
// such a card cannot keep a bin alive that then has nothing to pick.
void hold(Held& held, std::int32_t media) {
  if (media >= 0 && media < static_cast<std::int32_t>(held.size())) held[static_cast<std::size_t>(media)] = true;
}

// The pack's weights, with every bin that admits none of the held ratings set to 0.
Weights drawableOdds(const Held& held, const Weights& odds) {
  Weights out = odds;
  for (int j = 0; j < kBinCount; ++j) {
    const Window window = binWindow(j);
    bool filled = false;
    for (std::int32_t media = std::max(window.lower + 1, 0); media < window.upper && !filled; ++media) {
      filled = held[static_cast<std::size_t>(media)];
    }
    // Clearing the weight takes the bin out of the sum, so the bins left share its chance in
    // proportion to their own weights. Otherwise a draw could land on a bin with no candidates.
    if (!filled) out[static_cast<std::size_t>(j)] = 0;
  }
  return out;
}

}  // namespace

Weights drawableOdds(const std::vector<JugadorZan>& db, const std::vector<int>& pool, const Weights& odds) {
  Held held{};
  for (int i : pool) hold(held, db[static_cast<std::size_t>(i)].media);
  return drawableOdds(held, odds);
}

// Adds in the same order and precision as chooseBin's running total, so that the upper limit of r
// matches the total the bins reach.
float weightSum(const Weights& odds) {
  float sum = 0;
  for (float w : odds) sum += w;
  return sum;
}

// With the full weights of kGold3 and r = 210, the running total is 100 at bin 10, 200 at bin 11
// and 232.8 at bin 12, so bin 12 is chosen. The weight test stops a leading empty bin from
// matching when r is 0 or less. The result is -1 when r lies above the final total.
int chooseBin(const Weights& odds, float r) {
  float total = 0;
  for (int j = 0; j < kBinCount; ++j) {
    total += odds[static_cast<std::size_t>(j)];
    if (total >= r && odds[static_cast<std::size_t>(j)] > 0) return j;
  }
  return -1;
}

// Fills every slot with a different card or fails with a reason. The work is done on a copy, so a
// refusal leaves the caller's slots as they were.
DrawResult drawPack(const std::vector<JugadorZan>& db, const std::vector<int>& pool, const PackInfo& info,
                    bool especial, std::vector<int>& slots) {
  const Weights odds = drawableOdds(db, pool, info.odds);
  const float sum = weightSum(odds);
  // r is drawn from 1 to sum, so a sum below 1 leaves no valid range.
  if (sum < 1.0f) return {false, "no rating bin of the pack has a card in the database"};
  const std::array<bool, kBinCount> reachable = reachableBins(odds);

  // The pool by rating, read once: a bin's candidates are the pool cards of the
  // ratings in its window, put back in pool order (the pool is in database order).
  std::array<std::vector<int>, 100> byRating;
  for (int i : pool) {
    const std::int32_t media = db[static_cast<std::size_t>(i)].media;
    if (media < 0 || media >= static_cast<std::int32_t>(byRating.size())) continue;
    const int copies = candidateCopies(db[static_cast<std::size_t>(i)], info.filter, especial);
    for (int c = 0; c < copies; ++c) byRating[static_cast<std::size_t>(media)].push_back(i);
  }
  // Each bin's candidates, listed when first needed.
  std::array<std::optional<std::vector<int>>, kBinCount> byBin;
  // The returned reference stays valid while other bins are listed, because byBin is a fixed array
  // and a list is not rebuilt once cached.
  auto binCandidates = [&](int j) -> const std::vector<int>& {
    auto& cached = byBin[static_cast<std::size_t>(j)];
    if (!cached) {
      const Window window = binWindow(j);
      std::vector<int> list;
      for (std::int32_t media = std::max(window.lower + 1, 0); media < window.upper; ++media) {
        const std::vector<int>& bucket = byRating[static_cast<std::size_t>(media)];
        list.insert(list.end(), bucket.begin(), bucket.end());
      }
      // Doubled cards end up side by side and the list matches what candidates() gives, so a given
      // random index picks the same card by either route.
      std::stable_sort(list.begin(), list.end());
      cached = std::move(list);
    }
    return *cached;
  };
  auto hasFree = [&](const std::vector<int>& cands, const std::vector<int>& pack) {
    return std::any_of(cands.begin(), cands.end(), [&](int c) { return !contains(pack, c); });
  };

  // Cards already in the caller's slots are kept at first. Each one blocks a repeat of itself
  // until its slot is overwritten, so pass empty slots for a draw independent of an earlier pack.
  std::vector<int> drawn = slots;
  drawn.resize(static_cast<std::size_t>(info.cards), -1);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    std::array<bool, kBinCount> spent{};  // bins whose candidates are all in the pack, for this slot
    while (true) {
      const float r = engine::random::range(1.0f, sum);
      const int j = chooseBin(odds, r);
      if (j < 0) continue;  // rounding at the top end; draw again
      const std::vector<int>& cands = binCandidates(j);
      if (!hasFree(cands, drawn)) {
        // Marking a bin as spent does not remove it from the draw: r may land on it again and is
        // simply drawn once more. The marks only spare the search below from testing the same bin
        // twice.
        spent[static_cast<std::size_t>(j)] = true;
        bool other = false;
        for (int k = 0; k < kBinCount && !other; ++k) {
          const std::size_t kk = static_cast<std::size_t>(k);
          // Unreachable bins must be skipped. If the only free card were in one of them, the
          // search would report hope and the loop would draw forever.
          if (!reachable[kk] || spent[kk]) continue;
          if (hasFree(binCandidates(k), drawn)) {
            other = true;
          } else {
            spent[kk] = true;
          }
        }
        if (!other) return {false, "every card the pack can hold is already in it"};
        continue;
      }
      const int n = static_cast<int>(cands.size());
      // The index is uniform over the list, so a card's two entries give it two chances.
      int pick = cands[static_cast<std::size_t>(engine::random::range(0, n))];
      while (contains(drawn, pick)) pick = cands[static_cast<std::size_t>(engine::random::range(0, n))];
      drawn[i] = pick;
      break;
    }
  }
  slots = std::move(drawn);
  return {true, {}};
}

// The first top that is not below the rating decides the band, so the tops must ascend. A rating
// above the last top still falls in the last band.
int oddsBand(std::int32_t media) {
  for (std::size_t b = 0; b < kOddsBandTop.size(); ++b) {
    if (media <= kOddsBandTop[b]) return static_cast<int>(b);
  }
  return static_cast<int>(kOddsBandTop.size()) - 1;
}

bool isSpecial(std::int32_t tipo) { return tipo >= 6; }

namespace {

// What the odds read of the database: how many cards there are of each rating
// (0-99: no bin's window admits another), kind of code and set of position
// filters that admit them; a few thousand counts, read for each pack instead
// of the records.
constexpr std::array<PositionFilter, 4> kFilters = {PositionFilter::None, PositionFilter::Defenders,
                                                    PositionFilter::Midfielders, PositionFilter::Attackers};
// The codes the rules tell apart, each by one code that stands for the others
// of its kind: plain (below 6), special once (6, 8, 11 and above), 7, 9 and 10.
constexpr std::array<std::int32_t, 4> kCodeKinds = {0, 6, 7, 9};
constexpr std::size_t kRatings = 100, kFilterSets = 1u << kFilters.size();

// The result is a position in kCodeKinds, so the two must change together. Code 7 stands apart
// because its copies depend on especial; 9 and 10 share a kind because both are doubled and
// special.
std::size_t codeKind(std::int32_t tipo) {
  if (tipo == 7) return 2;
  if (tipo == 9 || tipo == 10) return 3;
  return isSpecial(tipo) ? 1 : 0;
}

// The bits are 1, 2, 4 and 8 in the order of kFilters. A CAM card is admitted by None, Midfielders
// and Attackers, so its set is 1 + 4 + 8 = 13.
std::uint8_t filterBit(PositionFilter filter) {
  for (std::size_t f = 0; f < kFilters.size(); ++f) {
    if (kFilters[f] == filter) return static_cast<std::uint8_t>(1u << f);
  }
  assert(false && "every position filter has a bit");
  return 0;
}

struct OddsCards {
  std::vector<long> count = std::vector<long>(kRatings * kCodeKinds.size() * kFilterSets);
  // Flattens the three indices. Rating 80, kind 1 and filter set 13 give (80 * 4 + 1) * 16 + 13 =
  // 5149.
  static std::size_t at(std::size_t media, std::size_t kind, std::size_t filters) {
    return (media * kCodeKinds.size() + kind) * kFilterSets + filters;
  }
};

OddsCards oddsCards(const std::vector<JugadorZan>& db) {
  OddsCards cards;
  for (const JugadorZan& card : db) {
    if (card.media < 0 || card.media >= static_cast<std::int32_t>(kRatings)) continue;
    std::uint8_t filters = 0;
    for (PositionFilter filter : kFilters) {
      if (admitsPosition(filter, card.posicion)) filters |= filterBit(filter);
    }
    // Each card adds to exactly one cell, holding its whole filter set, so a pack that later sums
    // the cells with its own bit counts no card twice.
    ++cards.count[OddsCards::at(static_cast<std::size_t>(card.media), codeKind(card.tipo), filters)];
  }
  return cards;
}

// packOdds over the counts: the pool is buildPool's (in range, admitted by the
// filter); its candidates are counted by rating, then each bin's by rating band
// and special from the ratings its window admits.
Odds oddsOf(const OddsCards& cards, const PackInfo& info, bool especial) {
  struct Count {
    std::array<long, kOddsBandTop.size()> bands{};
    long special = 0;
    long total = 0;
  };
  std::array<Count, kRatings> byMedia{};
  const std::uint8_t filter = filterBit(info.filter);
  Held held{};
  for (std::size_t media = 0; media < kRatings; ++media) {
    const auto rating = static_cast<std::int32_t>(media);
    if (rating < info.mediaMinima || rating > info.medialimite) continue;
    Count& count = byMedia[media];
    for (std::size_t kind = 0; kind < kCodeKinds.size(); ++kind) {
      const std::int32_t tipo = kCodeKinds[kind];
      // The code that stands for the kind is enough here, since candidateCopies and isSpecial give
      // the same answer for every code of one kind.
      const long copies = candidateCopies(tipo, info.filter, especial);
      for (std::size_t filters = 0; filters < kFilterSets; ++filters) {
        const long n = cards.count[OddsCards::at(media, kind, filters)];
        if (n == 0 || !(filters & filter)) continue;
        // Reached only for a count above 0 that the filter admits, so held describes the same pool
        // that buildPool would give drawPack.
        hold(held, rating);
        count.bands[static_cast<std::size_t>(oddsBand(rating))] += n * copies;
        count.total += n * copies;
        if (isSpecial(tipo)) count.special += n * copies;
      }
    }
  }
  std::array<Count, kBinCount> counts{};
  for (int j = 0; j < kBinCount; ++j) {
    const Window window = binWindow(j);
    Count& bin = counts[static_cast<std::size_t>(j)];
    // Windows overlap, so one rating's counts may be added to two bins. That is intended: the card
    // can be drawn through either.
    for (std::int32_t media = std::max(window.lower + 1, 0);
         media < std::min(window.upper, static_cast<std::int32_t>(kRatings)); ++media) {
      const Count& count = byMedia[static_cast<std::size_t>(media)];
      for (std::size_t b = 0; b < bin.bands.size(); ++b) bin.bands[b] += count.bands[b];
      bin.special += count.special;
      bin.total += count.total;
    }
  }
  Odds result;
  const Weights odds = drawableOdds(held, info.odds);
  const float sum = weightSum(odds);
  // Returns before drawable is set, in the same case in which drawPack refuses.
  if (sum < 1.0f) return result;
  // r is uniform in [1, sum]: bin j takes the part of (total before j, total after j]
  // that lies inside it, computed in the same single precision as the draw.
  float before = 0;
  double spread = static_cast<double>(sum) - 1.0;
  for (int j = 0; j < kBinCount; ++j) {
    const float w = odds[static_cast<std::size_t>(j)];
    const float after = before + w;
    double share = 0;
    if (w > 0) {
      if (spread > 0) {
        // The range starts at 1, so the first bin loses one unit. For the full kGold3 the sum is
        // 264.575 and the spread 263.575: bin 10 gets (100 - 1) / 263.575, about 37.6%, and bin 11
        // gets 100 / 263.575, about 37.9%.
        const double lo = std::max(static_cast<double>(before), 1.0);
        const double hi = std::min(static_cast<double>(after), static_cast<double>(sum));
        share = hi > lo ? (hi - lo) / spread : 0;
      } else if (after >= 1.0f && before < 1.0f) {
        share = 1;  // sum is exactly 1: r is always 1
      }
    }
    before = after;
    const Count& bin = counts[static_cast<std::size_t>(j)];
    if (share <= 0 || bin.total == 0) continue;
    // Each candidate's equal part, added once per candidate as the draw lists
    // them: the sums come out the same to the last bit as adding card by card.
    const double each = share / static_cast<double>(bin.total);
    for (std::size_t b = 0; b < bin.bands.size(); ++b) {
      for (long c = 0; c < bin.bands[b]; ++c) result.byRating[b] += each;
    }
    for (long c = 0; c < bin.special; ++c) result.special += each;
  }
  result.drawable = true;
  return result;
}

}  // namespace

// The shares describe a single draw with no card excluded. drawPack never repeats a card within a
// pack, so the real chances of later slots shift slightly as bins run out.
Odds packOdds(const std::vector<JugadorZan>& db, const PackInfo& info, bool especial) {
  return oddsOf(oddsCards(db), info, especial);
}

std::array<Odds, kPackCount> everyPackOdds(const std::vector<JugadorZan>& db, bool especial) {
  // The database is read once and the counts serve all the packs; calling packOdds for each would
  // read every record again each time.
  const OddsCards cards = oddsCards(db);
  std::array<Odds, kPackCount> out{};
  for (int n = 0; n < kPackCount; ++n) out[static_cast<std::size_t>(n)] = oddsOf(cards, pack(n), especial);
  return out;
}

std::string describeOdds(const Odds& odds) {
  if (!odds.drawable) return tr("NO CARDS");
  // The labels follow the bands of oddsBand by position, so moving a band's top means changing the
  // texts here and in oddsTable as well.
  static constexpr const char* kBands[5] = {"<=64", "65-74", "75-82", "83-85", "86+"};
  std::string out;
  char buffer[32];
  for (std::size_t b = 0; b < 5; ++b) {
    std::snprintf(buffer, sizeof buffer, "%s%s ", out.empty() ? "" : "  ", kBands[b]);
    out += buffer + ui::percent(odds.byRating[b] * 100, 1);
  }
  out += "  " + std::string(tr("SPECIAL")) + " " + ui::percent(odds.special * 100, 1);
  return out;
}

std::vector<OddsRow> oddsTable(const Odds& odds) {
  std::vector<OddsRow> rows;
  if (!odds.drawable) return rows;
  static constexpr const char* kBands[5] = {N_("64 or less"), "65-74", "75-82", "83-85", "86+"};
  for (std::size_t b = 0; b < 5; ++b) rows.push_back({tr(kBands[b]), ui::percent(odds.byRating[b] * 100, 1)});
  // Special cards are already counted in their rating bands, so the band rows make up the whole
  // and this row is not to be added to them.
  rows.push_back({tr("SPECIAL"), ui::percent(odds.special * 100, 1)});
  return rows;
}

std::string oddsSummary(const Odds& odds) {
  if (!odds.drawable) return tr("NO CARDS");
  return std::string(tr("SPECIAL")) + " " + ui::percent(odds.special * 100, 1);
}

std::string nextFreePackIn(int secondsIntoDay) {
  constexpr int kDay = 24 * 3600;
  // The clamp keeps at least one second left, so the text never reads 00:00. At 0 seconds it gives
  // 24:00.
  const int left = kDay - std::clamp(secondsIntoDay, 0, kDay - 1);
  // Rounds up to whole minutes: with 7170 seconds left, (7170 + 59) / 60 = 120, shown as 02:00,
  // and the last second of the day shows 00:01.
  const int minutes = (left + 59) / 60;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes / 60, minutes % 60);
  return ui::fill(tr("Next free pack in {}"), buffer);
}

std::string entryFor(const JugadorZan& card) { return card.playerId + "_" + std::to_string(card.tipo); }

// An entry is the player id, the code and then, for extra copies, a star each: "77_9_**" gives id
// 77, code 9 and 2 stars. The id ends at the first underscore, so an id containing one would not
// be read back whole.
Entry parseEntry(std::string_view entry) {
  Entry e;
  const std::size_t first = entry.find('_');
  e.playerId = entry.substr(0, first);
  if (first != std::string_view::npos) {
    const std::string_view rest = entry.substr(first + 1);
    e.codeText = rest.substr(0, rest.find('_'));
    std::int32_t code = 0;
    const char* end = e.codeText.data() + e.codeText.size();
    const auto [ptr, ec] = std::from_chars(e.codeText.data(), end, code);
    // The code is set only when the whole text is a number. Something like "9x" leaves it empty,
    // while codeText still keeps the raw text.
    if (ec == std::errc{} && ptr == end && !e.codeText.empty()) e.code = code;
  }
  e.stars = static_cast<int>(std::count(entry.begin(), entry.end(), '*'));
  return e;
}

bool entryIs(std::string_view entry, const JugadorZan& card) {
  const Entry e = parseEntry(entry);
  // Stars play no part, so an entry matches its card however many copies it records. An entry
  // without a readable code matches no card.
  return e.playerId == card.playerId && e.code && *e.code == card.tipo;
}

std::string withExtraCopy(std::string_view entry) {
  std::string out(entry);
  // The first extra copy also adds the separator: "77_9" becomes "77_9_*", and the next one
  // "77_9_**".
  out += entry.find('*') != std::string_view::npos ? "*" : "_*";
  return out;
}

std::string cutEntry(std::string_view entry, bool resultSale) {
  const int s = parseEntry(entry).stars;
  std::size_t cut = 0;
  if (s >= 2) {
    // From "77_9_**" a result sale takes one star and leaves "77_9_*"; the other sale takes both
    // stars and the underscore, leaving "77_9". This relies on the stars standing at the end of
    // the entry.
    cut = resultSale ? 1 : static_cast<std::size_t>(s) + 1;
  } else if (s == 1) {
    // The last star goes together with its underscore in both sales, so "77_9_*" returns to "77_9"
    // and withExtraCopy can start again cleanly.
    cut = 2;
  }
  cut = std::min(cut, entry.size());
  return std::string(entry.substr(0, entry.size() - cut));
}

std::int32_t refundValue(std::int32_t tipo, std::int32_t media) {
  std::int32_t base = 35;
  if (media <= 64) {
    base = 5;
  } else if (media <= 74) {
    base = 10;
  } else if (media <= 84) {
    base = 20;
  }
  // Codes outside 0-5, negative ones included, add 50 to the rating's base: a card rated 80 with
  // code 7 refunds 20 + 50 = 70.
  return base + ((tipo < 0 || tipo > 5) ? 50 : 0);
}

// Rounds up, so a single card beyond a full page opens another page, and an empty collection has 0
// pages rather than 1.
int pageCount(int cards) { return cards <= 0 ? 0 : (cards + kPageSize - 1) / kPageSize; }

// Any one of the conditions is enough, so a low-rated card of code 7, 9 or 10 still gets the
// reveal. A rating of 85 alone does not; 86 does.
bool qualifiesForReveal(const JugadorZan& best) {
  return best.media > 85 || best.reputacion > 3 || best.tipo == 7 || best.tipo == 9 || best.tipo == 10;
}

// Cards of equal rating keep their order from the input. The values index the database directly,
// so empty slots (-1) must be removed beforehand.
void sortBestFirst(const std::vector<JugadorZan>& db, std::vector<int>& cards) {
  std::stable_sort(cards.begin(), cards.end(), [&](int a, int b) {
    return db[static_cast<std::size_t>(a)].media > db[static_cast<std::size_t>(b)].media;
  });
}

}  // namespace game::packs
