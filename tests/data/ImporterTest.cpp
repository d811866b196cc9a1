// The importer of the public dataset layout: quoting, CRLF, a byte-order mark,
// empty rating blocks, players without a club, values the layout cannot hold, the
// rarity rule; and, when the shared copy of the public dataset is present, its
// whole import read back by the game's reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/db/Check.h"
#include "tools/db/Importer.h"

namespace {

// Converts text in the public dataset layout into the game's database and checks both the accepted
// rows and the problems reported for the others. Records are put together from this header, a few
// leading fields and a shared tail; import() unwraps the result and csvOf() writes the rows in the
// game's layout for the checker or for a byte search. Faults in one record leave the others
// usable, while input that cannot be converted at all yields an error string in place of a result.
// The header has 30 columns, so seven leading fields and a tail of 23 fill a record.
const std::string kHeader =
    "sofifa_id,short_name,long_name,age,nationality,club_name,league_name,overall,"
    "player_positions,international_reputation,real_face,pace,shooting,passing,dribbling,"
    "defending,physic,gk_diving,gk_handling,gk_kicking,gk_reflexes,gk_speed,gk_positioning,"
    "goalkeeping_diving,goalkeeping_handling,goalkeeping_kicking,goalkeeping_positioning,"
    "goalkeeping_reflexes,movement_acceleration,movement_sprint_speed";
// The rest of a row after the club and league: overall .. movement_sprint_speed.
const std::string kOutfieldTail = "70,\"ST, CF\",1,No,71,72,73,74,35,60,,,,,,,10,11,12,13,14,80,70";
// The two goalkeeper blocks order their fields differently: the first ends with reflexes 84, speed
// 50, positioning 85, the second has positioning 85 before reflexes 84. Acceleration 60 and sprint
// speed 50 average 55, not 50, so a test can tell which block was used.
const std::string kKeeperTail = "80,GK,1,No,,,,,,,81,82,83,84,50,85,81,82,83,85,84,60,50";

// A failed conversion is recorded as a test failure and an empty result is returned, because
// std::get on the wrong alternative would throw. The caller goes on, so it has to assert the
// number of rows before it indexes them.
pqdb::ImportResult import(const std::string& text) {
  auto result = pqdb::importPublicDataset(text);
  if (auto* error = std::get_if<std::string>(&result)) {
    ADD_FAILURE() << *error;
    return {};
  }
  return std::get<pqdb::ImportResult>(std::move(result));
}

// Rows are joined exactly as the checker expects them: the header line first, then one line feed
// after each row.
std::string csvOf(const pqdb::Database& database) {
  std::string text(pqdb::kHeaderLine);
  text += '\n';
  for (const pqdb::PlayerRow& row : database.rows) text += pqdb::formatRow(row) + '\n';
  return text;
}

TEST(Importer, AwkwardRowsAreConverted) {
  const std::string text =
      "\xEF\xBB\xBF" + kHeader + "\r\n" + "1,A. Quote,\"Ann \"\"The Wall\"\" Quote\",25,Spain,Real Uno,Liga A," +
      kOutfieldTail + "\r\n" + "2,B. Keeper,Bob Keeper,30,Brazil,Club Dois,Liga B," + kKeeperTail + "\r\n" +
      "3,C. Free,Carl Free,31,Mexico,,," + kOutfieldTail + "\r\n" +
      "4,Dï Ünïcödé,Dï Ünïcödé,22,Côte d'Ivoire,Föhr,Liga C," + kOutfieldTail + "\r\n" +
      // a goalkeeper listed first as GK without goalkeeper ratings: made from the details
      "5,E. Swap,Eve Swap,28,Chile,Club Cinco,Liga A,66,\"GK, RB\",1,No,60,61,62,63,64,65,,,,,,,"
      "70,71,72,73,74,80,60\r\n";
  const pqdb::ImportResult result = import(text);
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  ASSERT_EQ(result.database.rows.size(), 5u);
  const auto& rows = result.database.rows;
  // Inside a quoted field a doubled quote stands for one quote, and the enclosing pair is removed.
  EXPECT_EQ(rows[0].fullName, "Ann \"The Wall\" Quote");
  // The source lists positions as "ST, CF". The comma has to go because the target layout
  // separates its fields with commas and does not quote them.
  EXPECT_EQ(rows[0].positions, "ST.CF");
  EXPECT_EQ(rows[0].outfield, (pqdb::Ratings{71, 72, 73, 74, 35, 60}));
  EXPECT_FALSE(rows[0].goalkeeper);
  EXPECT_EQ(rows[0].photo, "1");
  // These are the values of the first goalkeeper block. Speed stays 50, where the detail columns
  // would have given 55.
  EXPECT_EQ(rows[1].goalkeeper, (pqdb::Ratings{81, 82, 83, 84, 50, 85}));
  EXPECT_FALSE(rows[1].outfield);
  EXPECT_EQ(rows[2].club, "Free Agent");
  EXPECT_EQ(rows[3].name, "Dï Ünïcödé");
  EXPECT_EQ(rows[3].club, "Föhr");
  // diving, handling, kicking, reflexes, the mean of acceleration and sprint speed, positioning
  EXPECT_EQ(rows[4].goalkeeper, (pqdb::Ratings{70, 71, 72, 74, 70, 73}));
  EXPECT_EQ(rows[4].positions, "GK.RB");

  // Writing the rows out and reading them again shows that the converted values also suit the
  // checker, not just the structures compared above.
  const pqdb::CheckReport report = pqdb::checkDatabase(csvOf(result.database), pqdb::crestNames(rows));
  EXPECT_FALSE(report.error) << *report.error;
  EXPECT_EQ(report.records, 5u);
  // Records 2 and 5: the second counts although its ratings had to be put together from the
  // details.
  EXPECT_EQ(report.goalkeepers, 2u);
  EXPECT_EQ(report.missingCrests, 0u);
}

TEST(Importer, RecordsTheLayoutCannotHoldAreReportedWithTheirLine) {
  const std::string text = kHeader + "\n" + "1,A. Good,Al Good,25,Spain,Club,Liga," + kOutfieldTail + "\n" +
                           "2,B. Comma,\"Bea, Comma\",25,Spain,Club,Liga," + kOutfieldTail + "\n" +
                           "3,C. Club,Cy Club,25,Spain,\"Club, The\",Liga," + kOutfieldTail + "\n" +
                           "4,D. Break,\"Dee\nBreak\",25,Spain,Club,Liga," + kOutfieldTail + "\n" +
                           "5,E. Short,Ed Short,25,Spain\n" + "x6,F. Id,Fay Id,25,Spain,Club,Liga," +
                           kOutfieldTail + "\n" +
                           "7,G. Keeper,Gus Keeper,25,Spain,Club,Liga,80,GK,1,No,,,,,,,,,,,,,,,,,,,\n" +
                           "8,H. Good,Hal Good,25,Spain,Club,Liga," + kOutfieldTail + "\n";
  const pqdb::ImportResult result = import(text);
  ASSERT_EQ(result.database.rows.size(), 2u);
  EXPECT_EQ(result.database.rows[1].playerId, "8");
  // The count includes refused records: 8 read, 6 reported and 2 kept.
  EXPECT_EQ(result.records, 8u);
  const std::pair<std::string, std::string> expected[] = {
      {"line 3: ", "long_name holds a comma"},
      {"line 4: ", "club_name holds a comma"},
      {"line 5: ", "long_name holds a line feed"},
      {"line 7: ", "the record has 5 fields"},
      {"line 8: ", "sofifa_id"},
      {"line 9: ", "a goalkeeper without goalkeeper ratings"},
  };
  // Stops on a different number of problems, since the loop below indexes both lists together and
  // relies on problems being in input order.
  ASSERT_EQ(result.problems.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_TRUE(result.problems[i].starts_with(expected[i].first)) << result.problems[i];
    EXPECT_NE(result.problems[i].find(expected[i].second), std::string::npos) << result.problems[i];
  }
}

// Bytes a card cannot show: refused with their line, never copied into the output.
TEST(Importer, BlankNamesControlBytesAndBadUtf8AreLeftOut) {
  using namespace std::string_literals;
  // The s suffix on the third record keeps the text after its NUL byte. In the fifth, the bytes C0
  // AF are an overlong form of "/", which UTF-8 forbids although the byte pattern looks like a
  // two-byte character.
  const std::string text = kHeader + "\n" + "1,   ,Blank Name,25,Spain,Club,Liga," + kOutfieldTail + "\n" +
                           "2,B. Bad\xff,Bad Byte,25,Spain,Club,Liga," + kOutfieldTail + "\n" +
                           "3,C. Nul,Cy Nul,25,Spain,Club\0Nul,Liga,"s + kOutfieldTail + "\n" +
                           "4,D. Tab,Dee Tab,25,Spain\t,Club,Liga," + kOutfieldTail + "\n" +
                           "5,E. Over,\xc0\xaf,25,Spain,Club,Liga," + kOutfieldTail + "\n" +
                           "6,F. Good,Fay Good,25,Spain,   ,Liga," + kOutfieldTail + "\n";
  const pqdb::ImportResult result = import(text);
  ASSERT_EQ(result.database.rows.size(), 1u);
  // The sixth record survives although its club is blank: a blank club has a replacement, a blank
  // short name does not.
  EXPECT_EQ(result.database.rows[0].playerId, "6");
  EXPECT_EQ(result.database.rows[0].club, "Free Agent");  // a blank club is no club
  // Offending bytes are quoted in escaped form, so the message holds the characters \xff and not
  // the raw byte.
  const std::pair<std::string, std::string> expected[] = {
      {"line 2: ", "short_name is blank: \"   \""},
      {"line 3: ", "short_name holds bytes that are not UTF-8, which the database layout cannot "
                   "hold: \"B. Bad\\xff\""},
      {"line 4: ", "club_name holds a NUL byte"},
      {"line 5: ", "nationality holds a control character"},
      {"line 6: ", "long_name holds bytes that are not UTF-8"},
  };
  ASSERT_EQ(result.problems.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_TRUE(result.problems[i].starts_with(expected[i].first)) << result.problems[i];
    EXPECT_NE(result.problems[i].find(expected[i].second), std::string::npos) << result.problems[i];
  }
  const std::string written = csvOf(result.database);
  // Looks through the finished text and not only the row count, so that a byte from a refused
  // record could not slip in through another field.
  EXPECT_EQ(written.find('\0'), std::string::npos);
  EXPECT_EQ(written.find('\xff'), std::string::npos);
}

TEST(Importer, RareWithRenownOrARealFace) {
  // Each record isolates one condition: reputation 2 without a real face, reputation 1 with one,
  // and a rating of 90 with neither. The last comes out as Non-Rare, so a high rating alone does
  // not make a card rare.
  const std::string text = kHeader + "\n" +
                           "1,A,A,25,Spain,Club,Liga,70,CM,2,No,71,72,73,74,35,60,,,,,,,,,,,,,\n" +
                           "2,B,B,25,Spain,Club,Liga,70,CM,1,Yes,71,72,73,74,35,60,,,,,,,,,,,,,\n" +
                           "3,C,C,25,Spain,Club,Liga,90,CM,1,No,71,72,73,74,35,60,,,,,,,,,,,,,\n";
  const pqdb::ImportResult result = import(text);
  ASSERT_EQ(result.database.rows.size(), 3u);
  EXPECT_EQ(result.database.rows[0].cardType, "Rare");
  EXPECT_EQ(result.database.rows[1].cardType, "Rare");
  EXPECT_EQ(result.database.rows[2].cardType, "Non-Rare");
}

TEST(Importer, InputThatCannotBeConvertedAtAll) {
  // Three inputs fail as a whole: empty text, a header without the needed columns, and a quote
  // that never closes, after which no record boundary can be trusted.
  EXPECT_TRUE(std::holds_alternative<std::string>(pqdb::importPublicDataset("")));
  EXPECT_TRUE(std::holds_alternative<std::string>(pqdb::importPublicDataset("sofifa_id,short_name\n1,A\n")));
  EXPECT_TRUE(std::holds_alternative<std::string>(
      pqdb::importPublicDataset(kHeader + "\n1,\"never closed," + kOutfieldTail + "\n")));
}

TEST(Importer, ThePublicDatasetReadsBackWhole) {
  const char* shared = std::getenv("PQ_SHARED_DATA");
  const std::filesystem::path file = std::filesystem::path(shared ? shared : "") / "public-players-2021" /
                                     "players_21.csv";
  std::ifstream in(file, std::ios::binary);
  // The variable is tested as well as the stream, because without it the path is relative and
  // could match something in the working directory. The skip also leaves the test before anything
  // is read.
  if (!shared || !in) GTEST_SKIP() << "no copy of the public dataset at " << file;
  std::ostringstream text;
  text << in.rdbuf();
  const pqdb::ImportResult result = import(text.str());
  EXPECT_TRUE(result.problems.empty()) << result.problems.size()
                                       << " left out, first: " << result.problems.front();
  // The same total is expected from the checker below, so no record may be lost on import or on
  // reading back.
  EXPECT_EQ(result.records, 18944u);
  for (const auto& roster : result.database.rosters) EXPECT_EQ(roster.size(), 32u);
  const pqdb::CheckReport report =
      pqdb::checkDatabase(csvOf(result.database), pqdb::crestNames(result.database.rows));
  EXPECT_FALSE(report.error) << *report.error;
  EXPECT_EQ(report.records, 18944u);
  EXPECT_EQ(report.goalkeepers, 2084u);
  EXPECT_EQ(report.missingCrests, 0u);
}

}  // namespace
