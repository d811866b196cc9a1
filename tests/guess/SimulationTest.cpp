// pitchquiz-sim's guess rounds over a small packaged database: each line
// agrees with the database it was drawn from, and a seed repeats its rounds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "game/data/DataManager.h"
#include "game/guess/GuessRules.h"
#include "game/scenes/GameScenes.h"
#include "tests/harness/Harness.h"
#include "tools/sim/GuessSimulation.h"

namespace {

// What SetUp wrote for one card, kept so that the tests can check a round without asking the
// game's own loader.
struct Row {
  std::string name;
  std::string club;
  int media;
  bool keeper;
};

class Simulation : public ::testing::Test {
 protected:
  pqtest::Harness h;
  // In the order of the CSV lines, because round.target is used as an index here: "Player 1" is
  // rows[0] and "Player 40" is rows[39].
  std::vector<Row> rows;

  void SetUp() override {
    // jugador is static, so a player left by an earlier test in the same process would otherwise
    // carry over.
    game::DataManager::jugador = game::Player{};
    const std::filesystem::path assets = h.dataDir() / "assets";
    std::filesystem::create_directories(assets);
    std::ofstream csv(assets / "players_21.csv");
    csv << "player_id,photo,name,full_name,nationality,club,league,age,overall,positions,reputation,pace,shooting,"
           "passing,dribbling,defending,physic,gk_diving,gk_handling,gk_kicking,gk_reflexes,gk_speed,gk_"
           "positioning,"
           "card_type\n";
    for (int i = 1; i <= 40; ++i) {
      // For i = 10 this gives "Player 10", "Club 2", rating 65 and a keeper; 10, 20, 30 and 40 are
      // the keepers, so both kinds of card can be drawn.
      const Row row{"Player " + std::to_string(i), "Club " + std::to_string(i % 4), 55 + i, i % 10 == 0};
      // Both strings fill the same twelve columns, pace to gk_positioning: a keeper leaves the
      // first six empty, an outfield player the last six. A comma more or less would shift
      // card_type out of its column.
      const std::string stats = row.keeper ? ",,,,,,70,71,72,73,74,75" : "70,71,72,73,74,75,,,,,,";
      csv << i << "," << i << "," << row.name << "," << row.name << ",Nation " << i % 3 << "," << row.club
          << ",League," << 25 << "," << row.media << "," << (row.keeper ? "GK" : "ST") << ",1," << stats
          << ",Rare\n";
      rows.push_back(row);
    }
    csv.close();
    engine::paths::setAssetsDirOverride(assets);
  }

  std::vector<pqsim::GuessRound> run(int count, std::uint64_t seed) {
    // Seeding comes before the world is built, so random draws made during registration or the
    // rounds start from the same state on each call.
    engine::random::seed(seed);
    engine::World world;
    game::registerGameScenes(world);
    std::vector<pqsim::GuessRound> out;
    EXPECT_EQ(pqsim::runGuessRounds(world, count, [&](const pqsim::GuessRound& r) { out.push_back(r); }),
              std::nullopt);
    return out;
  }
};

TEST_F(Simulation, EachLineAgreesWithTheDatabaseAndTheRoundsRules) {
  const std::set<std::string> elements{"rating", "position", "nation", "club", "pac",
                                       "sho",    "pas",      "dri",    "def",  "phy"};
  for (const pqsim::GuessRound& round : run(30, 4)) {
    // Stops the test before an index past the end is used on the next line.
    ASSERT_LT(round.target, rows.size());
    const Row& target = rows[round.target];
    EXPECT_EQ(round.options.at(static_cast<std::size_t>(round.answer)), target.name);
    EXPECT_EQ(std::set<std::string>(round.options.begin(), round.options.end()).size(), 4u);
    ASSERT_EQ(round.uncovered.size(), 2u);
    EXPECT_NE(round.uncovered[0], round.uncovered[1]);
    for (const std::string& e : round.uncovered) EXPECT_TRUE(elements.count(e)) << e;
    ASSERT_EQ(round.hints.size(), 8u);
    EXPECT_EQ(std::set<std::string>(round.hints.begin(), round.hints.end()).size(), 8u);
    std::set<std::string> all(round.hints.begin(), round.hints.end());
    for (const std::string& e : round.uncovered) all.insert(e);
    EXPECT_EQ(all.size(), 10u);  // the hints name the other eight elements
    for (const std::string& hint : round.hints) {
      const auto keeperNames = game::nombresPistas(true), outfieldNames = game::nombresPistas(false);
      // The first four names are skipped as common to both kinds of card; a name from the fifth on
      // belongs to one kind and must not be hinted for the other.
      const bool keeperName = std::find(keeperNames.begin() + 4, keeperNames.end(), hint) != keeperNames.end();
      const bool outfieldName = std::find(outfieldNames.begin() + 4, outfieldNames.end(), hint) !=
                                outfieldNames.end();
      EXPECT_FALSE(keeperName && !target.keeper) << hint;
      EXPECT_FALSE(outfieldName && target.keeper) << hint;
      // The hint is turned back into its element before comparing, since a keeper's hint can be
      // worded differently from the element it stands for and the count of ten above compares only
      // the raw strings.
      const std::string element(game::nombreElemento(*game::elementoDePista(hint)));
      for (const std::string& e : round.uncovered) EXPECT_NE(element, e);
    }
    const std::string line = pqsim::toJson(round);
    const auto parsed = nlohmann::json::parse(line);
    EXPECT_EQ(parsed["target"], round.target);
    // Checked on the text because the parsed object sorts its keys and would not show that target
    // is written first.
    EXPECT_EQ(line.rfind("{\"target\":", 0), 0u);
  }
}

TEST_F(Simulation, TheSameSeedRepeatsTheRounds) {
  // Each call seeds again with 9, so the second run starts over instead of continuing the first
  // one's sequence.
  const auto first = run(5, 9), second = run(5, 9);
  ASSERT_EQ(first.size(), 5u);
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(pqsim::toJson(first[i]), pqsim::toJson(second[i]));
}

}  // namespace
