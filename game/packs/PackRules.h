// The pack opener's rules that need no scene: the twelve packs, the rating bins
// and their windows, the position filters, the pool and the draw, the odds a pack
// shows, the collection entries and their copy marks, the refund of a copy, both
// sales, the pages of the collection view and the reveal rule.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Clock.h"
#include "game/data/JugadorZan.h"

namespace game::packs {

inline constexpr int kPackCount = 12;
inline constexpr int kBinCount = 18;
inline constexpr int kFreePack = 0;
inline constexpr int kPageSize = 30;
inline constexpr std::int32_t kNoLimit = 99;  // the highest rating before the first choice

// The rating that names each bin (oddMedia).
inline constexpr std::array<std::int32_t, kBinCount> kOddMedia = {45, 60, 62, 63, 64, 65, 70, 72, 73,
                                                                  74, 75, 82, 83, 85, 86, 87, 88, 90};

enum class PositionFilter { None, Defenders, Midfielders, Attackers };

struct PackInfo {
  std::int32_t cards = 0;
  std::int32_t mediaMinima = 0;
  std::int32_t medialimite = kNoLimit;
  std::int32_t price = 0;
  PositionFilter filter = PositionFilter::None;
  std::array<float, kBinCount> odds{};
};

// Pack n, 0 to 11 (asserts on any other).
const PackInfo& pack(int n);

// The ratings bin j admits: strictly above `lower` and strictly below `upper`.
struct Window {
  std::int32_t lower = 0;
  std::int32_t upper = 0;
  bool admits(std::int32_t media) const { return media > lower && media < upper; }
};
Window binWindow(int j);

// Whether a position filter admits a position (exact, case-sensitive; "CAM" is
// both a midfielder's and an attacker's).
bool admitsPosition(PositionFilter filter, std::string_view posicion);

// The pool of a pack: indices into the database, in database order.
std::vector<int> buildPool(const std::vector<JugadorZan>& db, const PackInfo& info);

// How many times a pool card stands among a bin's candidates: twice for codes 9
// and 10, and 7 in an advert pack, in packs without a position filter.
int candidateCopies(const JugadorZan& card, PositionFilter filter, bool especial);
int candidateCopies(std::int32_t tipo, PositionFilter filter, bool especial);

// A bin's candidates: pool indices in pool order, a doubled card listed twice.
std::vector<int> candidates(const std::vector<JugadorZan>& db, const std::vector<int>& pool, int bin,
                            PositionFilter filter, bool especial);

// The weights a draw uses: the pack's, with every bin that has no candidate in the
// pool set to 0.
std::array<float, kBinCount> drawableOdds(const std::vector<JugadorZan>& db, const std::vector<int>& pool,
                                          const std::array<float, kBinCount>& odds);

// The sum of the weights, added in bin order in single precision.
float weightSum(const std::array<float, kBinCount>& odds);
// The first bin whose running total (single precision) is at least r; -1 when none.
int chooseBin(const std::array<float, kBinCount>& odds, float r);

// The draw of a whole pack. `slots` is the pack's card array as it stands (-1 an
// empty slot; the cards of an earlier opening in its slots count as in the pack
// until overwritten); it is filled in place. Returns false, with `slots` as it
// came, when the opening must be refused: no bin can be drawn, or a slot finds no
// card that is not already in the pack in any bin. Uses engine::random.
struct DrawResult {
  bool ok = false;
  std::string why;  // the refusal, for the log
};
DrawResult drawPack(const std::vector<JugadorZan>& db, const std::vector<int>& pool, const PackInfo& info,
                    bool especial, std::vector<int>& slots);

// The shares a pack's cards fall into, by the draw's rules for one slot: rated 64
// or less, 65-74, 75-82, 83-85, 86 and more, and special (code 6 and above).
struct Odds {
  std::array<double, 5> byRating{};
  double special = 0;
  bool drawable = false;  // false: the pack cannot be opened with this database
};
inline constexpr std::array<std::int32_t, 5> kOddsBandTop = {64, 74, 82, 85, 99};
int oddsBand(std::int32_t media);
bool isSpecial(std::int32_t tipo);
Odds packOdds(const std::vector<JugadorZan>& db, const PackInfo& info, bool especial);
// packOdds of every pack, reading the database once.
std::array<Odds, kPackCount> everyPackOdds(const std::vector<JugadorZan>& db, bool especial);
// "≤64 40% · 65-74 35% · ..." on one line, for the log and the share.
std::string describeOdds(const Odds& odds);
// The same as a table, a row a share: its name ("65-74", "SPECIAL") and its
// figure ("35.0%"); no rows when the pack cannot be opened.
struct OddsRow {
  std::string name;
  std::string value;
};
std::vector<OddsRow> oddsTable(const Odds& odds);
// The one figure a pack's tile has room for: its share of special cards.
std::string oddsSummary(const Odds& odds);

// "Next free pack in HH:MM": the time left until local midnight, when the free
// pack comes back, from the seconds since midnight (minutes rounded up).
std::string nextFreePackIn(int secondsIntoDay);

// Collection entries: "<playerId>_<tipo>", and "_" plus one "*" per extra copy.
std::string entryFor(const JugadorZan& card);
struct Entry {
  std::string_view playerId;
  std::string_view codeText;
  std::optional<std::int32_t> code;  // none when the code text is not a decimal integer
  int stars = 0;
};
Entry parseEntry(std::string_view entry);
bool entryIs(std::string_view entry, const JugadorZan& card);
// The entry with one more copy.
std::string withExtraCopy(std::string_view entry);
// An entry cut by a sale: a result-view sale removes one copy, a collection-view
// sale every extra copy.
std::string cutEntry(std::string_view entry, bool resultSale);

// The coins one copy is worth: 5, 10, 20, 35 by rating, 50 more outside codes 0 to 5.
std::int32_t refundValue(std::int32_t tipo, std::int32_t media);

// Pages of the collection view.
int pageCount(int cards);

// Whether a pack's best card is revealed.
bool qualifiesForReveal(const JugadorZan& best);

// Whether the free pack is on offer: when the whole local date it was last
// taken (YYYYMMDD, 0 when never stored) is not today's. A preference file
// from before the date was kept holds only the day of the month, which is then
// compared alone.
inline bool freePackOffered(int storedDay, int storedDate, const engine::clock::Date& today) {
  if (storedDate != 0) return storedDate != today.number();
  return storedDay != today.day;
}

// The stable sort of cards by rating, best first (indices into `db`).
void sortBestFirst(const std::vector<JugadorZan>& db, std::vector<int>& cards);

}  // namespace game::packs
