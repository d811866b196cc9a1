// pitchquiz-db as a user runs it: what it prints and its exit status for input
// that is not what it expects (bytes that are not UTF-8, endless devices,
// carriage returns alone, bad arguments, a directory for a file).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

// Starts the database tool as a child process and compares its exit status, standard output and
// standard error with expected values. The fixture keeps a test's input files in a temporary
// directory, and run() sends one command line through the shell and packs the outcome into this
// struct. In these tests status 1 goes with input that cannot be read, 2 with a bad command line,
// and 3 with data that was read but rejected in whole or in part. The import test hands the
// written file back to the check command, so both must agree on the layout.
struct ToolRun {
  int status;  // exit status; -1 when the tool died from a signal
  std::string out;
  std::string err;
};

class DbTool : public ::testing::Test {
 protected:
  DbTool() { fs::create_directories(dir); }
  ~DbTool() override { fs::remove_all(dir); }

  // Runs the tool with the arguments (already quoted).
  ToolRun run(const std::string& args) {
    // popen() carries only one stream, so standard error goes through a file. The shell truncates
    // it on each run, which keeps messages of an earlier run out of the result.
    const fs::path errFile = dir / "stderr.txt";
    // The arguments are pasted in as they are and split by the shell, so a path among them must
    // already carry its own quotes, as the one from file() does.
    const std::string command = std::string("'") + PQ_DB_TOOL + "' " + args + " 2>'" + errFile.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    // Output is drained to its end before this call, or a tool with more to print than the pipe
    // holds could not finish. pclose() waits for the child, so the error file is complete only
    // from here on.
    const int status = ::pclose(pipe);
    std::ifstream in(errFile, std::ios::binary);
    std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err};
  }

  // Binary mode keeps carriage returns and bytes such as 0xFF as given. The temporary stream
  // closes at the end of its statement, so the bytes are in the file before the tool starts.
  // Reusing a name replaces the earlier content.
  std::string file(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return "'" + (dir / name).string() + "'";
  }

  // The process id keeps test processes that run at the same time apart. As a member it is set
  // before the constructor body creates the directory.
  const fs::path dir = fs::temp_directory_path() / ("pq_db_tool_" + std::to_string(::getpid()));
};

const std::string kHeader =
    "player_id,photo,name,full_name,nationality,club,league,age,overall,positions,reputation,"
    "pace,shooting,passing,dribbling,defending,physic,"
    "gk_diving,gk_handling,gk_kicking,gk_reflexes,gk_speed,gk_positioning,card_type";
// The rating is passed as text so that a case can put broken bytes in it. It is field 8 counted
// from 0, the number the expected message gives.
std::string row(const std::string& overall) {
  return "1,1,A. Uno,A Uno,Spain,Club,L,20," + overall + ",CM,1,60,61,62,63,64,65,,,,,,,Rare";
}

struct CheckCase {
  std::string name;
  std::string bytes;
  int status;
  std::size_t records;
  std::string error;  // the JSON error, empty for null
};

TEST_F(DbTool, CheckSumsUpAndReportsWhatTheGameWouldSay) {
  const std::string crOnly =
      "no player records: the lines end with a carriage return alone (a line feed or a carriage "
      "return and a line feed is needed)";
  const CheckCase cases[] = {
      {"good", kHeader + "\n" + row("70") + "\n", 0, 1, ""},
      {"a byte-order mark", "\xEF\xBB\xBF" + kHeader + "\r\n" + row("70") + "\r\n", 0, 1, ""},
      {"a rating that is not UTF-8", kHeader + "\n" + row("7\xff") + "\n", 3, 0,
       "line 2: column 8 (media) is not a 32-bit integer: \"7\\xff\""},
      {"carriage returns alone", kHeader + "\r" + row("70") + "\r" + row("71") + "\r", 3, 0, crOnly},
      {"the header alone", kHeader + "\n", 3, 0, "no player records"},
      {"carriage returns alone, no header", row("70") + "\r" + row("71") + "\r", 3, 0,
       "line 1: a carriage return inside the line (lines end with a line feed, or a carriage return "
       "and a line feed)"},
  };
  // The single name matches the club that row() writes. The file is made once, since the loop
  // rewrites only the player file.
  const std::string crests = file("crests.txt", "Club\n");
  for (const CheckCase& c : cases) {
    const ToolRun result = run("check " + file("players_21.csv", c.bytes) + " --crests " + crests);
    EXPECT_EQ(result.status, c.status) << c.name << "\n" << result.err;
    // With exceptions turned off, malformed output gives a discarded value, and the assertion
    // below can then print what the tool really wrote.
    const nlohmann::json json = nlohmann::json::parse(result.out, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << c.name << ": " << result.out;
    EXPECT_EQ(json["records"], c.records) << c.name;
    // An empty expectation means JSON null and not an empty string, so a good file that reported
    // "" would fail here.
    if (c.error.empty()) {
      EXPECT_TRUE(json["error"].is_null()) << c.name << ": " << result.out;
    } else {
      EXPECT_EQ(json["error"], c.error) << c.name;
    }
  }
}

struct RefusalCase {
  std::string name;
  std::string args;
  int status;
  std::string err;  // part of stderr
};

TEST_F(DbTool, RefusesWhatItCannotReadAndBadArgumentsWithTheDocumentedStatus) {
  const std::string good = file("players_21.csv", kHeader + "\n" + row("70") + "\n");
  // The directory is named but never created here, because the check after the loop needs it to be
  // absent unless the tool made it.
  const std::string outDir = "'" + (dir / "out").string() + "'";
  const std::string tooBig = "(larger than 64 MiB)";
  fs::create_directories(dir / "crests-dir");
  // The seed limits are those of an unsigned 64-bit number: 18446744073709551615 is the largest,
  // so the value one higher must be refused and -1 must not wrap round to it.
  const RefusalCase cases[] = {
      {"an endless device", "check /dev/zero", 1, "cannot read /dev/zero " + tooBig},
      {"a directory to check", "check '" + dir.string() + "'", 1, "Is a directory"},
      {"a directory of crests", "check " + good + " --crests '" + (dir / "crests-dir").string() + "'", 1,
       "cannot read " + (dir / "crests-dir").string() + ": Is a directory"},
      {"a missing crest file", "check " + good + " --crests '" + (dir / "none.txt").string() + "'", 1,
       (dir / "none.txt").string() + ": No such file or directory"},
      {"an endless import", "import --from /dev/zero --out " + outDir, 1, "cannot read /dev/zero " + tooBig},
      {"a negative seed", "generate --out " + outDir + " --seed -1", 2,
       "--seed: \"-1\" is not a whole number from 0 to 18446744073709551615"},
      {"a seed past 64 bits", "generate --out " + outDir + " --seed 18446744073709551616", 2,
       "is not a whole number"},
      {"a seed that is no number", "generate --out " + outDir + " --seed 12abc", 2, "is not a whole number"},
      {"too few players", "generate --out " + outDir + " --players 5", 2, "--players"},
      {"no command", "", 2, "A subcommand is required"},
      {"an unknown option", "check " + good + " --bogus", 2, "--bogus"},
      {"no file to check", "check", 2, "FILE is required"},
  };
  for (const RefusalCase& c : cases) {
    const ToolRun result = run(c.args);
    EXPECT_EQ(result.status, c.status) << c.name << "\n" << result.err;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << c.name << ": " << result.err;
  }
  EXPECT_FALSE(fs::exists(dir / "out"));  // nothing generated from a refused seed
}

TEST_F(DbTool, ImportLeavesOutBadBytesAndBlankNamesWithTheirLines) {
  const std::string header =
      "sofifa_id,short_name,long_name,age,nationality,club_name,league_name,overall,"
      "player_positions,international_reputation,real_face,pace,shooting,passing,dribbling,"
      "defending,physic,gk_diving,gk_handling,gk_kicking,gk_reflexes,gk_speed,gk_positioning";
  // Completes a record after its three leading fields: 3 + 20 gives the 23 columns of the header,
  // with the six goalkeeper ratings left empty.
  const std::string tail = ",25,Spain,Club,Liga,70,ST,1,No,71,72,73,74,35,60,,,,,,";
  using namespace std::string_literals;
  const std::string from = file("public.csv", header + "\n" + "1,A. Good,Al Good" + tail + "\n" +
                                                  "2,\xff\xfe,Bad Bytes" + tail + "\n" + "3,C. Nul,Cy\0Nul"s +
                                                  tail + "\n" + "4,  ,Blank" + tail + "\n");
  const ToolRun result = run("import --from " + from + " --out '" + (dir / "out").string() + "'");
  // Status 3 does not mean that nothing was written: the one good record is still looked for in
  // the output below.
  EXPECT_EQ(result.status, 3) << result.err;
  for (const std::string_view expected :
       {"line 3: short_name holds bytes that are not UTF-8", "line 4: long_name holds a NUL byte",
        "line 5: short_name is blank", "3 of 4 records left out"}) {
    EXPECT_NE(result.err.find(expected), std::string::npos) << expected << "\n" << result.err;
  }
  std::ifstream in(dir / "out" / "players_21.csv", std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(written.find("A. Good"), std::string::npos);
  EXPECT_EQ(written.find('\0'), std::string::npos);
  EXPECT_EQ(written.find('\xff'), std::string::npos);
  // What was written reads back whole.
  EXPECT_EQ(run("check '" + (dir / "out" / "players_21.csv").string() + "'").status, 0);
}

}  // namespace
