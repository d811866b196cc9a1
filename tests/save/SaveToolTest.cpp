// pitchquiz-save: JSON in and out of save files, and its errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "services/save/ProfileCodec.h"
#include "tests/save/ReferenceSerializer.h"
#include "tools/save/ProfileJson.h"

namespace {

// `status` is the exit code, or -1 when a signal ended the tool. `out` holds normal and error
// output together, so one field serves both the dumps and the error messages.
struct ToolRun {
  int status;
  std::string out;
};

// Runs the tool with the arguments (already quoted) and stderr joined to stdout.
ToolRun runTool(const std::string& args) {
  // Only the tool's path is quoted here. The arguments reach the shell as they are, so a caller
  // has to quote its own paths.
  const std::string command = std::string("'") + PQ_SAVE_TOOL + "' " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Serves three ways: the expected dump of typical.qdb, an input for the write test, and the base
// that the malformed cases edit. Those edits search for exact pieces of it, so a change here must
// be carried over to them.
const char* kTypical =
    R"({"puntos":600,"aciertosTotalesJugador":52,"fallosTotalesJugador":7,"highScore":1340,)"
    R"("nomUsuario":"Ana_3f9a","numPackAbiertos":4,"exp":12,"lMyItems":["158023_3","20801_7_**","41_0"],)"
    R"("challengeCodes":[1,0,1]})";

TEST(SaveTool, DumpsAReferenceFileAsJsonInFieldOrder) {
  const ToolRun run = runTool(std::string("dump '") + PQ_SAVE_SEEDS + "/typical.qdb'");
  EXPECT_EQ(run.status, 0) << run.out;
  // The dump ends with one newline after the JSON.
  EXPECT_EQ(run.out, std::string(kTypical) + "\n");
}

TEST(SaveTool, NullCollectionEntriesAreShownAndWrittenAsNull) {
  // A file of the reference serializer whose string list had null added to it.
  const ToolRun dumped = runTool(std::string("dump '") + PQ_SAVE_SEEDS + "/null-entry.qdb'");
  EXPECT_EQ(dumped.status, 0) << dumped.out;
  // The null has no quotes and keeps its place between the two real entries.
  EXPECT_NE(dumped.out.find(R"("lMyItems":["158023_3",null,"41_0_*"])"), std::string::npos) << dumped.out;
}

TEST(SaveTool, WriteThenDumpGivesTheSameJson) {
  pqtest::savecodec::TempDir dir;
  // Takes the edges: no user name, empty lists and the largest 32-bit number. The -3 must come
  // back unchanged, as the tool stores what it is given, unlike the game's own save, which makes
  // negative coins 0.
  const std::string absent =
      R"({"puntos":-3,"aciertosTotalesJugador":0,"fallosTotalesJugador":0,"highScore":0,)"
      R"("nomUsuario":null,"numPackAbiertos":0,"exp":2147483647,"lMyItems":[],"challengeCodes":[]})";
  // Has a single null at the front and two in a row at the end, so both a lone null and a run are
  // written and read.
  const std::string nullEntries =
      R"({"puntos":5,"aciertosTotalesJugador":0,"fallosTotalesJugador":0,"highScore":0,)"
      R"("nomUsuario":"x","numPackAbiertos":0,"exp":0,"lMyItems":[null,"1_1",null,null],"challengeCodes":[3]})";
  for (const std::string& json : {std::string(kTypical), absent, nullEntries}) {
    // Both file names are used again in each round, and opening the input this way empties it
    // first.
    std::ofstream(dir.path() / "in.json") << json;
    const std::string in = (dir.path() / "in.json").string(), out = (dir.path() / "out.qdb").string();
    const ToolRun written = runTool("write '" + in + "' '" + out + "'");
    // Stops here when writing fails, as the dump would otherwise read the file left by the round
    // before.
    ASSERT_EQ(written.status, 0) << written.out;
    const ToolRun dumped = runTool("dump '" + out + "'");
    EXPECT_EQ(dumped.out, json + "\n");
  }
}

TEST(SaveTool, ReportsUnreadableFilesOnStderrWithNonZeroStatus) {
  pqtest::savecodec::TempDir dir;
  const auto truncated = dir.path() / "truncated.qdb";
  // The first 200 bytes make a stream that begins correctly and breaks off.
  std::ofstream(truncated) << engine::readWholeFile(std::string(PQ_SAVE_SEEDS) + "/typical.qdb").substr(0, 200);
  struct Case {
    // Damaged data, a readable file with another kind of root, a missing file and a missing
    // subcommand each have their own message, so a user can tell them apart.
    std::string args;
    std::string error;
  } cases[] = {
      {"dump '" + truncated.string() + "'", "not a readable save file: truncated stream"},
      {std::string("dump '") + PQ_SAVE_SEEDS + "/string-root.qdb'", "the root object is not a profile"},
      {"dump '" + (dir.path() / "missing.qdb").string() + "'", "cannot open"},
      {"write '" + (dir.path() / "missing.json").string() + "' '" + (dir.path() / "o.qdb").string() + "'",
       "cannot open"},
      {"", "A subcommand is required"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = runTool(c.args);
    EXPECT_NE(run.status, 0);
    // Only a part is compared, because paths and other text may surround the message.
    EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out;
  }
}

TEST(SaveTool, PrintsTheDailyHistoryWithItsStreakAndTotals) {
  pqtest::savecodec::TempDir dir;
  const std::string good = (dir.path() / "daily.json").string(), bad = (dir.path() / "bad.json").string();
  // Two days in a row, each with a different game, the second only played and not won. Together
  // they make a streak of 2, so any game counts for a day and winning is not needed.
  std::ofstream(good) << R"({"version":1,"days":{"2026-12-25":{"guess":"won"},"2026-12-26":{"quiz":"played"}},)"
                         R"("shares":{},"figures":{"2026-12-25":{"guess":3}}})";
  std::ofstream(bad) << R"({"version":2,"days":{}})";
  // On the 27th the streak is still 2 although nothing was played that day; on the 29th the
  // current one is 0 while the best stays 2. A file that can't be used gives status 1, and a date
  // that does not exist, such as 30 February, gives 2.
  struct Case {
    std::string args;
    int status;
    std::string out;
  } cases[] = {
      {"daily '" + good + "' --date 2026-12-27", 0,
       R"({"days":{"2026-12-25":{"guess":"won"},"2026-12-26":{"quiz":"played"}},)"
       R"("streak":{"on":"2026-12-27","current":2,"best":2,"freezes":0},"games":{"guess":{"played":1,"won":1},)"
       R"("higherlower":{"played":0,"won":0},"quiz":{"played":1,"won":0}}})"
       "\n"},
      {"daily '" + good + "' --date 2026-12-29", 0, R"("streak":{"on":"2026-12-29","current":0,"best":2,)"},
      {"daily '" + bad + "'", 1, "the daily history has version 2, this game reads 1"},
      {"daily '" + good + "' --date 2026-02-30", 2, "not a date YYYY-MM-DD: 2026-02-30"},
      {"daily '" + (dir.path() / "missing.json").string() + "'", 1, "cannot open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun run = runTool(c.args);
    EXPECT_EQ(run.status, c.status) << run.out;
    // An expected text that ends in a newline is the whole output and must match exactly; the
    // others are fragments to be found in it.
    if (c.status == 0 && c.out.ends_with("\n")) {
      EXPECT_EQ(run.out, c.out);
    } else {
      EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    }
  }
}

TEST(ProfileJson, RefusesMalformedProfiles) {
  const std::string base = kTypical;
  // Replaces the first occurrence of `from`. If the text is not there, replace throws
  // out_of_range, so an edit that no longer fits the base fails the test instead of leaving the
  // JSON valid.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string s = base;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // Most cases change one thing in a valid profile, so the error can come only from that. The two
  // range cases lie one past each end of the 32-bit range and must be refused, not wrapped.
  // Indexes in the messages count from zero: lMyItems[2] is the third entry.
  struct Case {
    std::string json;
    const char* error;
  } cases[] = {
      {"[1,2]", "must be a JSON object"},
      {"{", "not valid JSON"},
      {with(R"("exp":12,)", ""), "missing key \"exp\""},
      {with(R"("exp":12)", R"("exp":12,"level":3)"), "unknown key \"level\""},
      {with(R"("puntos":600)", R"("puntos":2147483648)"), "puntos is outside the 32-bit range"},
      {with(R"("puntos":600)", R"("puntos":-2147483649)"), "puntos is outside the 32-bit range"},
      {with(R"("puntos":600)", R"("puntos":6.5)"), "puntos must be an integer"},
      {with(R"("nomUsuario":"Ana_3f9a")", R"("nomUsuario":5)"), "nomUsuario must be a string or null"},
      {with(R"("41_0")", "7"), "lMyItems[2] must be a string or null"},
      {with(R"([1,0,1])", "[1,null]"), "challengeCodes[1] is null: a list of 32-bit integers has no null entries"},
      {with(R"([1,0,1])", R"([1,"a"])"), "challengeCodes[1] must be an integer"},
      {with(R"([1,0,1])", "{}"), "challengeCodes must be a list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      save::profileFromJson(c.json);
      // Reached only when nothing was thrown. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
