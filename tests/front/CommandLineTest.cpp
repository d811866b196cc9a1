// The pitchquiz executable end to end: headless screenshots, scripts that fail
// with a message naming the line, the advice given when there is no display, and
// one game per data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Whether `text` starts with a log file time stamp, "2026-05-01T12:00:00.000Z ".
bool startsWithTimeStamp(std::string_view text) {
  // A 0 stands for any digit and every other character for itself, including the space at the end.
  // The whole stamp is 25 characters long. Only the shape is checked, so a month of 99 would pass.
  constexpr std::string_view shape = "0000-00-00T00:00:00.000Z ";
  // Keeps the loop inside the text; anything after the stamp is ignored.
  if (text.size() < shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '0' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

// Gives each test a data folder of its own and runs the real executable on it through the shell.
// write() puts scripts there, run() leaves the output in out.txt and err.txt, and read() fetches
// them.
class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test processes running side by side, and the test's name separates
    // the tests within one process.
    dir = fs::temp_directory_path() / ("pq-cli-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left, so that no old log or save is
    // picked up.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs pitchquiz with `arguments` (after `environment`); returns its exit status.
  int run(const std::string& arguments, const std::string& environment = "") {
    // The shell splits `arguments`, so callers have to quote paths inside it themselves.
    // `environment` goes to env and can therefore hold options such as -u NAME as well as
    // assignments. Each run overwrites the two output files, so they have to be read before the
    // next one.
    const std::string command = "env " + environment + " " + PQ_PITCHQUIZ + " --data-dir '" + dir.string() +
                                "' --mute " + arguments + " >'" + (dir / "out.txt").string() + "' 2>'" +
                                (dir / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A file that is missing reads as an empty string, so a search in it fails like any other
  // mismatch.
  std::string read(const std::string& name) {
    std::ifstream in(dir / name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path write(const std::string& name, const std::string& content) {
    // The temporary stream is closed at the end of this statement, so the content is on file
    // before the path is handed to a run.
    std::ofstream(dir / name) << content;
    return dir / name;
  }
  fs::path dir;
};

TEST_F(CommandLine, HeadlessRunWritesAPngOfTheDemo) {
  const fs::path png = dir / "frame.png";
  ASSERT_EQ(run("--headless --scene 100 --frames 5 --seed 3 --screenshot '" + png.string() + "'"), 0)
      << read("err.txt");
  ASSERT_TRUE(fs::exists(png));
  std::ifstream in(png, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  // The PNG signature has one byte that is not text before its three letters, hence the offset of
  // 1.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_GT(fs::file_size(png), 10000u) << "a whole drawn screen, not an empty one";
}

TEST_F(CommandLine, AFailingCheckExitsNonZeroNamingTheLine) {
  const fs::path script = write("check.txt", "frames 2\n"
                                             "expect demo/title text \"MATCH DAY\"\n"
                                             "expect demo/title text \"KICK OFF\"\n"
                                             "shot never.png\n");
  EXPECT_EQ(run("--headless --scene 100 --script '" + script.string() + "'"), 1);
  const std::string err = read("err.txt");
  EXPECT_NE(err.find("check.txt:3: expect demo/title text \"KICK OFF\": expected text \"KICK OFF\", found \"MATCH "
                     "DAY\""),
            std::string::npos)
      << err;
  // The path is relative, so the shot would have landed in the working directory that the game
  // shares with this test.
  EXPECT_FALSE(fs::exists("never.png"));
}

TEST_F(CommandLine, AnUnknownPathExitsNonZeroNamingTheLine) {
  const fs::path script = write("tap.txt", "wait 0.1\ntap demo/buttons/kickoff\n");
  EXPECT_EQ(run("--headless --script '" + script.string() + "'"), 1);
  EXPECT_NE(read("err.txt").find("tap.txt:2: tap demo/buttons/kickoff: no object at path"), std::string::npos)
      << read("err.txt");
}

TEST_F(CommandLine, AScriptThatPassesTakesShotsAndExitsZero) {
  // An absolute path, so the shot lands in the test's folder whatever the working directory is.
  const fs::path shot = dir / "after-tap.png";
  const fs::path script =
      write("ok.txt", "wait 1\ntap demo/menu/Cards\nexpect demo/hero active\nshot \"" + shot.string() + "\"\n");
  EXPECT_EQ(run("--headless --scene 100 --script '" + script.string() + "'"), 0) << read("err.txt");
  EXPECT_TRUE(fs::exists(shot));
}

TEST_F(CommandLine, ThePlayCommandOpensTheMenu) {
  // Run without --scene, so the script meets the screen the game opens by itself.
  const fs::path script = write("menu.txt", "frames 2\n"
                                            "expect Menu/TopBar/txtTopTitle text \"HOME\"\n"
                                            "expect Menu/panelGDPR active\n");
  EXPECT_EQ(run("--headless --script '" + script.string() + "'"), 0) << read("err.txt");
}

TEST_F(CommandLine, ASyntaxErrorInTheScriptExitsWithUsageStatus) {
  const fs::path script = write("bad.txt", "wait 1\nkick demo/ball\n");
  // A script that cannot be parsed gives 2, while one that fails as it runs gives 1.
  EXPECT_EQ(run("--headless --script '" + script.string() + "'"), 2);
  EXPECT_NE(read("err.txt").find("bad.txt:2: unknown command \"kick\""), std::string::npos) << read("err.txt");
}

TEST_F(CommandLine, WithoutADisplayItSaysHowToRunHeadless) {
  // Removes both display variables and forces a driver that needs a display, so the window cannot
  // open even on a desktop machine.
  EXPECT_EQ(run("--frames 1", "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11"), 1);
  const std::string err = read("err.txt");
  EXPECT_NE(err.find("cannot open a window"), std::string::npos) << err;
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

TEST_F(CommandLine, ABoundedScreenshotRunGoesOnWithoutADisplay) {
  // --headless is left out on purpose: the picture has to come from the window path, on a driver
  // that needs no display.
  const fs::path png = dir / "window.png";
  // SDL's offscreen video driver probes the system's EGL libraries, which keep a
  // few allocations the leak checker reports once they are unloaded: not ours.
  ASSERT_EQ(run("--frames 3 --screenshot '" + png.string() + "'",
                "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0"),
            0)
      << read("err.txt");
  EXPECT_TRUE(fs::exists(png));
}

TEST_F(CommandLine, AnUnknownSceneIsRefusedListingEveryRegisteredOne) {
  EXPECT_EQ(run("--headless --scene 5"), 2);
  const std::string err = read("err.txt");
  EXPECT_NE(err.find("there is no scene 5"), std::string::npos) << err;
  // The card gallery and the demo among them, whichever scenes come before.
  EXPECT_NE(err.find(" 60, "), std::string::npos) << err;
  // The space in front keeps a longer number that ends in the same digits from matching, and the
  // parenthesis shows that 100 closes the list.
  EXPECT_NE(err.find(" 100)"), std::string::npos) << err;
}

TEST_F(CommandLine, AScriptMayBeginWithAByteOrderMark) {
  // The literal is split after the three bytes of the mark because a hex escape takes in every hex
  // digit that follows: the f of "frames" would become part of \xBF.
  const fs::path script = write("bom.txt", "\xEF\xBB\xBF"
                                           "frames 1\nexpect demo/title text \"MATCH DAY\"\n");
  EXPECT_EQ(run("--headless --scene 100 --script '" + script.string() + "'"), 0) << read("err.txt");
}

TEST_F(CommandLine, AShotIntoAMissingFolderFailsAndCreatesNothing) {
  struct Case {
    std::string arguments;
    std::string message;
  };
  const fs::path missing = dir / "no-such-folder";
  const fs::path script = write("shot.txt", "frames 1\nshot \"" + (missing / "a.png").string() + "\"\n");
  // The two ways to ask for a picture, a script's shot and the option. Only the first has a script
  // line to name in its message.
  const Case cases[] = {
      {"--headless --script '" + script.string() + "'", "shot.txt:2: shot \"" + (missing / "a.png").string() +
                                                            "\": cannot write " + (missing / "a.png").string() +
                                                            ": there is no folder " + missing.string()},
      {"--headless --frames 1 --screenshot '" + (missing / "b.png").string() + "'",
       "cannot write " + (missing / "b.png").string() + ": there is no folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(run(c.arguments), 1);
    EXPECT_NE(read("err.txt").find(c.message), std::string::npos) << read("err.txt");
    // Neither way may create the folder to make the write succeed.
    EXPECT_FALSE(fs::exists(missing));
  }
}

TEST_F(CommandLine, ALeaderboardAddressThatIsNoServerIsABadOption) {
  struct Case {
    std::string url;
    std::string reason;
  };
  const Case cases[] = {{"notaurl", "Only http:// and https:// addresses"},
                        {"ftp://example.org", "Only http:// and https:// addresses"},
                        {"http://", "The address has no server name"},
                        {"http://user@example.org", "No user names in the address"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Refused as a bad option, with the same status as an unknown scene.
    EXPECT_EQ(run("--headless --frames 1 --leaderboard-url '" + c.url + "'"), 2);
    EXPECT_NE(read("err.txt").find(c.reason), std::string::npos) << read("err.txt");
  }
  // The counterpart to the table: an address with a scheme, a host and a port is accepted, and the
  // run ends normally.
  EXPECT_EQ(run("--headless --frames 1 --leaderboard-url http://127.0.0.1:1"), 0) << read("err.txt");
}

TEST_F(CommandLine, VersionAndTheLogsRunHeader) {
  ASSERT_EQ(run("--version"), 0);
  const std::string printed = read("out.txt");
  // rfind from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(printed.rfind("pitchquiz ", 0), 0u) << printed;
  EXPECT_NE(printed.find(" (build "), std::string::npos) << printed;
  EXPECT_TRUE(printed.ends_with(")\n")) << printed;
  // Drops the newline, leaving the text as it appears inside a log line.
  const std::string version = read("out.txt").substr(0, read("out.txt").size() - 1);

  // Two runs: each starts with its header (time stamp, version, folders, options).
  for (int i = 0; i < 2; ++i) ASSERT_EQ(run("--headless --frames 1 --seed 4"), 0) << read("err.txt");
  // Both runs used the same folder, so this one file has to hold the lines of both.
  std::ifstream log(dir / "pitchquiz.log");
  std::string line;
  int headers = 0;
  // The options are listed as the game received them: with the two that run() adds in front, and
  // without the quotes, which the shell has removed.
  const std::string header = version + " started; data " + dir.string() + ", settings " + dir.string() + ", log " +
                             dir.string() + "; options: --data-dir " + dir.string() +
                             " --mute --headless --frames 1 --seed 4";
  for (int n = 0; std::getline(log, line); ++n) {
    // Checked for every line, not just the headers, and it makes the cut at 25 below valid.
    ASSERT_TRUE(startsWithTimeStamp(line)) << line;
    if (line.find(" started; ") == std::string::npos) continue;
    EXPECT_EQ(line.substr(25), header);
    // Reached only on header lines. If the file began with some other line, the first header would
    // come at n > 0 with the count still at 0, and this would fail.
    EXPECT_TRUE(n == 0 || headers > 0) << "the first line of the file is a header";
    ++headers;
  }
  // The --version run used this folder too but adds no header.
  EXPECT_EQ(headers, 2);
}

TEST_F(CommandLine, FrameTimesGiveEveryDrawnFrameItsTimesAndItsScriptLine) {
  // Frame 0 is the scene's first, before the script; then 2 frames of line 3,
  // a tap's 2 frames on line 4, and 3 frames after the script on no line.
  const fs::path script = write("play.txt", "# timed\n\nframes 2\ntap demo/buttons/play\n");
  const fs::path times = dir / "times.txt";
  ASSERT_EQ(run("--scene 100 --script '" + script.string() + "' --frames 3 --frame-times '" + times.string() +
                "'"),
            0)
      << read("err.txt");
  std::istringstream in(read("times.txt"));
  std::string line;
  std::vector<int> scriptLines;
  while (std::getline(in, line)) {
    // Blank lines and lines that start with # carry no frame.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    long index = -1;
    double update = -1, draw = -1;
    int scriptLine = -1;
    std::string extra;
    ASSERT_TRUE(fields >> index >> update >> draw >> scriptLine) << line;
    // Reading a fifth field has to fail, which proves that the line ends after the fourth.
    EXPECT_FALSE(fields >> extra) << "four fields: " << line;
    // The rows read so far give the next index, so the numbering has to start at 0 and have no
    // gaps.
    EXPECT_EQ(index, static_cast<long>(scriptLines.size())) << line;
    EXPECT_GE(update, 0) << line;
    EXPECT_GT(draw, 0) << "every frame is drawn: " << line;
    scriptLines.push_back(scriptLine);
  }
  EXPECT_EQ(scriptLines, (std::vector<int>{0, 3, 3, 4, 4, 0, 0, 0}));
}

TEST_F(CommandLine, FrameTimesThatCannotBeWrittenFailTheRun) {
  // The folder "none" does not exist, so the file cannot be opened and the run has to end with 1.
  EXPECT_EQ(run("--headless --scene 100 --frames 1 --frame-times '" + (dir / "none" / "t.txt").string() + "'"), 1);
  EXPECT_NE(read("err.txt").find("cannot write frame times"), std::string::npos) << read("err.txt");
}

}  // namespace

namespace {

// One game per data folder: a second copy on the folder of a running one says
// so and exits before writing there; a copy on another folder runs; the tool
// that writes save files refuses that folder too; and the folder is free again
// once the first game has gone, however it ended.
class OneGamePerFolder : public CommandLine {
 protected:
  // The game has to be gone before the base class removes the folder it is using. The test on
  // `first` matters: kill with -1 would signal every process it is allowed to reach. waitpid then
  // collects the child, so that none is left as a zombie.
  void TearDown() override {
    if (first > 0) {
      ::kill(first, SIGKILL);
      ::waitpid(first, nullptr, 0);
    }
    CommandLine::TearDown();
  }
  // Starts a game on `folder` that runs until killed, and waits until it holds the folder.
  void startFirst(const fs::path& folder) {
    first = ::fork();
    ASSERT_GE(first, 0);
    // In the child. The game replaces this process directly, with no shell between, so `first` is
    // the game's own process id and can be compared with the one in the lock file. If exec fails,
    // _exit leaves without running the test program's own exit handlers.
    if (first == 0) {
      const std::string dataDir = folder.string();
      ::execl(PQ_PITCHQUIZ, PQ_PITCHQUIZ, "--data-dir", dataDir.c_str(), "--mute", "--headless", "--scene", "100",
              "--frames", "2000000000", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Up to 500 tries 10 ms apart, about 5 s in all.
    for (int i = 0; i < 500; ++i) {
      std::ifstream in(folder / "pitchquiz.lock");
      std::string pid;
      // Comparing the whole id means that neither an empty file nor one left by another process
      // counts as held.
      if (in >> pid && pid == std::to_string(first)) return waitForQuietLog(folder / "pitchquiz.log");
      ::usleep(10000);
    }
    FAIL() << "the first game never held its folder";
  }
  // The lock is taken before the start-up lines are logged: wait until they are
  // all there, so that a later change of the log can only come from someone else.
  static void waitForQuietLog(const fs::path& log) {
    // With an error code, asking for the size of a log that does not exist yet reports an error
    // instead of throwing.
    std::error_code error;
    std::uintmax_t last = 0;
    int quiet = 0;
    // The log counts as quiet after 30 checks in a row with the same size, about 0.3 s. After 500
    // checks the wait ends in any case.
    for (int i = 0; i < 500 && quiet < 30; ++i) {
      const std::uintmax_t size = fs::file_size(log, error);
      // Growth, an error or an empty file starts the count again. For sizes 0, 120, 120 the count
      // goes 0, 0, 1, as the first 120 still differs from the size before it.
      quiet = (!error && size > 0 && size == last) ? quiet + 1 : 0;
      last = error ? 0 : size;
      ::usleep(10000);
    }
  }
  // Stays at -1 while there is no game to end.
  pid_t first = -1;
};

TEST_F(OneGamePerFolder, ASecondCopyOnTheSameFolderSaysSoAndExits) {
  startFirst(dir);
  // Taken once the log has gone quiet, so any difference further down comes from the second copy.
  const std::string log = read("pitchquiz.log");
  // Status 3 sets this case apart from a failed run (1) and a bad option (2).
  EXPECT_EQ(run("--headless --scene 100 --frames 1"), 3);
  EXPECT_NE(read("err.txt").find("the game is already running with the data folder " + dir.string() +
                                 " (process " + std::to_string(first) + ")"),
            std::string::npos)
      << read("err.txt");
  EXPECT_EQ(read("pitchquiz.log"), log) << "the second copy wrote nothing there";

  // Another folder is another game.
  const fs::path other = dir / "other";
  fs::create_directories(other);
  // Spelled out because run() would always pass the folder that is in use. The first game is still
  // running while this one succeeds.
  const std::string command = std::string(PQ_PITCHQUIZ) + " --data-dir '" + other.string() +
                              "' --mute --headless --scene 100 --frames 1 >/dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);

  // The save tool does not write into the folder of a running game.
  write("profile.json",
        R"({"puntos":1,"aciertosTotalesJugador":0,"fallosTotalesJugador":0,"highScore":0,"nomUsuario":null,)"
        R"("numPackAbiertos":0,"exp":0,"lMyItems":[],"challengeCodes":[]})");
  // The save file would go into the folder that the first game holds, and that is what the tool
  // has to notice.
  const std::string tool = std::string(PQ_SAVE_TOOL) + " write '" + (dir / "profile.json").string() + "' '" +
                           (dir / "player21.qdb").string() + "' 2>'" + (dir / "tool.txt").string() + "'";
  EXPECT_EQ(WEXITSTATUS(std::system(tool.c_str())), 1);
  EXPECT_NE(read("tool.txt").find("the game is running with the data folder"), std::string::npos)
      << read("tool.txt");
  // Refused before writing: not even an empty save file may be left.
  EXPECT_FALSE(fs::exists(dir / "player21.qdb"));

  // Killed, the first game leaves the folder free.
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  // Already collected above, so TearDown must not signal this id again; the system may have given
  // it to another process.
  first = -1;
  // SIGKILL leaves the game no chance to clean up, so a lock file it leaves behind must not keep
  // the next game out.
  EXPECT_EQ(run("--headless --scene 100 --frames 1"), 0) << read("err.txt");
  // The same command as before now succeeds, so the earlier refusal was due to the running game
  // and not to the profile.
  EXPECT_EQ(WEXITSTATUS(std::system(tool.c_str())), 0) << read("tool.txt");
}

}  // namespace
