// Where settings, state and the log go (the XDG folders, or all in one data
// folder), the one-time move of an earlier version's files, and the log file's
// time stamps and rotation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace {

namespace fs = std::filesystem;
namespace paths = engine::paths;
namespace log = engine::log;

// Whether `text` starts with a log file time stamp, "2026-05-01T12:00:00.000Z ".
bool startsWithTimeStamp(std::string_view text) {
  // A 0 in the shape stands for any digit; the other characters must match exactly. The shape is
  // 25 characters long with its closing space, which is where the log test cuts off the stamp.
  constexpr std::string_view shape = "0000-00-00T00:00:00.000Z ";
  // Must come before the loop, which reads the text at every index of the shape.
  if (text.size() < shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '0' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

// The order matters: SetUp saves the values in this order and TearDown puts them back by index.
const char* const kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME",
                                  "PITCHQUIZ_DATA_DIR"};

// A scratch folder, and the folder variables cleared for the test (restored after).
class Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test runs that go on at the same time out of each
    // other's folders.
    root = fs::temp_directory_path() / ("pq-folders-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to an empty text, so that
      // TearDown can unset it again.
      saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    ::setenv("HOME", (root / "home").c_str(), 1);
    // Overrides hold for the whole process, so one left by an earlier test would hide the
    // variables set here.
    paths::clearOverrides();
  }
  void TearDown() override {
    // Lets go of the log file first, as it may lie inside the root that is removed below.
    log::setLogFile({});
    paths::clearOverrides();
    for (std::size_t i = 0; i < saved.size(); ++i) {
      if (saved[i]) ::setenv(kVariables[i], saved[i]->c_str(), 1);
      else ::unsetenv(kVariables[i]);
    }
    fs::remove_all(root);
  }
  // The stream is a temporary that closes at the end of its statement, so the text is in the file
  // when this returns.
  static void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // A missing file reads as an empty text, just like an empty one; where the difference matters
  // the tests ask fs::exists.
  static std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path root;
  // One entry for each name in kVariables, in the same order.
  std::vector<std::optional<std::string>> saved;
};

TEST_F(Folders, EachKindGoesToItsXdgFolderUnlessADataFolderIsGiven) {
  // An empty option means that no data folder is set by override; the last three texts are the
  // folders expected.
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, std::string>> environment;
    std::string option;
    std::string data, config, state;
  };
  const std::string r = root.string();
  const Case cases[] = {
      {"defaults below HOME",
       {},
       "",
       r + "/home/.local/share/pitchquiz",
       r + "/home/.config/pitchquiz",
       r + "/home/.local/state/pitchquiz"},
      {"XDG variables",
       {{"XDG_DATA_HOME", r + "/d"}, {"XDG_CONFIG_HOME", r + "/c"}, {"XDG_STATE_HOME", r + "/s"}},
       "",
       r + "/d/pitchquiz",
       r + "/c/pitchquiz",
       r + "/s/pitchquiz"},
      {"a relative XDG value is ignored",
       {{"XDG_CONFIG_HOME", "relative"}},
       "",
       r + "/home/.local/share/pitchquiz",
       r + "/home/.config/pitchquiz",
       r + "/home/.local/state/pitchquiz"},
      {"PITCHQUIZ_DATA_DIR keeps everything",
       {{"PITCHQUIZ_DATA_DIR", r + "/all"}, {"XDG_CONFIG_HOME", r + "/c"}},
       "",
       r + "/all",
       r + "/all",
       r + "/all"},
      {"--data-dir keeps everything",
       {{"XDG_STATE_HOME", r + "/s"}},
       r + "/opt",
       r + "/opt",
       r + "/opt",
       r + "/opt"},
  };
  for (const Case& c : cases) {
    // The cases share one process, so the variables of the case before must go first. HOME stays,
    // since the default folders are built from it.
    for (const char* name : kVariables)
      if (std::string(name) != "HOME") ::unsetenv(name);
    for (const auto& [name, value] : c.environment) ::setenv(name, value.c_str(), 1);
    paths::clearOverrides();
    // The override wins over the environment: the last case also sets XDG_STATE_HOME, and its
    // state folder is still /opt below the root.
    if (!c.option.empty()) paths::setDataDirOverride(c.option);
    // An XDG folder gets /pitchquiz added, as in /d/pitchquiz, while a data folder is used exactly
    // as given.
    EXPECT_EQ(paths::persistentDataDir().string(), c.data) << c.what;
    EXPECT_EQ(paths::configDir().string(), c.config) << c.what;
    EXPECT_EQ(paths::stateDir().string(), c.state) << c.what;
    EXPECT_TRUE(fs::is_directory(c.state)) << c.what << ": created on first use";
  }
}

TEST_F(Folders, AnEarlierVersionsSettingsAndLogMoveOnceAndNothingIsOverwritten) {
  // The default data folder, where all four files lie at the start.
  const fs::path data = root / "home/.local/share/pitchquiz";
  put(data / "prefs.json", "{\"settings.volume\":0.5}");
  put(data / "pitchquiz.log", "old log\n");
  put(data / "pitchquiz.log.1", "older log\n");
  put(data / "player21.qdb", "profile");

  const std::vector<log::Line> moves = paths::moveEarlierFiles();
  // Three of the four files move; the outcome comes back as one log line for each of them, the
  // settings file first.
  ASSERT_EQ(moves.size(), 3u);
  for (const log::Line& line : moves) EXPECT_EQ(line.level, log::Level::Info) << line.text;
  EXPECT_EQ(moves[0].text, "moved " + (data / "prefs.json").string() + " to " +
                               (root / "home/.config/pitchquiz/prefs.json").string());
  EXPECT_EQ(read(root / "home/.config/pitchquiz/prefs.json"), "{\"settings.volume\":0.5}");
  EXPECT_EQ(read(root / "home/.local/state/pitchquiz/pitchquiz.log"), "old log\n");
  EXPECT_EQ(read(root / "home/.local/state/pitchquiz/pitchquiz.log.1"), "older log\n");
  EXPECT_FALSE(fs::exists(data / "prefs.json"));
  EXPECT_EQ(read(data / "player21.qdb"), "profile") << "the profile stays in the data folder";
  EXPECT_TRUE(paths::moveEarlierFiles().empty()) << "once";

  // A settings file at both places: neither is touched.
  put(data / "prefs.json", "{\"from\":\"old\"}");
  // The settings moved above are still at the new place, so this one cannot move without
  // overwriting them. It is reported as a warning, and both texts must stay as they were.
  const std::vector<log::Line> second = paths::moveEarlierFiles();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].level, log::Level::Warning);
  EXPECT_EQ(read(data / "prefs.json"), "{\"from\":\"old\"}");
  EXPECT_EQ(read(root / "home/.config/pitchquiz/prefs.json"), "{\"settings.volume\":0.5}");

  // With a data folder given everything already is where it belongs.
  paths::setDataDirOverride(data);
  // Old and new places are now the same folder, so there is nothing to move and also no warning
  // about a file at both places.
  EXPECT_TRUE(paths::moveEarlierFiles().empty());
  EXPECT_TRUE(fs::exists(data / "prefs.json"));
}

TEST_F(Folders, LogFileLinesCarryTimeStampsAndTheFileRotatesKeepingThreeOldOnes) {
  const fs::path file = root / "pitchquiz.log";
  // Keeps the thousand-character filler lines off stderr; switched on again after the last line is
  // logged.
  log::setEchoToStderr(false);
  ASSERT_TRUE(log::setLogFile(file));
  log::warning("first line");
  // The log is still open here, so this also shows that a line reaches the file without waiting
  // for the close.
  const std::string first = read(file);
  EXPECT_TRUE(startsWithTimeStamp(first)) << first;
  EXPECT_EQ(first.substr(25), "warning: first line\n");

  // Past the limit while running: the file moves to .1, and so on; a fourth old one goes.
  const std::string line(1000, 'x');
  for (int file_number = 0; file_number < 5; ++file_number) {
    // Counts only the text of the lines; stamps and levels come on top, so every round writes more
    // than kRotateBytes. Five rounds fill more files than are kept.
    for (std::uintmax_t written = 0; written < log::kRotateBytes; written += line.size()) log::info(line);
  }
  log::info("last line");
  log::setLogFile({});
  log::setEchoToStderr(true);
  EXPECT_LT(fs::file_size(file), log::kRotateBytes);
  EXPECT_NE(read(file).find("last line"), std::string::npos);
  for (int n = 1; n <= log::kKeptFiles; ++n) {
    const fs::path old = file.string() + "." + std::to_string(n);
    ASSERT_TRUE(fs::exists(old)) << old;
    EXPECT_GE(fs::file_size(old), log::kRotateBytes);
    // Lines are kept whole, so an old file may run past the limit by part of a line and its stamp.
    // Two line lengths, 2000 bytes, leave room for that.
    EXPECT_LT(fs::file_size(old), log::kRotateBytes + 2 * line.size());
  }
  // The number after the last kept one must not exist, or old logs would pile up without end.
  EXPECT_FALSE(fs::exists(file.string() + "." + std::to_string(log::kKeptFiles + 1)));

  // A file already past the limit is rotated when it is opened.
  put(root / "big.log", std::string(log::kRotateBytes, 'y'));
  ASSERT_TRUE(log::setLogFile(root / "big.log"));
  log::setLogFile({});
  // A file of exactly kRotateBytes already counts as full: it moves to .1 whole, and opening the
  // new one writes nothing into it.
  EXPECT_EQ(fs::file_size(root / "big.log.1"), log::kRotateBytes);
  EXPECT_EQ(fs::file_size(root / "big.log"), 0u);
}

}  // namespace
