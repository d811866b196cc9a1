// The small screen operations of Functions: the press, shrink and shake
// animations frame by frame, showing and hiding panels, the background scene
// load, and filling the sprite tables from the packaged manifests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/tween/Tween.h"
#include "game/cards/CardSprites.h"
#include "game/cards/Functions.h"
#include "game/data/DataManager.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;

// 0.05 s frames: every time in the animations is a whole number of frames.
class Animations : public ::testing::Test {
 protected:
  // The hub carries Functions and the button is what gets animated, so they are separate objects;
  // both come from h, which must be initialised first.
  pqtest::Harness h{{.fixedDeltaTime = 0.05f}};
  GameObject& hub = h.world().createObject("hub");
  Functions& f = hub.addComponent<Functions>();
  GameObject& button = h.world().createObject("button");
  float scale() const { return button.transform().localScale.x; }
  float tilt() const { return button.transform().localEulerAngles.z; }
};

// Samples must be in rising time order, because the test waits for the difference between one and
// the next.
struct Sample {
  double at;  // seconds since the start
  float scale;
  float tilt;
};

enum class Animation { Press, ShrinkPress, Shake };

struct AnimationCase {
  const char* name;
  Animation animation;
  std::vector<Sample> samples;
};
// Lets GoogleTest print the case name rather than the contents of the struct.
void PrintTo(const AnimationCase& c, std::ostream* os) { *os << c.name; }

class AnimationShapes : public Animations, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(AnimationShapes, PassThroughTheirKeyPointsAndEndAtRest) {
  const AnimationCase& c = GetParam();
  switch (c.animation) {
    case Animation::Press: f.AnimationZoom2(button); break;
    case Animation::ShrinkPress: f.AnimationZoom3(button); break;
    case Animation::Shake: f.RotaryEscalar(button); break;
  }
  double now = 0;
  for (const Sample& s : c.samples) {
    // Times count from the start, so the step already waited is taken off: samples at 0.15 and 0.3
    // wait 0.15 s twice.
    h.wait(s.at - now);
    now = s.at;
    EXPECT_NEAR(scale(), s.scale, 1e-3) << "scale at " << s.at << " s";
    EXPECT_NEAR(button.transform().localScale.y, s.scale, 1e-3) << "y scale at " << s.at << " s";
    EXPECT_NEAR(tilt(), s.tilt, 1e-3) << "tilt at " << s.at << " s";
  }
  // This holds only if the last sample lies at or after the animation's end, so a new case must
  // reach that far.
  EXPECT_FALSE(h.world().tweens().isTweening(button));
  // The animations scale x and y; depth has to stay as it was.
  EXPECT_FLOAT_EQ(button.transform().localScale.z, 1);
}

// The shake grows by 0.05 over 0.35 s, so at 0.1 s it has covered 0.1 / 0.35 of that. It shrinks
// back between 0.5 s and 1.0 s: at 0.6 s a fifth of 0.05 is gone, leaving 1.04.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationShapes,
    ::testing::Values(
        AnimationCase{"PressGrowsThenReturns", Animation::Press, {{0.15, 1.15f, 0}, {0.3, 1, 0}, {0.5, 1, 0}}},
        AnimationCase{"ShrinkPressDipsThenReturns", Animation::ShrinkPress, {{0.15, 0.85f, 0}, {0.3, 1, 0}}},
        // Shake: the later turns overwrite the earlier ones while they overlap;
        // the last one brings it upright by 0.5 s.
        AnimationCase{"ShakeGrowsAndReturns",
                      Animation::Shake,
                      {{0.1, 1.0f + 0.05f * 0.1f / 0.35f, 0.8f},
                       {0.45, 1.05f, -0.016f},
                       {0.5, 1.05f, 0},
                       {0.6, 1.04f, 0},
                       {1.0, 1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Samples all twenty frames of the 1 s shake, since the extremes may fall between the key points
// checked above. Both extremes start at 0, so a tilt to one side alone fails the test.
TEST_F(Animations, ShakeTiltsOneWayThenTheOther) {
  f.RotaryEscalar(button);
  float most = 0, least = 0;
  for (int i = 0; i < 20; ++i) {
    h.frames(1);
    most = std::max(most, tilt());
    least = std::min(least, tilt());
  }
  EXPECT_GT(most, 1.0f);
  EXPECT_LT(least, 0.0f);
  EXPECT_GE(least, -2.0f);
  EXPECT_EQ(tilt(), 0);
}

// Stricter than the key points: after exactly six frames the scale must equal 1 within float
// precision and no tween may be left.
TEST_F(Animations, PressOnAnObjectAtRestEndsAtRestAfterThreeTenths) {
  f.AnimationZoom2(button);
  h.wait(0.3);
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_FALSE(h.world().tweens().isTweening(button));
}

// Both calls are static and need nothing but the panel itself.
TEST_F(Animations, PanelsOpenAndCloseByActivation) {
  GameObject& panel = h.world().createObject("panel");
  Functions::CerrarPanel(panel);
  EXPECT_FALSE(panel.activeSelf());
  Functions::AbrirPanel(panel);
  EXPECT_TRUE(panel.activeSelf());
}

TEST_F(Animations, LoadSceneReturnsAtOnceAndTheSceneFollows) {
  int built = 0;
  // The builder counts its runs through a reference to a local, which outlives the frames run
  // below.
  h.world().scenes().registerScene(4, [&built](engine::World& world) {
    ++built;
    world.createObject("scene four");
  });
  f.LoadScene(4);
  // Still zero: the call may not build the scene itself. The ten frames that follow are an
  // allowance, not an exact delay, and the count must end at one, not more.
  EXPECT_EQ(built, 0);
  h.frames(10);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(h.world().scenes().activeSceneIndex(), 4);
}

// Reads the real packaged assets. The background counts are exact, while the manifest tables have
// lower bounds so that entries can be added without touching the test.
TEST(SpriteTables, FilledFromThePackagedManifests) {
  pqtest::Harness h;
  DataManager& data = h.world().createObject("hub").addComponent<DataManager>();
  ASSERT_TRUE(cardsprites::loadCardSprites(data)) << testing::PrintToString(h.log().texts());
  EXPECT_EQ(data.lTipoDeCartas.size(), 11u);
  EXPECT_EQ(data.lTipoDeCartasMini.size(), 11u);
  EXPECT_GT(data.imgJugadores.size(), 1000u);
  EXPECT_GT(data.banderas.size(), 50u);
  EXPECT_GT(data.escudos.size(), 100u);
  EXPECT_EQ(data.escudos.front().kind, "crest");
}

TEST(SpriteTables, MissingManifestsAreReportedAndLeaveTheTablesEmpty) {
  pqtest::Harness h;
  const auto empty = h.dataDir() / "no-assets";
  std::filesystem::create_directories(empty);
  // Has to be set before the load, which looks for its manifests in the assets directory.
  engine::paths::setAssetsDirOverride(empty);
  DataManager& data = h.world().createObject("hub").addComponent<DataManager>();
  // A leftover entry, to show that a failed load clears the table instead of keeping old sprites.
  data.escudos = {{"Old", "crest"}};
  EXPECT_FALSE(cardsprites::loadCardSprites(data));
  EXPECT_TRUE(data.escudos.empty());
  EXPECT_EQ(data.lTipoDeCartas.size(), 11u) << "backgrounds need no files";
  int warnings = 0;
  // The comparison adds 1 or 0 per line. Photos, flags and crests come from files, hence at least
  // three warnings.
  for (const auto& line : h.log().lines()) warnings += line.level == engine::log::Level::Warning;
  EXPECT_GE(warnings, 3);
}

}  // namespace
