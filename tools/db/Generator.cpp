// How the generated database is made:
// 1. leagues (a fixed table) and their clubs, named from fictional towns;
// 2. squads: a size per club from the player count, two or three goalkeepers,
//    outfield positions drawn with the shares of real squads;
// 3. ratings: a fixed histogram gives the multiset of ratings (so the bands keep
//    their shares exactly), handed out in the order of a strength key made of the
//    club's strength and a player's luck;
// 4. per player: nationality, a unique displayed name, attributes from the
//    position's profile, reputation, age, card type;
// 5. a few hundred special editions of good players, appended at the end.
// Every draw is an integer draw from one Random in a fixed order.
#include "tools/db/Generator.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>
#include <set>
#include <unordered_set>

#include "tools/db/NamePools.h"
#include "tools/db/Random.h"

namespace pqdb {
namespace {

// The table drives three draws: makeClubs reads the club count and strength, drawNationality reads
// domesticPercent, and leagueName joins country and division into the league column. The country
// must be one that country() can look up, with a culture that has town pieces.
struct LeagueSpec {
  std::string_view country;
  int division;
  int clubs;
  int strength;         // mean club strength, tenths of a rating point
  int domesticPercent;  // players of the league's own country
};

// The six quiz leagues come first, in challenge-number order.
constexpr LeagueSpec kLeagues[] = {
    {"England", 1, 20, 760, 40},
    {"Spain", 1, 20, 755, 60},
    {"Italy", 1, 20, 745, 50},
    {"Germany", 1, 18, 740, 50},
    {"Brazil", 1, 20, 690, 85},
    {"France", 1, 20, 725, 55},
    {"England", 2, 18, 670, 65},
    {"England", 3, 18, 620, 75},
    {"England", 4, 18, 585, 80},
    {"Spain", 2, 16, 655, 80},
    {"Italy", 2, 14, 640, 75},
    {"Germany", 2, 14, 660, 70},
    {"Germany", 3, 14, 610, 80},
    {"France", 2, 14, 640, 75},
    {"Netherlands", 1, 14, 685, 60},
    {"Portugal", 1, 14, 690, 50},
    {"Belgium", 1, 12, 670, 50},
    {"Scotland", 1, 8, 640, 60},
    {"Turkey", 1, 14, 680, 55},
    {"Russia", 1, 12, 680, 65},
    {"Ukraine", 1, 10, 650, 70},
    {"Austria", 1, 8, 650, 65},
    {"Switzerland", 1, 8, 650, 55},
    {"Denmark", 1, 8, 640, 70},
    {"Sweden", 1, 12, 620, 75},
    {"Norway", 1, 12, 620, 75},
    {"Poland", 1, 12, 620, 70},
    {"Czech Republic", 1, 12, 630, 75},
    {"Greece", 1, 10, 650, 50},
    {"Croatia", 1, 8, 640, 75},
    {"Romania", 1, 12, 610, 75},
    {"Serbia", 1, 12, 600, 80},
    {"United States", 1, 20, 650, 55},
    {"Mexico", 1, 14, 680, 70},
    {"Argentina", 1, 18, 680, 85},
    {"Argentina", 2, 12, 600, 90},
    {"Chile", 1, 12, 630, 80},
    {"Colombia", 1, 14, 640, 90},
    {"Uruguay", 1, 10, 620, 90},
    {"Paraguay", 1, 8, 610, 90},
    {"Peru", 1, 10, 600, 85},
    {"Ecuador", 1, 10, 620, 85},
    {"Bolivia", 1, 8, 590, 85},
    {"Venezuela", 1, 8, 590, 90},
    {"Japan", 1, 14, 650, 90},
    {"Korea Republic", 1, 8, 640, 88},
    {"China PR", 1, 12, 640, 85},
    {"Saudi Arabia", 1, 12, 650, 75},
    {"United Arab Emirates", 1, 8, 620, 60},
    {"Australia", 1, 8, 610, 80},
    {"Republic of Ireland", 1, 8, 570, 85},
    {"South Africa", 1, 12, 600, 85},
    {"Finland", 1, 8, 570, 80},
};

// For division 1 this must give the same text as topDivisionName, because generateDatabase finds
// the roster candidates by that league name. England's first entry gives "England Division 1" from
// both.
std::string leagueName(const LeagueSpec& league) {
  return std::string(league.country) + " Division " + std::to_string(league.division);
}

// Shares of the first position in real squads (outfield only; goalkeepers apart).
constexpr std::string_view kOutfieldPositions[] = {"CB", "ST", "CM", "CDM", "LB", "RB",  "CAM",
                                                   "LM", "RM", "RW", "LW",  "CF", "LWB", "RWB"};
// Entry i is the weight of kOutfieldPositions[i], so the two arrays must keep the same length and
// order. Only the proportions matter: the weights add up to 16860, so CB is drawn for about 19 %
// of the outfield slots.
constexpr int kOutfieldWeights[] = {3252, 2645, 2241, 1514, 1402, 1363, 1148, 1069, 1065, 438, 420, 115, 100, 88};

// The offsets are added to a player's overall rating, so they shape the six attributes without any
// link back to the overall itself. In neighbours the empty entries must stay at the end, because
// positionsFor counts the filled ones and then indexes from the front.
struct PositionProfile {
  std::string_view position;
  Ratings offsets;                             // pace, shooting, passing, dribbling, defending, physical
  std::array<std::string_view, 4> neighbours;  // likely second positions ("" ends)
};

// Each position in kOutfieldPositions needs an entry here, since profile() looks it up for both
// the ratings and the second positions. There is no "GK" entry; goalkeepers are handled before any
// lookup.
constexpr PositionProfile kProfiles[] = {
    {"CB", {-12, -30, -12, -15, 3, 4}, {"CDM", "RB", "LB", ""}},
    {"LB", {5, -20, -5, -3, -1, -2}, {"LWB", "LM", "CB", ""}},
    {"RB", {5, -20, -5, -3, -1, -2}, {"RWB", "RM", "CB", ""}},
    {"LWB", {6, -15, -3, 0, -4, -2}, {"LB", "LM", "", ""}},
    {"RWB", {6, -15, -3, 0, -4, -2}, {"RB", "RM", "", ""}},
    {"CDM", {-10, -12, -2, -4, 0, 5}, {"CM", "CB", "", ""}},
    {"CM", {-6, -4, 2, 1, -8, 0}, {"CDM", "CAM", "", ""}},
    {"CAM", {-2, 0, 2, 4, -30, -10}, {"CM", "CF", "LM", "RM"}},
    {"LM", {6, -4, 0, 3, -25, -10}, {"LW", "LB", "CM", "RM"}},
    {"RM", {6, -4, 0, 3, -25, -10}, {"RW", "RB", "CM", "LM"}},
    {"LW", {9, -1, -1, 4, -35, -12}, {"LM", "ST", "RW", ""}},
    {"RW", {9, -1, -1, 4, -35, -12}, {"RM", "ST", "LW", ""}},
    {"ST", {3, 3, -10, 0, -40, 2}, {"CF", "LW", "RW", ""}},
    {"CF", {2, 2, -3, 3, -40, -8}, {"ST", "CAM", "", ""}},
};
// Diving, handling, kicking, reflexes, speed, positioning.
constexpr Ratings kGoalkeeperOffsets = {1, -1, -8, 3, -22, 0};

// The returned reference points into the constant table, so it stays valid for the whole run. The
// position must be one of the outfield codes.
const PositionProfile& profile(std::string_view position) {
  for (const PositionProfile& p : kProfiles) {
    if (p.position == position) return p;
  }
  assert(false && "no profile for this position");
  return kProfiles[0];
}

// Relative frequency of each rating inside its band; the bands themselves take
// 43 % (up to 64), 46 % (65 to 74) and 11 % (75 and up) of the players.
int ratingWeight(int rating) {
  // Twenty entries, one for each rating from 75 to 94. Raising the top band in ratingPool needs as
  // many more entries here, since the lookup has no bounds check.
  static constexpr int kTop[] = {100, 85, 72, 61, 52, 44, 37, 31, 26, 22,
                                 18,  15, 12, 10, 8,  6,  4,  3,  2,  1};  // 75 to 94
  // The weight climbs steeply towards the middle: 46 weighs 4 and 64 weighs 400. Ratings below 44
  // would weigh more again, so the band must not start lower.
  if (rating <= 64) return (rating - 44) * (rating - 44);
  // Falls in a straight line from 100 at 65 to 64 at 74.
  if (rating <= 74) return 100 - 4 * (rating - 65);
  return kTop[rating - 75];
}

// Every rating exactly as often as the histogram says, best first.
std::vector<int> ratingPool(int players) {
  // Both ends of a band are inclusive. The percentages must not add up to more than 100, or the
  // pool would outgrow the number of players.
  struct Band {
    int low, high, percent;
  };
  constexpr Band kBands[] = {{46, 64, 43}, {65, 74, 46}, {75, 94, 11}};
  std::vector<int> pool;
  pool.reserve(static_cast<std::size_t>(players));
  for (const Band& band : kBands) {
    const std::int64_t bandPlayers = std::int64_t{players} * band.percent / 100;
    std::int64_t totalWeight = 0;
    for (int r = band.low; r <= band.high; ++r) totalWeight += ratingWeight(r);
    for (int r = band.low; r <= band.high; ++r) {
      // Division rounds down, so a band can fall short of its share but not exceed it. With 18000
      // players the top band has 1980 and its weights add up to 609: rating 75 gets 1980 * 100 /
      // 609 = 325 players and rating 94 gets 3.
      const std::int64_t count = bandPlayers * ratingWeight(r) / totalWeight;
      pool.insert(pool.end(), static_cast<std::size_t>(count), r);
    }
  }
  // Rounding leftovers go to the most common ratings, around the middle.
  for (int r = 64; pool.size() < static_cast<std::size_t>(players); r = r == 70 ? 64 : r + 1) {
    // The ratings cycle 64, 65, ... 70 and back to 64 until the pool is full. With a single player
    // each band rounds down to nothing, so that player gets 64.
    pool.push_back(r);
  }
  // generateDatabase pairs this order with the slots sorted by strength key, so index 0 must hold
  // the highest rating.
  std::sort(pool.begin(), pool.end(), std::greater<>());
  return pool;
}

int clamp(int value, int low, int high) { return std::max(low, std::min(high, value)); }

// A small bell-shaped noise in [-spread, spread].
int noise(Random& random, int spread) {
  // The mean of two even draws makes values near zero the likeliest. Integer division cuts towards
  // zero, so -3 and 2 give 0. Both draws use the same range, so the sum is the same whichever
  // operand is evaluated first.
  return (random.between(-spread, spread) + random.between(-spread, spread)) / 2;
}

Ratings outfieldRatings(Random& random, int overall, std::string_view position) {
  Ratings ratings{};
  const Ratings& offsets = profile(position).offsets;
  for (std::size_t i = 0; i < 6; ++i) {
    // A CB rated 80 gets pace 80 - 12 = 68, give or take 8, so 60 to 76. The lower limit matters
    // for weak players: a ST rated 46 would defend at 6, give or take 8, and is lifted to 20.
    ratings[i] = clamp(overall + offsets[i] + noise(random, 8), 20, 99);
  }
  return ratings;
}

Ratings goalkeeperRatings(Random& random, int overall) {
  Ratings ratings{};
  for (std::size_t i = 0; i < 6; ++i) {
    // Index 4 is speed, which varies more than the other five. A goalkeeper rated 80 gets speed
    // 58, give or take 14, but reflexes 83, give or take 6.
    ratings[i] = clamp(overall + kGoalkeeperOffsets[i] + noise(random, i == 4 ? 14 : 6), 20, 99);
  }
  return ratings;
}

// The thresholds are tested from the top, so each line covers only the ratings below the previous
// one: 84 to 87 gives 4 in 40 % of the cases and 3 otherwise. The result lies between 1 and 5, and
// cardTypeFor depends on it.
int reputationFor(Random& random, int overall) {
  if (overall >= 88) return random.chance(50) ? 5 : 4;
  if (overall >= 84) return random.chance(40) ? 4 : 3;
  if (overall >= 80) return random.chance(40) ? 3 : 2;
  if (overall >= 76) return random.chance(50) ? 2 : 1;
  if (overall >= 72) return random.chance(15) ? 2 : 1;
  return random.chance(2) ? 2 : 1;
}

// The generated data's rarity: every player of some renown, and a share of the
// others that grows with the rating.
std::string cardTypeFor(Random& random, int overall, int reputation) {
  // Reputation is tested before the rating. A player rated 70 has a 12 % chance with reputation 1,
  // but 100 % with reputation 2.
  const int percent = reputation >= 2 ? 100 : overall >= 75 ? 30 : overall >= 65 ? 12 : 6;
  // Both values count as ordinary in PlayerRow::isOrdinary, so either card can enter a quiz
  // roster.
  return random.chance(percent) ? "Rare" : "Non-Rare";
}

int ageFor(Random& random) {
  static constexpr int kWeights[] = {2, 4, 6, 8, 9, 10, 10, 10, 10, 9, 9,   // 17 to 27
                                     8, 7, 6, 5, 4, 3,  2,  2,  1,  1, 1};  // 28 to 38
  // The drawn index is the number of years above 17, so index 5 means 22. Adding a weight at the
  // end raises the maximum age; adding one at the front shifts every age.
  return 17 + static_cast<int>(random.weighted(kWeights));
}

std::string positionsFor(Random& random, std::string_view first) {
  std::string positions(first);
  // Goalkeepers get no second position, and this return also keeps "GK" away from profile().
  if (first == "GK") return positions;
  const auto& neighbours = profile(first).neighbours;
  const int choices = static_cast<int>(
      std::count_if(neighbours.begin(), neighbours.end(), [](std::string_view n) { return !n.empty(); }));
  // 55 % of the players get no extra position, 31.5 % get one and 13.5 % get two.
  const int extra = random.chance(45) ? (random.chance(30) ? 2 : 1) : 0;
  // Needs at least one filled neighbour, both for this range and for the modulo below. The start
  // is drawn even when no extra position follows.
  const int start = random.between(0, choices - 1);
  for (int i = 0; i < std::min(extra, choices); ++i) {
    positions += '.';
    // Neighbours are taken in a row from the start, wrapping round, so two extras always differ.
    // For ST with start 2 and two extras the result is "ST.RW.CF".
    positions += neighbours[static_cast<std::size_t>((start + i) % choices)];
  }
  return positions;
}

// The first UTF-8 character of a name.
std::string_view firstCharacter(std::string_view name) {
  // Starts at 1 to take the lead byte; the loop then adds the continuation bytes, which have the
  // form 10xxxxxx. "Ángel" therefore gives the two bytes of "Á", not half a character. An empty
  // name gives an empty view.
  std::size_t length = 1;
  while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
  return name.substr(0, length);
}

// Real footballers whose name the pools could spell; never given out.
const std::unordered_set<std::string_view>& reservedNames() {
  // Names are compared byte for byte, so accents must be written as the name pools write them. The
  // single names at the end block the one-word form only; "Marcelo" with a family name can still
  // be given out.
  static const std::unordered_set<std::string_view> names = {
      "Sergio Ramos",
      "Fernando Torres",
      "Raúl García",
      "Rodrigo Moreno",
      "Marcos Alonso",
      "Carlos Soler",
      "Thomas Müller",
      "Timo Werner",
      "Julian Brandt",
      "Robin Koch",
      "Nico Schulz",
      "Jonas Hofmann",
      "Marco Richter",
      "Max Meyer",
      "Patrick Herrmann",
      "Kevin Vogt",
      "Luke Shaw",
      "Kyle Walker",
      "Ben White",
      "Callum Wilson",
      "Reece James",
      "Harry Wilson",
      "Tom Davies",
      "Joe Hart",
      "Ben Foster",
      "Tyler Adams",
      "Jack Harrison",
      "Joe Allen",
      "Ben Davies",
      "Daniel James",
      "Ryan Fraser",
      "Chris Wood",
      "Bruno Fernandes",
      "Rúben Dias",
      "Nuno Mendes",
      "Danilo Pereira",
      "André Silva",
      "Ricardo Pereira",
      "Thiago Silva",
      "Pedro Gonçalves",
      "Gonçalo Ramos",
      "Diogo Costa",
      "Rúben Neves",
      "Lucas Moura",
      "Gabriel Barbosa",
      "Bruno Guimarães",
      "Matheus Cunha",
      "Everton Ribeiro",
      "Douglas Costa",
      "Diego Alves",
      "Antonio Conte",
      "Lorenzo Pellegrini",
      "Francesco Caputo",
      "Luis Suárez",
      "Lautaro Martínez",
      "Ángel Correa",
      "Nicolás González",
      "Duván Zapata",
      "Cristian Romero",
      "Alexis Sánchez",
      "Héctor Herrera",
      "Moussa Diaby",
      "Thomas Meunier",
      "Luuk de Jong",
      "Siem de Jong",
      "Emil Forsberg",
      "Andreas Christensen",
      "Mathias Jensen",
      "Piotr Zieliński",
      "Nemanja Matić",
      "Aleksandar Mitrović",
      "Mateo Kovačić",
      "Cengiz Ünder",
      "Burak Yılmaz",
      "Arda Turan",
      "Caner Erkin",
      "Mehmet Topal",
      "Wataru Endo",
      "Junya Ito",
      "Kwadwo Asamoah",
      "Ahmed Musa",
      "Ibrahima Konaté",
      "Christian Kouamé",
      "Lassana Diarra",
      "Julián Álvarez",
      "Marcelo",
      "Danilo",
      "Alisson",
      "Willian",
      "Arthur",
      "Everton",
      "Emerson",
      "Douglas",
      "Anderson",
      "Fernando",
      "Raphael",
  };
  return names;
}

// Only shown has to be unique. It becomes the card name, while full goes to the fullName column.
struct NameChoice {
  std::string shown;
  std::string full;
};

// A displayed name nobody else has. Tries the culture's preferred form first,
// then the other forms, then other names.
NameChoice uniqueName(Random& random, const Culture& culture, std::set<std::string>& taken) {
  // Returns a reference into the pool, which must not be empty.
  const auto pickName = [&](const std::vector<std::string>& pool) -> const std::string& {
    return pool[random.below(pool.size())];
  };
  // Each attempt draws a new given and family name, and the loop ends only by returning a free
  // one. The set in taken is shared by all calls for one database, so later players need more
  // attempts on average.
  for (int attempt = 0;; ++attempt) {
    const std::string& given = pickName(culture.given);
    const std::string& family = pickName(culture.family);
    std::string full = given;
    if (random.chance(25)) full += " " + pickName(culture.given);
    full += " " + family;
    std::string secondFamily;
    // The culture flag is tested first, so cultures with a single family name make no draw here.
    if (culture.twoFamilyNames && random.chance(75)) secondFamily = pickName(culture.family);
    // Leaves out a second family name equal to the first, so the full name does not repeat it.
    if (!secondFamily.empty() && secondFamily != family) full += " " + secondFamily;

    const std::string initial = std::string(firstCharacter(given)) + ". " + family;
    const std::string givenFamily = given + " " + family;
    const std::string mononym = random.chance(50) ? given : family;
    std::vector<std::string> forms;
    // One draw splits 0 to 99 into three ranges. If a culture had mononymPercent 10 and
    // initialPercent 30, 0 to 9 would prefer the single name, 10 to 39 the initial, and 40 to 99
    // the given and family name.
    const int form = random.between(0, 99);
    if (form < culture.mononymPercent) {
      forms = {mononym, givenFamily, initial};
    } else if (form < culture.mononymPercent + culture.initialPercent) {
      forms = {initial, givenFamily};
    } else {
      forms = {givenFamily, initial};
    }
    // A last resort when the pools run short: both family names on the card.
    if (attempt > 200 && !secondFamily.empty()) forms.push_back(givenFamily + " " + secondFamily);
    for (std::string& shown : forms) {
      // Testing givenFamily as well rejects every form of a reserved person. Without it, "Bruno
      // Fernandes" would be refused but "B. Fernandes" could still appear.
      if (reservedNames().contains(shown) || reservedNames().contains(givenFamily)) continue;
      // insert both tests and reserves the name in one step. It copies the string into the set, so
      // moving shown out afterwards leaves the set intact.
      if (taken.insert(shown).second) return {std::move(shown), std::move(full)};
    }
    assert(attempt < 100000 && "the name pools are too small for this many players");
  }
}

// league is an index into kLeagues, and strength is in tenths of a rating point like
// LeagueSpec::strength.
struct Club {
  std::string name;
  std::size_t league;
  int strength;
};

// Clubs come out in kLeagues order, which generateDatabase relies on when it hands the spare
// players to the first clubs.
std::vector<Club> makeClubs(Random& random) {
  std::vector<Club> clubs;
  // Shared by all leagues, so a club name is unique in the whole database. The name also selects
  // the crest sprite.
  std::set<std::string> taken;
  for (std::size_t l = 0; l < std::size(kLeagues); ++l) {
    const LeagueSpec& league = kLeagues[l];
    // The variable hides the function of the same name from its own declaration onwards, so the
    // call has to be qualified.
    const Culture& culture = pqdb::culture(country(league.country).culture);
    assert(!culture.townStarts.empty() && "a league country needs town pieces");
    for (int c = 0; c < league.clubs; ++c) {
      std::string name;
      do {
        std::string town = culture.townStarts[random.below(culture.townStarts.size())] +
                           culture.townEnds[random.below(culture.townEnds.size())];
        const std::string& pattern = culture.clubPatterns[random.below(culture.clubPatterns.size())];
        name = pattern;
        // Each pattern must contain "{}"; without it find returns npos and replace throws
        // std::out_of_range.
        name.replace(name.find("{}"), 2, town);
      } while (!taken.insert(name).second);
      // Clubs differ from their league's mean by up to 4.5 rating points: in the first English
      // division strengths run from 715 to 805.
      clubs.push_back({std::move(name), l, league.strength + random.between(-45, 45)});
    }
  }
  return clubs;
}

std::string_view drawNationality(Random& random, const LeagueSpec& league) {
  // The draw that follows does not exclude the league's own country, so domesticPercent is a lower
  // bound for the expected domestic share.
  if (random.chance(league.domesticPercent)) return league.country;
  // Built once, in the order of countries(), so that the drawn index can be used directly on that
  // list.
  static const std::vector<int> weights = [] {
    std::vector<int> w;
    for (const Country& c : countries()) w.push_back(c.weight);
    return w;
  }();
  return countries()[random.weighted(weights)].name;
}

// A slot is a squad place before it has a rating. Its index in the slots vector links it to its
// entry in overall and later to its row.
struct Slot {
  std::size_t club;
  std::string position;  // first position
  int key;               // strength key: higher keys get higher ratings
};

void addSpecialEditions(Random& random, std::vector<PlayerRow>& rows) {
  constexpr std::string_view kTypes[] = {"Rulebreaker", "RTTF", "OTW", "Heroe"};
  constexpr int kTypeWeights[] = {30, 25, 25, 20};
  std::vector<std::size_t> candidates;
  // Indexes are collected rather than references, because rows grows in the loop below.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].overall >= 70) candidates.push_back(i);
  }
  // One special edition per 60 ordinary cards, so 300 for 18000, or fewer when too few players
  // reach 70.
  const std::size_t specials = std::min(candidates.size(), rows.size() / 60);
  // A partial shuffle picks distinct players.
  for (std::size_t i = 0; i < specials; ++i) {
    // Place i is filled from the places i to the end, so a player already chosen cannot be drawn
    // again.
    std::swap(candidates[i], candidates[i + random.below(candidates.size() - i)]);
  }
  candidates.resize(specials);
  // Restores file order, so the editions follow the order of the ordinary cards they come from.
  std::sort(candidates.begin(), candidates.end());
  for (std::size_t index : candidates) {
    // The copy keeps the id, name, photo and club of the ordinary card, which itself stays
    // unchanged. Names and ids are therefore unique among the ordinary cards only.
    PlayerRow special = rows[index];
    special.cardType = kTypes[random.weighted(kTypeWeights)];
    const int boost = random.between(3, 8);
    // The cap applies to the overall only: 92 with a boost of 5 becomes 94, while the attributes
    // below still get the full 5.
    special.overall = std::min(94, special.overall + boost);
    for (std::optional<Ratings>* block : {&special.outfield, &special.goalkeeper}) {
      if (!*block) continue;
      // The boost is at least 3 and the variation at most 2 downwards, so each attribute rises by
      // at least 1 unless it reaches 99.
      for (int& value : **block) value = std::min(99, value + boost + random.between(-2, 2));
    }
    rows.push_back(std::move(special));
  }
}

}  // namespace

std::string topDivisionName(std::string_view country) { return std::string(country) + " Division 1"; }

Database generateDatabase(const GeneratorOptions& options) {
  assert(options.players > 0);
  // With one generator for everything, adding, removing or moving a draw changes all that is
  // generated after it for the same seed.
  Random random(options.seed);
  const std::vector<Club> clubs = makeClubs(random);

  // Squads.
  std::vector<Slot> slots;
  slots.reserve(static_cast<std::size_t>(options.players));
  // The 676 clubs share 18000 players as 26 each with 424 left over, so the first 424 clubs have
  // 27 and the others 26. With fewer players than clubs, the later clubs stay empty.
  const std::size_t perClub = static_cast<std::size_t>(options.players) / clubs.size();
  const std::size_t extra = static_cast<std::size_t>(options.players) % clubs.size();
  for (std::size_t c = 0; c < clubs.size(); ++c) {
    const std::size_t size = perClub + (c < extra ? 1 : 0);
    // About 11 % goalkeepers, never fewer than two a squad.
    const std::size_t goalkeepers =
        std::min(size, std::max<std::size_t>(2, (size * 11 + random.below(100)) / 100));
    // The goalkeepers take the first places of the squad. For 27 players the formula gives (297 +
    // 0 to 99) / 100, so 3 for 97 of the 100 draws and 2 for the rest. A squad of one is a single
    // goalkeeper.
    for (std::size_t p = 0; p < size; ++p) {
      std::string position = p < goalkeepers ? "GK"
                                             : std::string(kOutfieldPositions[random.weighted(kOutfieldWeights)]);
      // Luck reaches 15 rating points either way with small values likeliest, so it can outweigh
      // the club's strength, and a weak club may hold a good player.
      const int luck = random.between(-50, 50) + random.between(-50, 50) + random.between(-50, 50);
      slots.push_back({c, std::move(position), clubs[c].strength + luck});
    }
  }

  // Ratings by strength.
  std::vector<std::size_t> order(slots.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Equal keys are ordered by index. std::sort is not stable, so without this tie-break the result
  // could differ between standard libraries.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return slots[a].key != slots[b].key ? slots[a].key > slots[b].key : a < b;
  });
  const std::vector<int> pool = ratingPool(static_cast<int>(slots.size()));
  std::vector<int> overall(slots.size());
  // order[rank] is a slot index, so overall is indexed by slot and not by rank. With 18000 players
  // the slot with the highest key gets 94.
  for (std::size_t rank = 0; rank < order.size(); ++rank) overall[order[rank]] = pool[rank];

  // Players, club by club.
  Database database;
  // Includes room for the special editions, which number at most one sixtieth of the slots.
  database.rows.reserve(slots.size() + slots.size() / 60);
  std::set<std::string> takenNames;
  std::unordered_set<int> takenIds;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    const Club& club = clubs[slot.club];
    const LeagueSpec& league = kLeagues[club.league];
    PlayerRow row;
    int id;
    do {
      // The range holds 270000 ids, and the loop repeats until it finds a free one, so the player
      // count must stay below that.
      id = random.between(10000, 279999);
    } while (!takenIds.insert(id).second);
    row.playerId = std::to_string(id);
    row.photo = row.playerId;
    row.nationality = std::string(drawNationality(random, league));
    // The name follows the player's nationality and not the club's country, so the nationality has
    // to be drawn first.
    NameChoice name = uniqueName(random, culture(country(row.nationality).culture), takenNames);
    row.name = std::move(name.shown);
    row.fullName = std::move(name.full);
    row.club = club.name;
    row.league = leagueName(league);
    row.age = ageFor(random);
    row.overall = overall[i];
    row.positions = positionsFor(random, slot.position);
    row.reputation = reputationFor(random, row.overall);
    // Exactly one of the two rating blocks is set; the other stays empty, and its columns with it.
    if (slot.position == "GK") {
      row.goalkeeper = goalkeeperRatings(random, row.overall);
    } else {
      row.outfield = outfieldRatings(random, row.overall, slot.position);
    }
    row.cardType = cardTypeFor(random, row.overall, row.reputation);
    database.rows.push_back(std::move(row));
  }
  // Has to run after the loop, since it picks from the finished ordinary rows and appends its
  // copies behind them.
  addSpecialEditions(random, database.rows);

  for (std::size_t l = 0; l < kQuizLeagues.size(); ++l) {
    // The quiz country must be spelled as in kLeagues, because the league names are matched as
    // text. Special editions are not ordinary cards, so they do not enter the rosters.
    database.rosters[l] = pickRoster(database.rows, topDivisionName(kQuizLeagues[l].country));
  }
  return database;
}

}  // namespace pqdb
