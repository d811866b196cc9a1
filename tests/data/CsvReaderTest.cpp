// The reader of players_21.csv (PersistentManager::ParseCSVText and ReadCSVText):
// which lines give records, what each column becomes, where reading stops, and the
// crest check's log lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"

using namespace game;

namespace {

// A line of the layout: the outfield block in columns 11-16, the goalkeeper block in 17-22.
std::string line(const std::string& id, const std::string& position, const std::string& outfield,
                 const std::string& goalkeeper, const std::string& type = "Rare", const std::string& media = "80",
                 const std::string& reputation = "2") {
  // Columns count from 0: the rating is column 8, the position 9, the reputation 10 and the type
  // 23. The club name is built from the id, which lets the crest tests choose a club through the
  // id alone.
  return id + ",ph" + id + ",Name " + id + ",Full Name,Spain,Club " + id + ",League,27," + media + "," + position +
         "," + reputation + "," + outfield + "," + goalkeeper + "," + type;
}
const std::string kOutfield = "81,82,83,84,85,86";
const std::string kKeeper = "91,92,93,94,95,96";
// Five commas make six empty columns, so a line with an empty block still has its type in column
// 23.
const std::string kEmpty = ",,,,,";

// Returns the records read before any bad line as well. The caller's error is overwritten on each
// call, with nothing after a good read, so one variable can serve several reads.
std::vector<JugadorZan> read(const std::string& text, std::optional<CsvError>* error = nullptr) {
  std::vector<JugadorZan> records;
  std::optional<CsvError> result = PersistentManager::ParseCSVText(text, records);
  if (error) *error = result;
  return records;
}

TEST(CsvReader, ColumnsGoToTheirFields) {
  // Every value differs from the helper's defaults or from its neighbours, so a swapped column
  // shows up. Rating 66 with "Non-Rare" falls in the band 65 to 74 and gives code 4.
  const std::vector<JugadorZan> records = read(line("7", "CM", kOutfield, kEmpty, "Non-Rare", "66", "3"));
  ASSERT_EQ(records.size(), 1u);
  const JugadorZan& r = records[0];
  EXPECT_EQ(r.playerId, "7");
  EXPECT_EQ(r.urlFoto, "ph7");
  EXPECT_EQ(r.nombre, "Name 7");
  EXPECT_EQ(r.nacionalidad, "Spain");
  EXPECT_EQ(r.equipo, "Club 7");
  EXPECT_EQ(r.media, 66);
  EXPECT_EQ(r.posicion, "CM");
  EXPECT_EQ(r.reputacion, 3);
  EXPECT_EQ((std::vector<int>{r.pac, r.sho, r.pas, r.dri, r.def, r.phy}),
            (std::vector<int>{81, 82, 83, 84, 85, 86}));
  EXPECT_EQ(r.tipo, 4);
}

struct PositionCase {
  std::string position;
  std::string kept;
  bool goalkeeperBlock;
};

// The position is cut at its first dot, and the goalkeeper block is used when what remains is
// exactly "GK". So "GK.CB" reads columns 17 to 22, while "CB.GK", "gk" and "GK " read columns 11
// to 16.
TEST(CsvReader, GoalkeeperSwitchAndCutPosition) {
  const PositionCase cases[] = {
      {"GK", "GK", true},        {"GK.CB", "GK", true}, {"CB.GK", "CB", false},
      {"gk", "gk", false},       {"GK ", "GK ", false}, {" GK", " GK", false},
      {"ST.CF.LW", "ST", false}, {".GK", "", false},    {"GK.", "GK", true},
  };
  for (const PositionCase& c : cases) {
    const std::vector<JugadorZan> records = read(line("1", c.position, kOutfield, kKeeper));
    ASSERT_EQ(records.size(), 1u) << c.position;
    EXPECT_EQ(records[0].posicion, c.kept) << c.position;
    // Both blocks are filled here, so the first and last of the six values tell which one was
    // read: 91 and 96, or 81 and 86.
    EXPECT_EQ(records[0].pac, c.goalkeeperBlock ? 91 : 81) << c.position;
    EXPECT_EQ(records[0].phy, c.goalkeeperBlock ? 96 : 86) << c.position;
  }
}

TEST(CsvReader, TheOtherBlockIsNotRead) {
  // A goalkeeper's empty outfield block and an outfield player's empty goalkeeper
  // block are never parsed.
  const std::vector<JugadorZan> records =
      read(line("1", "GK", kEmpty, kKeeper) + "\n" + line("2", "ST", kOutfield, "x,y,z,,,"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].pac, 91);
  EXPECT_EQ(records[1].pac, 81);
}

struct IntegerCase {
  std::string text;
  std::optional<int> value;  // nothing: the line is bad
};

// White space may surround the number and one sign may stand directly before the digits. Anything
// else in the field makes the line bad, as does a value outside 32 bits: 2147483647 is read,
// 2147483648 is not.
TEST(CsvReader, IntegersTakeWhiteSpaceAndASign) {
  const IntegerCase cases[] = {
      {"75", 75},
      {" 75", 75},
      {"75 ", 75},
      {"\t75\t", 75},
      {"+75", 75},
      {"-3", -3},
      {"0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"7 5", std::nullopt},
      {"+-7", std::nullopt},
      {"- 7", std::nullopt},
      {"7.0", std::nullopt},
      {"x", std::nullopt},
      {"0x10", std::nullopt},
      {"+", std::nullopt},
  };
  for (const IntegerCase& c : cases) {
    std::optional<CsvError> error;
    const std::vector<JugadorZan> records = read(line("1", "CM", kOutfield, kEmpty, "Rare", c.text), &error);
    if (c.value) {
      ASSERT_EQ(records.size(), 1u) << '"' << c.text << '"';
      EXPECT_EQ(records[0].media, *c.value) << '"' << c.text << '"';
      EXPECT_FALSE(error);
    } else {
      EXPECT_TRUE(records.empty()) << '"' << c.text << '"';
      ASSERT_TRUE(error) << '"' << c.text << '"';
      // Lines count from 1 but columns from 0, so the rating, the ninth field, is reported as
      // column 8.
      EXPECT_EQ(error->line, 1u);
      EXPECT_NE(error->why.find("column 8"), std::string::npos) << error->why;
    }
  }
}

TEST(CsvReader, SkippedLinesGiveNoRecord) {
  const std::string header =
      "player_id,photo,name,full_name,nationality,club,league,age,overall,positions,reputation,"
      "pace,shooting,passing,dribbling,defending,physic,"
      "gk_diving,gk_handling,gk_kicking,gk_reflexes,gk_speed,gk_positioning,card_type";
  // Several of these lines would be errors if they were not skipped first: the one starting with 5
  // has 9 columns and a rating that is no number, and "player_id" alone has a single column. The
  // last line feed leaves an empty piece, which must not count as a bad line either.
  const std::string text = header + "\n" + "\n" +                      // an empty line
                           "\r\n" +                                    // a CRLF file's blank line
                           "5,,no photo,x,y,z,w,1,nonsense\n" +        // column 1 empty: skipped whatever follows
                           "player_id\n" +                             // a header alone
                           line("9", "CB", kOutfield, kEmpty) + "\n";  // the empty piece after it
  std::optional<CsvError> error;
  const std::vector<JugadorZan> records = read(text, &error);
  EXPECT_FALSE(error) << error->describe();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].playerId, "9");
}

const std::string kHeader =
    "player_id,photo,name,full_name,nationality,club,league,age,overall,positions,reputation,"
    "pace,shooting,passing,dribbling,defending,physic,"
    "gk_diving,gk_handling,gk_kicking,gk_reflexes,gk_speed,gk_positioning,card_type";

TEST(CsvReader, AByteOrderMarkAtTheStartIsSkipped) {
  std::optional<CsvError> error;
  std::vector<JugadorZan> records =
      read("\xEF\xBB\xBF" + kHeader + "\n" + line("9", "CB", kOutfield, kEmpty) + "\n", &error);
  EXPECT_FALSE(error) << error->describe();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].playerId, "9");
  // Without a header the mark would otherwise stick to the first id.
  records = read("\xEF\xBB\xBF" + line("8", "CB", kOutfield, kEmpty), &error);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].playerId, "8");
}

struct NoRecordCase {
  std::string name;
  std::string text;
  std::string why;  // the whole reason
};

// A text that gives no card is an error, whatever the reason: the game would
// otherwise go on with an empty database.
TEST(CsvReader, ATextWithoutRecordsIsAnError) {
  const std::string crOnly = "no player records: the lines end with a carriage return alone "
                             "(a line feed or a carriage return and a line feed is needed)";
  // In the last case there is no line feed, so the whole text is a single line starting with
  // "player_id" and its two players yield nothing. That case has its own reason, which tells the
  // user what to change in the file.
  const NoRecordCase cases[] = {
      {"empty", "", "no player records"},
      {"the header alone", kHeader + "\n", "no player records"},
      {"a mark and the header", "\xEF\xBB\xBF" + kHeader + "\r\n", "no player records"},
      {"blank lines", "\n\r\n\n", "no player records"},
      {"carriage returns alone",
       kHeader + "\r" + line("1", "CM", kOutfield, kEmpty) + "\r" + line("2", "CM", kOutfield, kEmpty) + "\r",
       crOnly},
  };
  for (const NoRecordCase& c : cases) {
    std::optional<CsvError> error;
    EXPECT_TRUE(read(c.text, &error).empty()) << c.name;
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->line, 0u) << c.name;
    EXPECT_EQ(error->describe(), c.why) << c.name;
    EXPECT_EQ(error->describeIn("players_21.csv"), "players_21.csv: " + c.why) << c.name;
  }
}

TEST(CsvReader, BytesInABadFieldAreShownEscaped) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte inside the string; a plain literal would end at it and the
  // field would be a valid 7. Bytes that are not UTF-8 and the zero byte are shown as \x and two
  // digits, while quotes and backslashes stay as they are.
  const std::pair<std::string, std::string> cases[] = {
      {"7\xff", R"("7\xff")"},
      {"7\0"s, R"("7\x00")"},
      {"\xc3\xa9", "\"\xc3\xa9\""},  // well-formed UTF-8 stays
      {"7\"\\", R"("7\"\\")"},
  };
  for (const auto& [media, shown] : cases) {
    std::optional<CsvError> error;
    read(line("1", "CM", kOutfield, kEmpty, "Rare", media), &error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->why, "column 8 (media) is not a 32-bit integer: " + shown);
  }
}

// Lines are split at the line feed, so in a CRLF file the carriage return ends up in the last
// column, the type. It must not change the code there: "Rare" at rating 80 still gives 0 and "OTW"
// still gives 9.
TEST(CsvReader, CarriageReturnsStayInTheTypeColumn) {
  const std::string text = line("1", "GK", kEmpty, kKeeper, "Rare") + "\r\n" +
                           line("2", "ST", kOutfield, kEmpty, "OTW") + "\r\n";
  const std::vector<JugadorZan> records = read(text);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].tipo, 0);
  EXPECT_EQ(records[1].tipo, 9);
  for (const JugadorZan& r : records) {
    for (const std::string* field :
         {&r.nombre, &r.playerId, &r.urlFoto, &r.equipo, &r.nacionalidad, &r.posicion}) {
      EXPECT_EQ(field->find('\r'), std::string::npos);
    }
  }
}

TEST(CsvReader, TheLastColumnIsTheTypeWhateverTheColumnCount) {
  // 17 columns: an outfield line whose last column is its physical rating.
  const std::string shortest = "3,p,N,F,Spain,C,L,20,70,CM,1,60,61,62,63,64,65";
  // Columns beyond 23, and commas in every part of the scan.
  std::string longer = line("4", "CM", kOutfield, kEmpty, "extra");
  for (int i = 0; i < 100; ++i) longer += ",x";
  longer += ",Heroe";
  const std::vector<JugadorZan> records =
      read(shortest + "\n" + longer + "\n" + line("5", "CM", kOutfield, kEmpty, "Unknown"));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].phy, 65);
  EXPECT_EQ(records[0].tipo, -1);
  EXPECT_EQ(records[1].tipo, 10);
  EXPECT_EQ(records[1].pac, 81);
  EXPECT_EQ(records[2].tipo, -1);  // unrecognised, still kept
}

TEST(CsvReader, LongFieldsAreKeptWhole) {
  // The name covers several 64-byte blocks and the club more than one, so both fields have to be
  // carried across block boundaries without losing bytes.
  const std::string name(300, 'n');
  const std::string club = "A club name far longer than the sixty-four bytes of one scanning block";
  const std::string text = "1,photo," + name + ",F,Spain," + club + ",L,20,70,CM,1," + kOutfield + "," + kEmpty +
                           ",Rare";
  const std::vector<JugadorZan> records = read(text);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].nombre, name);
  EXPECT_EQ(records[0].equipo, club);
  EXPECT_EQ(records[0].tipo, 1);
}

struct BadLineCase {
  std::string bad;
  std::string reason;  // part of the error text
};

TEST(CsvReader, ABadLineEndsTheReadingThere) {
  // The minimum is the last column of the block in use plus one: 17 for columns 11 to 16, and 23
  // for columns 17 to 22. The two short lines have 16 and 22 columns, one too few. In the column
  // reasons, the x is the third outfield value, 11 + 2 = 13, and the empty keeper value is the
  // sixth, 17 + 5 = 22.
  const BadLineCase cases[] = {
      {"lonely", "1 column"},
      {"1,p,N,F,Spain,C,L,20,70", "9 columns"},
      {"1,p,N,F,Spain,C,L,20,70,CM,1,60,61,62,63,64", "an outfield line needs at least 17"},
      {"1,p,N,F,Spain,C,L,20,70,GK,1,,,,,,,90,91,92,93,94", "a goalkeeper line needs at least 23"},
      {line("1", "CM", "81,82,x,84,85,86", kEmpty), "column 13 (pas)"},
      {line("1", "GK", kEmpty, "91,92,93,94,95,"), "column 22 (phy)"},
      {line("1", "CM", kOutfield, kEmpty, "Rare", "80", "one"), "column 10 (reputacion)"},
      // Lines that end with a carriage return alone would read as one record.
      {line("1", "CM", kOutfield, kEmpty) + "\r" + line("2", "CM", kOutfield, kEmpty),
       "a carriage return inside the line"},
      {line("1", "CM", kOutfield, kEmpty, "Ra\rre"), "a carriage return inside the line"},
  };
  for (const BadLineCase& c : cases) {
    // The bad line is third, with two good lines before it and one after. Two records therefore
    // mean that the earlier ones are kept and that reading did not resume at id 12.
    const std::string text = line("10", "CM", kOutfield, kEmpty) + "\n" + line("11", "GK", kEmpty, kKeeper) +
                             "\n" + c.bad + "\n" + line("12", "CM", kOutfield, kEmpty) + "\n";
    std::optional<CsvError> error;
    const std::vector<JugadorZan> records = read(text, &error);
    ASSERT_EQ(records.size(), 2u) << c.bad;
    EXPECT_EQ(records[1].playerId, "11");
    ASSERT_TRUE(error) << c.bad;
    EXPECT_EQ(error->line, 3u);
    EXPECT_NE(error->why.find(c.reason), std::string::npos) << error->why;
  }
}

// Texts big enough to be read in several parts: the parts must join in file order,
// and the first bad line of the whole file must be the one that counts.
TEST(CsvReader, LargeFilesKeepFileOrderAndTheFirstBadLine) {
  constexpr int kLines = 20000;
  std::vector<std::string> lines;
  for (int i = 0; i < kLines; ++i) {
    // Every ninth line is a goalkeeper's, so both blocks occur throughout the text. The ids are
    // the line indexes, which makes a lost, repeated or misplaced record visible.
    lines.push_back(i % 9 == 0 ? line(std::to_string(i), "GK.CB", kEmpty, kKeeper)
                               : line(std::to_string(i), "ST", kOutfield, kEmpty));
  }
  auto join = [](const std::vector<std::string>& all) {
    std::string text;
    for (const std::string& l : all) text += l + "\n";
    return text;
  };
  std::optional<CsvError> error;
  std::vector<JugadorZan> records = read(join(lines), &error);
  EXPECT_FALSE(error);
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kLines));
  for (int i = 0; i < kLines; ++i) ASSERT_EQ(records[i].playerId, std::to_string(i));

  // The bad line is tried at both ends of the text and at places inside it, since a part that
  // finds an error must also cancel the records of the parts after it.
  for (int bad : {0, 1, 9999, 15000, kLines - 1}) {
    std::vector<std::string> broken = lines;
    broken[bad] = "broken";
    if (bad + 3000 < kLines) broken[bad + 3000] = "also broken";
    records = read(join(broken), &error);
    ASSERT_TRUE(error) << bad;
    EXPECT_EQ(error->line, static_cast<std::size_t>(bad + 1));
    ASSERT_EQ(records.size(), static_cast<std::size_t>(bad));
    // With the first line bad there are no records, and back() on an empty vector is undefined.
    if (bad > 0) {
      EXPECT_EQ(records.back().playerId, std::to_string(bad - 1));
    }
  }
}

TEST(CsvReader, RecordsAreAppendedAfterExistingOnes) {
  std::vector<JugadorZan> records(2);
  records[0].nombre = "kept";
  // An empty result means success, so the call is asserted to be false. The parser adds to the
  // caller's vector and must neither clear it nor write over what it holds.
  ASSERT_FALSE(PersistentManager::ParseCSVText(line("5", "CM", kOutfield, kEmpty), records));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].nombre, "kept");
  EXPECT_EQ(records[2].playerId, "5");
}

// Wires a hub to a data holder and card functions in a World, with crests for Club 1 and Club 3
// alone. Members are initialised in the order declared, so the world must stay before the object
// and the object before its components. The pointers are set in the constructor body, once all of
// these exist.
class CrestCheck : public ::testing::Test {
 protected:
  CrestCheck() {
    // The tests cause log lines on purpose, so they are kept off stderr. The setting outlives the
    // fixture, which is why the destructor turns it back on.
    engine::log::setEchoToStderr(false);
    hub.d = &data;
    hub.f = &functions;
    data.escudos = {{"Club 1", "crest", 1, 1}, {"Club 3", "crest", 1, 1}};
  }
  ~CrestCheck() override { engine::log::setEchoToStderr(true); }
  engine::World world;
  engine::GameObject& object = world.createObject("Hub");
  DataManager& data = object.addComponent<DataManager>();
  Functions& functions = object.addComponent<Functions>();
  PersistentManager& hub = object.addComponent<PersistentManager>();
  engine::log::Capture log;
};

TEST_F(CrestCheck, OneLineWithTheClubNamePerRecordWithoutACrest) {
  std::string text;
  for (const char* id : {"1", "2", "3", "2", "4"}) text += line(id, "CM", kOutfield, kEmpty) + "\n";
  EXPECT_FALSE(hub.ReadCSVText(text));
  // Id 2 occurs twice and its club is logged twice: lines are per record, not per club. A missing
  // crest is no error either, and all five records stay in the list.
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"Club 2", "Club 2", "Club 4"}));
  EXPECT_EQ(data.lJugadores.size(), 5u);
}

TEST_F(CrestCheck, LinesFollowTheListOrderInLargeLists) {
  std::vector<JugadorZan> records(10000);
  // Clubs 0 to 6 take turns, and five of the seven have no crest. That makes 7142 lines out of
  // 10000 records, in a pattern where a change of order would show.
  for (std::size_t i = 0; i < records.size(); ++i) records[i].equipo = "Club " + std::to_string(i % 7);
  std::vector<std::string> expected;
  for (const JugadorZan& r : records) {
    if (r.equipo != "Club 1" && r.equipo != "Club 3") expected.push_back(r.equipo);
  }
  // The returned count must match the number of lines logged.
  EXPECT_EQ(PersistentManager::ComprobarEscudos(records, data.escudos), expected.size());
  EXPECT_EQ(log.texts(), expected);
}

TEST_F(CrestCheck, ABadLineStopsBeforeTheCrestCheck) {
  const std::string text = line("2", "CM", kOutfield, kEmpty) + "\nbroken\n";
  const std::optional<CsvError> error = hub.ReadCSVText(text);
  ASSERT_TRUE(error);
  // The record before the bad line reaches the shared list, but its club, which has no crest, is
  // not logged because the check runs after a complete read.
  EXPECT_EQ(data.lJugadores.size(), 1u);
  EXPECT_FALSE(log.contains("Club 2"));
  EXPECT_TRUE(log.contains("players_21.csv " + error->describe()));
}

// The screens learn why the database is missing from the holder.
TEST_F(CrestCheck, TheErrorIsKeptInTheSharedData) {
  ASSERT_TRUE(hub.ReadCSVText(line("2", "CM", kOutfield, kEmpty) + "\nbroken\n"));
  // An error tied to a line joins the file name with a space and the line number; one about the
  // whole text, as in the next read, joins it with a colon.
  EXPECT_EQ(data.databaseError, "players_21.csv line 2: the line has 1 column; a line needs at least 17");
  ASSERT_TRUE(hub.ReadCSVText("player_id,photo\r1,2\r"));
  ASSERT_TRUE(data.databaseError);
  EXPECT_TRUE(data.databaseError->starts_with("players_21.csv: no player records: the lines end with a "
                                              "carriage return alone"));
  EXPECT_TRUE(log.contains(*data.databaseError));
  // A good read clears the message of the failed one before it, so the screens do not go on
  // reporting an old error.
  EXPECT_FALSE(hub.ReadCSVText(line("3", "CM", kOutfield, kEmpty)));
  EXPECT_EQ(data.databaseError, std::nullopt);
}

// The read the shared-data holder starts ahead gives what the hub's read on the
// spot gives: records, the error kept for the screens, and the same log lines,
// written when the hub takes it.
TEST_F(CrestCheck, TheReadStartedAheadGivesWhatAReadOnTheSpotGives) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // directory.
  const std::filesystem::path assets = std::filesystem::temp_directory_path() /
                                       ("pq-read-ahead-" + std::to_string(::getpid()));
  std::filesystem::create_directories(assets);
  // This override holds for the whole process until it is reset at the end. The checks below are
  // EXPECT, not ASSERT, so a failed one still lets the test reach the reset and the removal of the
  // directory.
  engine::paths::setAssetsDirOverride(assets);
  struct Case {
    const char* what;
    std::string text;  // none: no file
  };
  const std::string good = line("1", "CM", kOutfield, kEmpty) + "\n" + line("2", "GK", kEmpty, kKeeper) + "\n" +
                           line("3", "CM", kOutfield, kEmpty) + "\n";
  const std::vector<Case> cases = {
      {"a good file, one club without a crest", good},
      {"a bad line", good + "broken\n" + line("4", "CM", kOutfield, kEmpty) + "\n"},
      {"no records", "player_id,photo\n"},
      {"no file", ""},
  };
  for (const Case& c : cases) {
    // The file of the previous case has to go, or the "no file" case would read it.
    std::filesystem::remove(assets / "players_21.csv");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before either read opens it.
    if (!c.text.empty()) std::ofstream(assets / "players_21.csv") << c.text;
    struct Outcome {
      std::optional<CsvError> error;
      std::vector<std::string> ids, log;
      std::optional<std::string> kept;
    };
    // Each run gets a new holder, with no records or error from the run before, and the hub is
    // pointed at it for the read. The hub is set back to the fixture's data afterwards.
    auto readWith = [&](bool ahead) {
      engine::GameObject& object = world.createObject("Holder");
      DataManager& holder = object.addComponent<DataManager>();
      holder.escudos = data.escudos;
      // The crests are copied into the holder first because the early read is given them as its
      // argument.
      if (ahead) holder.databaseAhead = PersistentManager::ReadDatabaseAhead(holder.escudos);
      // Cleared after the early read is started, so that lines written before the hub takes the
      // result would be missing from the outcome and fail the comparison.
      log.clear();
      hub.d = &holder;
      Outcome out;
      out.error = hub.ReadCSVFiles();
      for (const JugadorZan& r : holder.lJugadores) out.ids.push_back(r.playerId);
      out.log = log.texts();
      out.kept = holder.databaseError;
      hub.d = &data;
      return out;
    };
    const Outcome spot = readWith(false), ahead = readWith(true);
    EXPECT_EQ(ahead.error.has_value(), spot.error.has_value()) << c.what;
    // Descriptions are compared when both runs failed; reading an empty optional would be
    // undefined, and a mismatch is already reported by the check above.
    if (ahead.error && spot.error) {
      EXPECT_EQ(ahead.error->describe(), spot.error->describe()) << c.what;
    }
    EXPECT_EQ(ahead.ids, spot.ids) << c.what;
    EXPECT_EQ(ahead.log, spot.log) << c.what;
    EXPECT_EQ(ahead.kept, spot.kept) << c.what;
  }
  // An empty path takes the override away again, so later tests in this process do not look in a
  // directory that is about to be deleted.
  engine::paths::setAssetsDirOverride({});
  std::filesystem::remove_all(assets);
}

}  // namespace
