// Procedural sprites: every flag design is well formed, the painters fill
// their sprite, and names give stable colours and initials.
#include <gtest/gtest.h>

#include "front/sdl/sprites/FlagDesigns.h"
#include "front/sdl/sprites/Raster.h"
#include "front/sdl/sprites/SpritePainters.h"

namespace {

using engine::Color;

TEST(FlagDesigns, EveryDesignIsWellFormedAndCoversTheFlag) {
  // The size check comes first because the loop below would pass without testing anything if the
  // list of names were empty.
  ASSERT_GT(front::flagDesignNames().size(), 150u);
  for (std::string_view name : front::flagDesignNames()) {
    front::Raster raster(60, 40);
    EXPECT_TRUE(front::drawFlagDesign(raster, front::flagDesign(name))) << name;
    // Four points one pixel in from the corners, and the centre. On a 60 by 40 raster the last
    // column is 59, so 58 is one in from the right, and 38 likewise from the bottom.
    for (auto [x, y] : {std::pair{1, 1}, {58, 1}, {1, 38}, {58, 38}, {30, 20}}) {
      EXPECT_GT(raster.at(x, y).a, 0.99f) << name << " leaves a hole at " << x << "," << y;
    }
  }
}

TEST(FlagDesigns, AMalformedDesignIsReported) {
  front::Raster raster(30, 20);
  EXPECT_FALSE(front::drawFlagDesign(raster, "fill FFFFFF; wobble 3"));
  EXPECT_FALSE(front::drawFlagDesign(raster, "rect 0 0 1"));
}

TEST(SpritePainters, EveryKindDrawsSomethingForAnyName) {
  front::SpritePainters painters;
  front::registerBuiltInPainters(painters);
  // Made-up names such as "Nowhere Land" and "no such icon" stand beside known ones: a painter
  // must still draw something for a name it has no design for.
  for (auto [kind, name] : {std::pair{"flag", "Japan"},
                            {"flag", "Nowhere Land"},
                            {"crest", "FC Example"},
                            {"photo", "Ana Example"},
                            {"icon", "coin"},
                            {"icon", "no such icon"},
                            {"backdrop", "pitch"}}) {
    const front::SpritePainter* painter = painters.find(kind);
    ASSERT_NE(painter, nullptr) << kind;
    front::Raster raster(64, 64);
    front::PaintContext context{raster, nullptr};
    (*painter)(engine::Sprite{name, kind, 64, 64}, context);
    int covered = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) covered += raster.at(x, y).a > 0.5f;
    }
    EXPECT_GT(covered, 64 * 64 / 10) << kind << " " << name << " is (nearly) empty";
  }
  front::Raster japan(60, 40);
  front::PaintContext context{japan, nullptr};
  front::paintFlag(engine::Sprite{"Japan", "flag", 60, 40}, context);
  // The disc is sampled at its middle, and column 6 lies well to its left. Low green with high red
  // tells red from white, which is high in both.
  const Color centre = japan.at(30, 20);
  EXPECT_GT(centre.r, 0.6f);
  EXPECT_LT(centre.g, 0.2f) << "the red disc";
  EXPECT_GT(japan.at(6, 20).g, 0.9f) << "on white";
}

TEST(SpritePainters, InitialsSkipJoiningWordsAndKeepAccents) {
  EXPECT_EQ(front::initialsOf("FC Bayern München", 3), "FBM");
  EXPECT_EQ(front::initialsOf("Real Madrid", 3), "RM");
  EXPECT_EQ(front::initialsOf("Virgil van Dijk", 3), "VD");
  EXPECT_EQ(front::initialsOf("Émile Laurent", 2), "ÉL");
  EXPECT_EQ(front::initialsOf("Paris Saint-Germain", 3), "PSG");
  EXPECT_EQ(front::initialsOf("", 3), "");
}

TEST(Raster, HolesCutAndTouchingShapesJoinWithoutSeams) {
  front::Raster raster(40, 40);
  // The circle marked true is cut out. Row 20 is the shared centre, inside the hole's radius of 8;
  // row 6 is about 14 away, between 8 and 18, so on the ring.
  raster.fill(front::Path().circle(20, 20, 18).circle(20, 20, 8, true), Color::white());
  EXPECT_LT(raster.at(20, 20).a, 0.01f) << "the hole";
  EXPECT_GT(raster.at(20, 6).a, 0.99f) << "the ring";
  front::Raster bands(20, 20);
  // The seam at 10.5 splits pixel row 10 in half. Blended one after the other, two half covers
  // would give 0.5 + 0.5 * 0.5 = 0.75; only coverage summed over the whole path passes 0.99.
  bands.fill(front::Path().rect(0, 0, 20, 10.5f).rect(0, 10.5f, 20, 9.5f), Color::white());
  EXPECT_GT(bands.at(5, 10).a, 0.99f) << "two shapes in one path share the seam's pixel fully";
}

}  // namespace
