// Every screen readable in every palette at the largest text scale: the screen
// scripts (bench/front/screens, and the settings' cards in tests/ui/screens) are
// played on the real scenes, each in a process of its own, and at each of their
// pictures every label that shows must fit its box and stand out 4.5 : 1 from
// its ground (Readability.h, the reusable check).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <cctype>
#include <string_view>
#include <sstream>
#include <map>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Paths.h"
#include "front/sdl/platform/Offscreen.h"
#include "front/sdl/platform/SdlSystem.h"
#include "front/sdl/render/Fonts.h"
#include "front/sdl/render/SceneRenderer.h"
#include "front/sdl/script/Script.h"
#include "front/sdl/script/ScriptRunner.h"
#include "front/sdl/sprites/SpriteLibrary.h"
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
       {fs::path(PQ_SOURCE_DIR) / "bench/front/screens", fs::path(PQ_SOURCE_DIR) / "tests/ui/screens"})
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

// The label (its path with list numbers as "*") a problem line names, "" for other lines.
std::string labelOf(const std::string& line) {
  if (line.empty() || line[0] != '@') return {};
  const std::size_t from = line.find(' ') + 1;
  const std::string path = line.substr(from, line.find(' ', from) - from);
  std::string out;
  for (std::size_t i = 0; i < path.size();) {
    bool listed = false;
    for (const std::string_view list : {"Letra", "Sobre", "Liga", "Celda"}) {
      const std::size_t end = i + list.size();
      if (path.compare(i, list.size(), list) == 0 && end < path.size() &&
          std::isdigit(static_cast<unsigned char>(path[end]))) {
        out += std::string(list) + "*";
        i = end;
        while (i < path.size() && std::isdigit(static_cast<unsigned char>(path[i]))) ++i;
        listed = true;
        break;
      }
    }
    if (!listed) out += path[i++];
  }
  return out;
}

// Labels that fall short of 4.5 : 1 today, by palette, none of them by running
// out of its box: the cards' ratings on higher-or-lower's card faces (the card
// looks' own colours, 4.0 : 1), the name field's placeholder on the record offer,
// the leaderboard's SEND while it is disabled, and the advert's CLOSE, whose
// dark caption on its light green face the survey measures against the dimmed
// screen behind. A label not listed that falls short, or any label that runs out
// of its box or overlaps another, fails the test; fixing one of these takes it
// off the list.
const std::map<std::string, std::set<std::string>>& knownShort() {
  static const std::map<std::string, std::set<std::string>> known = {
      {"AdVideo/Cerrar/Texto", {"colourblind", "highcontrast", "standard"}},
      {"Guess/panelFin/pFinInsider/panelRecord/txtArea/placeholder", {"standard"}},
      {"HigherLower/Carta1/Media", {"colourblind", "highcontrast", "standard"}},
      {"HigherLower/Carta2/Media", {"colourblind", "highcontrast", "standard"}},
      {"Menu/Paneles/pBottomRanking/btnRecord/Texto", {"standard"}},
  };
  return known;
}

class ReadableScreens : public ::testing::TestWithParam<Look> {};

TEST_P(ReadableScreens, EveryLabelOnEveryScreenFitsItsBoxAndStandsOutFromItsGround) {
  const Look look = GetParam();
  const std::string palette(game::ui::nameOf(look.palette));
  for (const fs::path& file : screenScripts()) {
    for (const std::string& line : playAndCheck(file, look)) {
      const std::string label = labelOf(line);
      const bool overflow = line.find("runs out of its box") != std::string::npos;
      const bool overlap = line.find(" overlaps ") != std::string::npos;
      if (!overflow && !overlap && !label.empty() && knownShort().contains(label) &&
          knownShort().at(label).contains(palette))
        continue;
      ADD_FAILURE() << nameOf(look) << ", " << file.filename().string() << ": " << line;
    }
  }
}

// Two labels on one face: apart, or one's lines over the other's glyphs.
TEST(ReadableLabels, TwoLabelsWhoseGlyphsOverlapAreFoundAndNeighboursAreNot) {
  front::SdlSystem sdl;
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  front::Offscreen target;
  ASSERT_TRUE(target.ok());
  front::Fonts fonts(front::locateFonts());
  if (!fonts.available()) GTEST_SKIP() << "the game's fonts are not installed";
  front::SpriteLibrary sprites(target.renderer(), fonts, engine::paths::assetsDir());
  front::SceneRenderer renderer(target.renderer(), fonts, sprites);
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
    for (const LabelProblem& p : unreadableLabels(world, renderer, target)) {
      EXPECT_FALSE(p.lowContrast || p.overflows) << c.what << ": " << describe(p);
      found = found || p.overlaps == "cara/uno";
    }
    EXPECT_EQ(found, c.overlaps) << c.what;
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
