// Platform services: preferences, files set aside, random ranges, colours, links, device id.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Colour.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/SetAside.h"
#include "engine/platform/StoredFiles.h"
#include "tests/harness/Harness.h"

namespace {

namespace prefs = engine::prefs;

TEST(Preferences, DefaultsThenValuesSurviveARestart) {
  pqtest::Harness h;
  EXPECT_EQ(prefs::getInt("score"), 0);
  // A key that is not there gives the default passed in, or 0 or an empty text where none is
  // passed.
  EXPECT_EQ(prefs::getInt("rate21", 7), 7);
  EXPECT_EQ(prefs::getString("mostguessedplayer"), "");
  prefs::setInt("score", 42);
  prefs::setFloat("volume", 0.5f);
  prefs::setString("name", "Zoë");
  // From here on the values must come from the file and not from memory.
  h.restartPreferences();
  EXPECT_EQ(prefs::getInt("score"), 42);
  EXPECT_FLOAT_EQ(prefs::getFloat("volume"), 0.5f);
  EXPECT_EQ(prefs::getString("name"), "Zoë");
  EXPECT_EQ(prefs::getInt("name", -1), -1) << "a text is no integer";
  // A removal has to reach the file as well, or the key would be back after the restart.
  prefs::deleteKey("score");
  h.restartPreferences();
  EXPECT_FALSE(prefs::hasKey("score"));
}

TEST(Preferences, AProcessKilledMidWriteLeavesOldOrNewValuesWhole) {
  pqtest::Harness h;
  prefs::setInt("counter", 0);
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Never ends by itself: the child goes only by SIGKILL, so it never returns into the test
      // framework it was forked from.
      for (int i = 1;; ++i) {
        prefs::setInt("counter", i);
        // The length moves between 1000 and 1499, so the file keeps changing size and a write in
        // place that was cut short would leave broken JSON.
        prefs::setString("padding", std::string(static_cast<std::size_t>(1000 + i % 500), 'x'));
      }
    }
    // Waits from 2 ms in the first round to 11.5 ms in the last, so that the kill falls at
    // different points of a write.
    usleep(2000 + 500 * round);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so nothing writes while the file is read.
    waitpid(child, nullptr, 0);
    auto text = engine::readFileIfPresent(prefs::file());
    ASSERT_TRUE(text.has_value());
    // With false as the last argument a parse error gives a discarded value instead of an
    // exception, and is_object is then false.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(parsed.is_object()) << "round " << round << ": the file is torn";
    ASSERT_TRUE(parsed["counter"].is_number_integer());
  }
}

// "<file>.corrupt-YYYYMMDDTHHMMSSZ", optionally followed by "-N".
bool isStampedName(const std::string& name, const std::string& file) {
  const std::string prefix = file + ".corrupt-";
  if (!name.starts_with(prefix)) return false;
  const std::string stamp = name.substr(prefix.size());
  // Checks the length before it looks at the characters, so a name that is too short is refused
  // and never read past its end.
  const auto digits = [&](std::size_t from, std::size_t count) {
    if (stamp.size() < from + count) return false;
    return std::all_of(stamp.begin() + static_cast<long>(from), stamp.begin() + static_cast<long>(from + count),
                       [](char c) { return c >= '0' && c <= '9'; });
  };
  // Eight digits, T, six digits and Z make 16 characters. The size is tested before places 8 and
  // 15 are read, so the order of these conditions matters.
  if (!digits(0, 8) || stamp.size() < 16 || stamp[8] != 'T' || !digits(9, 6) || stamp[15] != 'Z') return false;
  if (stamp.size() == 16) return true;
  // At least one digit must follow the dash: "-1" makes 18 characters and passes, a bare "-" makes
  // 17 and does not.
  return stamp[16] == '-' && stamp.size() > 17 && digits(17, stamp.size() - 17);
}

TEST(Preferences, EveryUnreadableFileIsSetAsideUnderItsOwnName) {
  pqtest::Harness h;
  // Three in a row, within one second: none may replace another.
  const std::string contents[] = {"{not json", "[1, 2]", "\x01garbage"};
  for (const auto& text : contents) {
    engine::writeFileAtomically(prefs::file(), text);
    h.restartPreferences();
    // An unreadable file counts as an empty one, so the default comes back.
    EXPECT_EQ(prefs::getInt("gdpr"), 0);
    prefs::setInt("gdpr", 1);  // a write after the restart starts a fresh file
    engine::stored::flush();   // written before the next bad file is planted
  }
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(prefs::file().parent_path())) {
    const std::string name = entry.path().filename().string();
    // Passes over the current prefs.json and other files of the folder.
    if (!name.starts_with("prefs.json.corrupt")) continue;
    EXPECT_TRUE(isStampedName(name, "prefs.json")) << name;
    kept.push_back(*engine::readFileIfPresent(entry.path()));
  }
  // A directory is listed in no fixed order, so both lists are sorted before they are compared.
  std::sort(kept.begin(), kept.end());
  std::vector<std::string> expected(std::begin(contents), std::end(contents));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kept, expected);
}

// What the hook after a flushed replace saw: the page persists its storage there.
struct SeenAfterWrite {
  // Static because the hook is a plain function and has no object to keep its findings in.
  static inline int calls = 0;
  static inline std::filesystem::path file;
  static inline std::string content;
  static void note() {
    ++calls;
    content = engine::readFileIfPresent(file).value_or("(missing)");
  }
};

TEST(AtomicFile, TheHookRunsAfterEachFlushedReplaceWithTheNewFileInPlace) {
  pqtest::Harness h;
  // The counter lives as long as the process, so it is set back before it is used.
  SeenAfterWrite::calls = 0;
  SeenAfterWrite::file = h.dataDir() / "counters.json";
  engine::setAfterFlushedWrite(&SeenAfterWrite::note);
  engine::writeFileAtomically(SeenAfterWrite::file, "first");
  EXPECT_EQ(SeenAfterWrite::calls, 1);
  EXPECT_EQ(SeenAfterWrite::content, "first") << "the new content is in place when the hook runs";
  engine::writeFileAtomically(SeenAfterWrite::file, "second");
  EXPECT_EQ(SeenAfterWrite::content, "second");
  engine::writeFileAtomically(SeenAfterWrite::file, "scratch", engine::Durability::Cached);
  EXPECT_EQ(SeenAfterWrite::calls, 2) << "a cached write is not a save";
  // The missing parent folder is not created; the write throws instead.
  EXPECT_THROW(engine::writeFileAtomically(h.dataDir() / "no-such-folder" / "x", "lost"), std::system_error);
  EXPECT_EQ(SeenAfterWrite::calls, 2) << "a failed write has nothing to persist";
  // Takes the hook out again, or writes in later tests would still call it.
  engine::setAfterFlushedWrite(nullptr);
}

TEST(SetAside, ANameTakenAlreadyIsNeverReplaced) {
  pqtest::Harness h;
  const auto file = h.dataDir() / "player21.qdb";
  std::vector<std::filesystem::path> names;
  for (int i = 0; i < 3; ++i) {
    // The copies follow each other so quickly that their time stamps will usually be equal, and
    // the names must differ all the same. The numbered content shows that no copy took the place
    // of another.
    engine::writeFileAtomically(file, "copy " + std::to_string(i));
    std::error_code ec;
    auto aside = engine::setAsideCorrupt(file, ec);
    ASSERT_TRUE(aside) << ec.message();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(*engine::readFileIfPresent(*aside), "copy " + std::to_string(i));
    names.push_back(*aside);
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_NE(names[1], names[2]);
  EXPECT_NE(names[0], names[2]);

  std::error_code ec;
  // A missing file is no exception here: the result is empty and the reason is in ec.
  EXPECT_FALSE(engine::setAsideCorrupt(h.dataDir() / "missing", ec));
  EXPECT_TRUE(ec);
}

TEST(Random, IntegerRangesExcludeTheUpperEndFloatRangesIncludeBoth) {
  engine::random::seed(7);
  bool sawLow = false, sawHigh = false;
  // With 20000 draws from six values, missing 0 or 5 by chance is practically ruled out, and the
  // fixed seed makes the run repeatable.
  for (int i = 0; i < 20000; ++i) {
    const int v = engine::random::range(0, 6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    sawLow |= v == 0;
    sawHigh |= v == 5;
    // The f suffixes choose the float overload, where the upper end is allowed; the whole numbers
    // above stop at 5.
    const float f = engine::random::range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(engine::random::range(5, 5), 5) << "an empty range gives its lower end";
  EXPECT_EQ(engine::random::range(3, 4), 3);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  engine::random::seed(99);
  std::vector<int> first;
  for (int i = 0; i < 10; ++i) first.push_back(engine::random::range(0, 1000));
  // Seeding again must set the generator back completely, whatever was drawn before.
  engine::random::seed(99);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(engine::random::range(0, 1000), first[static_cast<std::size_t>(i)]);
}

struct ColourCase {
  const char* text;
  bool valid;
  // Only compared for valid texts, so the refused cases leave them out.
  int r = 0, g = 0, b = 0, a = 0;
};

// Found by GoogleTest through the type, so a failing case is shown by its text.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class HtmlColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(HtmlColours, ParseOrRefuse) {
  const ColourCase c = GetParam();
  auto parsed = engine::parseHtmlColor(c.text);
  // Stops a case with the wrong outcome here, before the empty result could be dereferenced below.
  ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
  if (c.valid) {
    EXPECT_EQ(*parsed, engine::Color::rgba8(c.r, c.g, c.b, c.a));
  }
}

// Six digits mean full alpha, 255; with eight the last two are the alpha, so EB gives 0xEB.
// Letters may be of either case. Five or seven digits, a missing #, a leading space, other letters
// and colour names are refused.
INSTANTIATE_TEST_SUITE_P(
    Strings, HtmlColours,
    ::testing::Values(ColourCase{"#212121", true, 0x21, 0x21, 0x21, 255},
                      ColourCase{"#FFEB04", true, 255, 235, 4, 255}, ColourCase{"#ffeb04", true, 255, 235, 4, 255},
                      ColourCase{"#12253AEB", true, 0x12, 0x25, 0x3A, 0xEB}, ColourCase{"212121", false},
                      ColourCase{"#21212", false}, ColourCase{"#2121211", false}, ColourCase{"#GG0000", false},
                      ColourCase{" #212121", false}, ColourCase{"", false}, ColourCase{"red", false}));

std::vector<std::string> g_opened;

TEST(Links, OnlyHttpAndHttpsAreOpened) {
  pqtest::Harness h;
  // Stands in for the system's opener, so the test starts no browser and can see exactly what
  // would have been opened.
  engine::device::setUrlOpener([](const std::string& url) { g_opened.push_back(url); });
  EXPECT_TRUE(engine::device::openUrl("https://example.org/privacy"));
  EXPECT_TRUE(engine::device::openUrl("http://example.org"));
  // Besides other schemes, an address without a host and one with a space in it are refused.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:///x",
                          "https://ex ample.org", "ftp://example.org", "$(reboot)"}) {
    EXPECT_FALSE(engine::device::openUrl(bad)) << bad;
  }
  EXPECT_EQ(g_opened, (std::vector<std::string>{"https://example.org/privacy", "http://example.org"}));
  engine::device::setUrlOpener(nullptr);
}

TEST(Paths, PackagedFilesCannotLeaveTheAssetsDirectory) {
  pqtest::Harness h;
  // Covers a path that goes up at once, an absolute one, and one that first enters a folder and
  // then climbs out.
  for (const char* outside : {"../CMakeLists.txt", "/etc/passwd", "sprites/../../CMakeLists.txt"}) {
    EXPECT_FALSE(engine::paths::readPackagedFile(outside).has_value()) << outside;
    EXPECT_FALSE(engine::paths::mapPackagedFile(outside).has_value()) << outside;
  }
}

TEST(Paths, MappedPackagedFileHoldsTheSameBytesAsARead) {
  pqtest::Harness h;
  const auto assets = h.dataDir() / "assets";
  std::filesystem::create_directories(assets);
  engine::paths::setAssetsDirOverride(assets);
  // 10010 bytes are more than two pages of 4096 and do not end on a page boundary, so the view has
  // to stop at the length of the file.
  engine::writeFileAtomically(assets / "table.csv", std::string(10000, 'x') + "\nlast,line");
  engine::writeFileAtomically(assets / "empty.csv", "");
  const auto mapped = engine::paths::mapPackagedFile("table.csv");
  ASSERT_TRUE(mapped.has_value());
  EXPECT_EQ(mapped->view(), *engine::paths::readPackagedFile("table.csv"));
  const auto empty = engine::paths::mapPackagedFile("empty.csv");
  // An empty file still gives a value with an empty view, which keeps it apart from a missing one.
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->view().empty());
  EXPECT_FALSE(engine::paths::mapPackagedFile("missing.csv").has_value());
  // A miss is also logged, with the full path that was tried.
  EXPECT_TRUE(h.log().contains("cannot read packaged file " + (assets / "missing.csv").string()));
}

}  // namespace
