// The generated database: the same seed gives the same bytes, the shipped assets
// are the generator's output, its shape is that of a real database, and the game's
// reader takes it without an error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/db/Check.h"
#include "tools/db/Generator.h"

namespace {

namespace fs = std::filesystem;

// Generates player databases from a seed and tests them at three levels: repeatable bytes,
// equality with the shipped files, and the statistics and cross-references of the default
// database. Rows and rosters are flattened to text where bytes matter and read as structures
// elsewhere. The shape tests share one database built before the first of them; they tell ordinary
// rows from special editions and join editions and rosters to ordinary rows by player id. The last
// of them passes the formatted rows to the checker.
std::string formatAll(const pqdb::Database& database) {
  std::string text(pqdb::kHeaderLine);
  text += '\n';
  for (const pqdb::PlayerRow& row : database.rows) text += pqdb::formatRow(row) + '\n';
  for (const auto& roster : database.rosters) {
    for (const std::string& entry : roster) text += entry + '\n';
  }
  return text;
}

// A file that cannot be opened reads as an empty string, so a shipped file that is absent shows up
// as a difference from generated content.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "NAME.id" or "FIRST_SECOND.id": capital letters A-Z, one optional row break, a decimal id.
std::optional<std::string> rosterId(const std::string& entry) {
  // Splitting at the first dot means that a second dot lands in the id and fails the digit test.
  // "TER_STEGEN.12" gives the id "12", while "STEGEN." gives nothing.
  const std::size_t dot = entry.find('.');
  if (dot == std::string::npos || dot + 1 == entry.size()) return std::nullopt;
  const std::string name = entry.substr(0, dot);
  const std::string id = entry.substr(dot + 1);
  if (id.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const std::size_t split = name.find('_');
  for (const std::string& part :
       {name.substr(0, split), split == std::string::npos ? std::string("A") : name.substr(split + 1)}) {
    if (part.empty() || part.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
      return std::nullopt;
    }
  }
  return id;
}

// The run with 8 in place of 7 is needed too: a generator that ignored its seed would pass the
// first comparison.
TEST(Generator, TheSameSeedGivesTheSameBytes) {
  const std::string first = formatAll(pqdb::generateDatabase({7, 3000}));
  EXPECT_EQ(first, formatAll(pqdb::generateDatabase({7, 3000})));
  EXPECT_NE(first, formatAll(pqdb::generateDatabase({8, 3000})));
}

TEST(Generator, TheShippedAssetsAreItsDefaultOutput) {
  const fs::path out = fs::temp_directory_path() / ("pq-generated-" + std::to_string(::getpid()));
  ASSERT_FALSE(pqdb::writeDatabase(pqdb::generateDatabase({}), out));
  // The walk covers what the generator writes, so other files in the assets directory do not
  // affect the result.
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), out);
    // Comparing inside EXPECT_TRUE keeps whole file contents out of the failure message, which
    // EXPECT_EQ would print.
    EXPECT_TRUE(readFile(entry.path()) == readFile(fs::path(PQ_ASSETS_DIR) / relative))
        << relative << " differs from the generator's output: run pitchquiz-db generate --out assets";
  }
  fs::remove_all(out);
}

// Building the default database once per suite saves generating thousands of rows for each test.
// The tests must only read it: ordinary() hands out pointers into its rows, which would dangle if
// the vector were resized.
class GeneratedShape : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { database = new pqdb::Database(pqdb::generateDatabase({})); }
  static void TearDownTestSuite() { delete database; }
  static std::vector<const pqdb::PlayerRow*> ordinary() {
    std::vector<const pqdb::PlayerRow*> rows;
    for (const pqdb::PlayerRow& row : database->rows) {
      if (row.isOrdinary()) rows.push_back(&row);
    }
    return rows;
  }
  static inline pqdb::Database* database = nullptr;
};

TEST_F(GeneratedShape, RatingsGoalkeepersAndReputationLookReal) {
  const auto rows = ordinary();
  ASSERT_EQ(rows.size(), 18000u);
  // The rating bands are 46 to 64, 65 to 74, and 75 to 94, so a row with 64 counts as bronze and
  // one with 65 as silver.
  std::size_t bronze = 0, silver = 0, gold = 0, goalkeepers = 0, reputationOne = 0;
  for (const pqdb::PlayerRow* row : rows) {
    EXPECT_GE(row->overall, 46);
    EXPECT_LE(row->overall, 94);
    (row->overall <= 64 ? bronze : row->overall <= 74 ? silver : gold) += 1;
    goalkeepers += row->isGoalkeeper() ? 1 : 0;
    reputationOne += row->reputation == 1 ? 1 : 0;
    EXPECT_GE(row->reputation, 1);
    EXPECT_LE(row->reputation, 5);
    // Requires the rating block that fits the position; it does not look at whether the other
    // block is empty.
    EXPECT_EQ(row->isGoalkeeper() ? row->goalkeeper.has_value() : row->outfield.has_value(), true);
  }
  const double n = static_cast<double>(rows.size());
  // The tolerances are absolute shares: 0.43 with 0.03 either way allows 7,200 to 8,280 of the
  // 18,000 rows.
  EXPECT_NEAR(bronze / n, 0.43, 0.03);
  EXPECT_NEAR(silver / n, 0.46, 0.03);
  EXPECT_NEAR(gold / n, 0.11, 0.03);
  EXPECT_NEAR(goalkeepers / n, 0.11, 0.02);
  EXPECT_GT(reputationOne / n, 0.85);
}

TEST_F(GeneratedShape, ClubsLeaguesNationalitiesAndUniqueNames) {
  std::set<std::string> clubs, leagues, nationalities, names, ids;
  for (const pqdb::PlayerRow* row : ordinary()) {
    clubs.insert(row->club);
    leagues.insert(row->league);
    nationalities.insert(row->nationality);
    // insert() reports false in its second member for a value already present. Special editions
    // must stay out of this loop, since they repeat the id and name of an ordinary player.
    EXPECT_TRUE(names.insert(row->name).second) << "two players named " << row->name;
    EXPECT_TRUE(ids.insert(row->playerId).second) << "two players with id " << row->playerId;
  }
  EXPECT_NEAR(static_cast<double>(clubs.size()), 700, 60);
  EXPECT_NEAR(static_cast<double>(leagues.size()), 50, 5);
  EXPECT_NEAR(static_cast<double>(nationalities.size()), 160, 10);
}

TEST_F(GeneratedShape, NoFieldHoldsACommaOrALineBreak) {
  for (const pqdb::PlayerRow& row : database->rows) {
    const std::string line = pqdb::formatRow(row);
    // 24 columns need 23 separators. A comma inside a field would raise the count and shift the
    // fields after it.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 23) << line;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }
}

TEST_F(GeneratedShape, SpecialEditionsKeepTheirPlayersIdAndPhoto) {
  std::map<std::string, const pqdb::PlayerRow*> byId;
  for (const pqdb::PlayerRow* row : ordinary()) byId[row->playerId] = row;
  std::map<std::string, int> types;
  for (const pqdb::PlayerRow& row : database->rows) {
    if (row.isOrdinary()) continue;
    ++types[row.cardType];
    const auto base = byId.find(row.playerId);
    // Stops the test before the iterator is dereferenced when an edition refers to no ordinary
    // player.
    ASSERT_NE(base, byId.end()) << row.playerId;
    EXPECT_EQ(row.photo, base->second->photo);
    EXPECT_EQ(row.name, base->second->name);
    EXPECT_GE(row.overall, base->second->overall);
  }
  std::size_t specials = 0;
  for (const auto& [type, count] : types) specials += static_cast<std::size_t>(count);
  EXPECT_EQ(types.size(), 4u);
  EXPECT_GE(specials, 200u);
  EXPECT_LE(specials, 500u);
}

TEST_F(GeneratedShape, RostersHoldThirtyTwoOrdinaryPlayersOfTheirLeague) {
  std::map<std::string, const pqdb::PlayerRow*> byId;
  for (const pqdb::PlayerRow* row : ordinary()) byId[row->playerId] = row;
  // Rosters and quiz leagues are matched by index, so the two must keep the same order.
  for (std::size_t l = 0; l < pqdb::kQuizLeagues.size(); ++l) {
    const auto& roster = database->rosters[l];
    EXPECT_EQ(roster.size(), 32u) << pqdb::kQuizLeagues[l].rosterField;
    std::set<std::string> ids;
    for (const std::string& text : roster) {
      const std::optional<std::string> id = rosterId(text);
      ASSERT_TRUE(id) << text;
      // Uniqueness is judged by id, since two different players may share the same spelled name.
      EXPECT_TRUE(ids.insert(*id).second) << text;
      const auto player = byId.find(*id);
      ASSERT_NE(player, byId.end()) << text;
      EXPECT_EQ(player->second->league, pqdb::topDivisionName(pqdb::kQuizLeagues[l].country));
    }
  }
}

TEST_F(GeneratedShape, TheGamesReaderTakesItWhole) {
  std::string text(pqdb::kHeaderLine);
  text += '\n';
  for (const pqdb::PlayerRow& row : database->rows) text += pqdb::formatRow(row) + '\n';
  // The crest list comes from the same rows, so a missing crest would mean that the two functions
  // disagree on how a club is named.
  const pqdb::CheckReport report = pqdb::checkDatabase(text, pqdb::crestNames(database->rows));
  // The error is dereferenced only when the expectation fails, which is exactly when it holds a
  // value.
  EXPECT_FALSE(report.error) << *report.error;
  EXPECT_EQ(report.records, database->rows.size());
  EXPECT_EQ(report.missingCrests, 0u);
  EXPECT_EQ(report.byTipo.count(-1), 0u);
}

TEST(RosterName, SpellsCardNamesInCapitalLetters) {
  // Words that end in a dot, such as "L." and "Jr.", are dropped, and accents, hyphens and
  // apostrophes vanish. With several words left, the first takes the first row and the others are
  // joined in the second: "Van de Beek" becomes VAN_DEBEEK. Names with no usable letters give no
  // value.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"L. Messi", "MESSI"},
      {"Cristiano Ronaldo", "CRISTIANO_RONALDO"},
      {"M. ter Stegen", "TER_STEGEN"},
      {"Van de Beek", "VAN_DEBEEK"},
      {"Thomas Müller", "THOMAS_MULLER"},
      {"Łukasz Fabiański", "LUKASZ_FABIANSKI"},
      {"Ødegaard", "ODEGAARD"},
      {"Vinícius Jr.", "VINICIUS"},
      {"Do-yun Hwang", "DOYUN_HWANG"},
      {"N'Golo Kanté", "NGOLO_KANTE"},
      {"Çağlar Söyüncü", "CAGLAR_SOYUNCU"},
      {"Abcdefghijklm", std::nullopt},  // thirteen letters in one row
      {"A. B. C.", std::nullopt},
      {"王大雷", std::nullopt},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(pqdb::rosterName(name), expected) << name;
}

}  // namespace
