// Every screen readable in every palette at the largest text scale: the screen
// scripts (bench/front/screens, the settings' cards in tests/ui/screens, and the
// daily panel and the card gallery in tools/screens) are
// played on the real scenes, each in a process of its own, and at each of their
// pictures every label that shows must fit its box and stand out 4.5 : 1 from
// its ground (Readability.h, the reusable check).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <cctype>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"
#include "front/sdl/platform/Offscreen.h"
#include "front/sdl/platform/SdlSystem.h"
#include "front/sdl/render/Fonts.h"
#include "front/sdl/render/SceneRenderer.h"
#include "front/sdl/script/Script.h"
#include "front/sdl/script/ScriptRunner.h"
#include "front/sdl/sprites/SpriteLibrary.h"
#include "game/daily/DailyDate.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/Accessibility.h"
#include "game/ui/Kit.h"
#include "tests/harness/Harness.h"
#include "tests/ui/Readability.h"

namespace pqtest {
namespace {

namespace fs = std::filesystem;

struct Look {
  game::ui::Palette palette;
  int textScale;
};

std::string nameOf(const Look& look) {
  return std::string(game::ui::nameOf(look.palette)) + "_" + std::to_string(look.textScale);
}

std::vector<fs::path> screenScripts() {
  std::vector<fs::path> out;
  for (const fs::path& dir :
       {fs::path(PQ_SOURCE_DIR) / "bench/front/screens", fs::path(PQ_SOURCE_DIR) / "tests/ui/screens",
        fs::path(PQ_SOURCE_DIR) / "tools/screens"})
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".txt") out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

// "# seed N" and "# scene N" in a script's comments choose its start.
int headerValue(const std::string& source, const char* name, int fallback) {
  const std::string mark = std::string("# ") + name + " ";
  std::stringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(mark, 0) == 0 && line.size() > mark.size() &&
        std::isdigit(static_cast<unsigned char>(line[mark.size()])))
      return std::stoi(line.substr(mark.size()));
  }
  return fallback;
}

// "# date YYYY-MM-DD" chooses the day the script plays on (the daily panel
// shows it), as tools/render-screens.sh gives it to the game.
void setDate(const std::string& source, HarnessOptions& options) {
  const std::string mark = "# date ";
  std::stringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(mark, 0) != 0) continue;
    if (const std::optional<engine::clock::Date> day = game::daily::parseDate(line.substr(mark.size()))) {
      options.year = day->year;
      options.month = day->month;
      options.dayOfMonth = day->day;
    }
    return;
  }
}

// Plays one script from a fresh process (as the game starts: no state left by
// another script) and returns one line per problem, "" when all was well.
std::vector<std::string> playAndCheck(const fs::path& file, const Look& look) {
  int channel[2];
  if (::pipe(channel) != 0) return {"no pipe"};
  const pid_t child = ::fork();
  if (child < 0) return {"no fork"};
  if (child == 0) {
    ::close(channel[0]);
    std::string report;
    auto say = [&](const std::string& line) { report += line + "\n"; };
    [&] {
      std::ifstream in(file);
      std::stringstream source;
      source << in.rdbuf();
      front::Script script;
      std::string error;
      if (!front::parseScript(source.str(), file.filename().string(), script, error)) return say(error);
      front::SdlSystem sdl;
      if (!sdl.ok()) return say(sdl.error());
      HarnessOptions options;
      options.seed = static_cast<std::uint64_t>(headerValue(source.str(), "seed", 1));
      setDate(source.str(), options);
      Harness harness(options);
      engine::World& world = harness.world();
      game::ui::overridePalette(look.palette);
      game::ui::overrideTextScale(look.textScale);
      game::registerGameScenes(world);
      front::Offscreen target;
      if (!target.ok()) return say("no offscreen target");
      front::Fonts fonts(front::locateFonts());
      if (!fonts.available()) return say("the game's fonts are not installed");
      front::SpriteLibrary sprites(target.renderer(), fonts, engine::paths::assetsDir());
      front::SceneRenderer renderer(target.renderer(), fonts, sprites);
      int shots = 0;
      auto check = [&](const std::string& shot, std::string*) {
        ++shots;
        for (const LabelProblem& p : unreadableLabels(world, renderer, target))
          say("@" + shot + " " + describe(p));
        return true;
      };
      harness.loadScene(headerValue(source.str(), "scene", 0));
      front::ScriptRunner runner(
          harness.driver(), [] { return true; }, check);
      const front::ScriptResult result = runner.run(script);
      if (result.exitCode != 0) say(result.message);
      if (shots == 0) say("the script takes no pictures");
    }();
    const char* at = report.data();
    for (std::size_t left = report.size(); left > 0;) {
      const ssize_t n = ::write(channel[1], at, left);
      if (n <= 0) break;
      at += n;
      left -= static_cast<std::size_t>(n);
    }
    ::close(channel[1]);
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string all;
  char buffer[4096];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
    all.append(buffer, static_cast<std::size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::vector<std::string> lines;
  std::stringstream split(all);
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    lines.push_back("the run stopped (status " + std::to_string(status) + ")");
  return lines;
}

class ReadableScreens : public ::testing::TestWithParam<Look> {};

TEST_P(ReadableScreens, EveryLabelOnEveryScreenFitsItsBoxAndStandsOutFromItsGround) {
  const Look look = GetParam();
  for (const fs::path& file : screenScripts())
    for (const std::string& line : playAndCheck(file, look))
      ADD_FAILURE() << nameOf(look) << ", " << file.filename().string() << ": " << line;
}

// A face drawn offscreen by the game's renderer, for the checker's own cases.
class ReadableLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    ASSERT_TRUE(target.ok());
    if (!fonts.available()) GTEST_SKIP() << "the game's fonts are not installed";
    sprites.emplace(target.renderer(), fonts, engine::paths::assetsDir());
    drawing.emplace(target.renderer(), fonts, *sprites);
  }
  std::vector<LabelProblem> problemsIn(engine::World& world) { return unreadableLabels(world, *drawing, target); }

  front::SdlSystem sdl;
  front::Offscreen target;
  front::Fonts fonts{front::locateFonts()};
  std::optional<front::SpriteLibrary> sprites;
  std::optional<front::SceneRenderer> drawing;
};

// Two labels on one face: apart, or one's lines over the other's glyphs.
TEST_F(ReadableLabels, TwoLabelsWhoseGlyphsOverlapAreFoundAndNeighboursAreNot) {
  struct Case {
    const char* what;
    float secondY;  // the second label's centre; the first's is 0, both 40 high
    bool overlaps;
  };
  const Case cases[] = {{"one under the other", -44, false}, {"half over the other", -16, true}};
  for (const Case& c : cases) {
    Harness harness;
    engine::World& world = harness.world();
    engine::GameObject& face = world.createObject("cara");
    face.addComponent<engine::RectTransform>().setStretch();
    game::ui::setShape(face, game::ui::colour::kPanelSolid, 0);
    game::ui::label(face, game::ui::centred("uno", {0, 0}, {400, 40}), "FIRST LINE", game::ui::text::kBody);
    game::ui::label(face, game::ui::centred("dos", {0, c.secondY}, {400, 40}), "SECOND LINE",
                    game::ui::text::kBody);
    bool found = false;
    for (const LabelProblem& p : problemsIn(world)) {
      EXPECT_FALSE(p.lowContrast || p.overflows) << c.what << ": " << describe(p);
      found = found || p.overlaps == "cara/uno";
    }
    EXPECT_EQ(found, c.overlaps) << c.what;
  }
}

// A dark caption on a light pill over a dimmed screen: the screen's labels
// show faintly through the dim around the caption's glyphs, and are not its
// ground; a caption that does not stand out from the pill is still found.
TEST_F(ReadableLabels, ACaptionIsMeasuredAgainstItsFaceNotTheLabelsDimmedBehindIt) {
  using game::ui::rgb;
  struct Case {
    const char* what;
    engine::Color caption;
    bool lowContrast;
  };
  const Case cases[] = {{"dark on the green", rgb(0x0E1A26), false}, {"pale on the green", rgb(0xC8F5DA), true}};
  for (const Case& c : cases) {
    Harness harness;
    engine::World& world = harness.world();
    engine::GameObject& screen = world.createObject("pantalla");
    screen.addComponent<engine::RectTransform>().setStretch();
    game::ui::setShape(screen, game::ui::colour::kPanelSolid, 0);
    for (int i = 0; i < 3; ++i)  // a screen full of white text where the pill will be
      game::ui::label(screen,
                      game::ui::centred("Texto" + std::to_string(i), {0, 40.0f * static_cast<float>(i - 1)},
                                        {680, 44}),
                      "MMMMMMMMMMMMMMMMMMMMMMMMMMMM", game::ui::text::kTitle);
    engine::GameObject& video = world.createObject("video");
    video.addComponent<engine::RectTransform>().setStretch();
    game::ui::setShape(video, rgb(0x000000, 0.85f), 0);
    engine::GameObject& pill = game::ui::node(video, game::ui::centred("Cerrar", {}, {360, 96}));
    game::ui::setShape(pill, rgb(0x3DDC84), 48);
    game::ui::label(pill, game::ui::centred("Texto", {}, {360, 96}), "CLOSE",
                    game::ui::text::kButton.in(c.caption));
    bool found = false;
    for (const LabelProblem& p : problemsIn(world)) {
      EXPECT_EQ(p.path, "video/Cerrar/Texto") << c.what << ": " << describe(p);
      found = found || p.lowContrast;
    }
    EXPECT_EQ(found, c.lowContrast) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, ReadableScreens,
                         ::testing::Values(Look{game::ui::Palette::Standard, 125},
                                           Look{game::ui::Palette::Standard, 150},
                                           Look{game::ui::Palette::ColourBlind, 150},
                                           Look{game::ui::Palette::HighContrast, 150}),
                         [](const ::testing::TestParamInfo<Look>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace pqtest
