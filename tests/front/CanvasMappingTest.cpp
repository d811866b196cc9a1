// Window-to-canvas mapping: uniform scaling, letterbox bars, high-density screens.
#include <gtest/gtest.h>

#include "front/sdl/render/CanvasMapping.h"

namespace {

using engine::Vec2;
using front::CanvasMapping;

// A window size in pixels with the mapping it should give: scale is pixels per canvas unit, and
// the bars are the pixels on one side, not both together.
struct MappingCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  int pixelWidth, pixelHeight;
  float scale, barX, barY;
};

void PrintTo(const MappingCase& c, std::ostream* out) { *out << c.name; }

class Letterboxing : public ::testing::TestWithParam<MappingCase> {};

TEST_P(Letterboxing, ScalesUniformlyAndCentresTheCanvas) {
  const MappingCase& c = GetParam();
  const CanvasMapping m(c.pixelWidth, c.pixelHeight);
  EXPECT_FLOAT_EQ(m.scale(), c.scale);
  EXPECT_FLOAT_EQ(m.viewport().x, c.barX);
  EXPECT_FLOAT_EQ(m.viewport().y, c.barY);
  // The canvas corners land on the viewport's corners, whatever the bars.
  const Vec2 topLeft = m.canvasToPixel({-360, 640});
  // The canvas is 720 x 1280 with its origin in the centre and y pointing up, while pixels count
  // down from the top left.
  const Vec2 bottomRight = m.canvasToPixel({360, -640});
  EXPECT_FLOAT_EQ(topLeft.x, c.barX);
  EXPECT_FLOAT_EQ(topLeft.y, c.barY);
  EXPECT_FLOAT_EQ(bottomRight.x, static_cast<float>(c.pixelWidth) - c.barX);
  EXPECT_FLOAT_EQ(bottomRight.y, static_cast<float>(c.pixelHeight) - c.barY);
  // Pixels map back to the canvas point they came from.
  for (Vec2 p : {Vec2{0, 0}, Vec2{-200, 310}, Vec2{355, -600}}) {
    const Vec2 back = m.pixelToCanvas(m.canvasToPixel(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
}

// The tighter side sets the scale. For SmallWide, 900 / 720 is 1.25 and 640 / 1280 is 0.5, so the
// scale is 0.5; the canvas is then 360 pixels wide and leaves (900 - 360) / 2 = 270 on each side.
INSTANTIATE_TEST_SUITE_P(WindowShapes, Letterboxing,
                         ::testing::Values(MappingCase{"Reference", 720, 1280, 1, 0, 0},
                                           MappingCase{"Double", 1440, 2560, 2, 0, 0},
                                           MappingCase{"WideBarsLeftAndRight", 1280, 1280, 1, 280, 0},
                                           MappingCase{"TallBarsTopAndBottom", 720, 2000, 1, 0, 360},
                                           MappingCase{"SmallWide", 900, 640, 0.5f, 270, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasMapping, WindowPointsOnAHighDensityScreenReachTheSameCanvasPoint) {
  // 720 x 1280 points drawn with 1440 x 2560 pixels: a point is two pixels.
  const CanvasMapping m(1440, 2560, 720, 1280);
  // Point (360, 640) is pixel (720, 1280), the middle of the drawn area.
  const Vec2 centre = m.pointToCanvas({360, 640});
  EXPECT_NEAR(centre.x, 0, 1e-4);
  EXPECT_NEAR(centre.y, 0, 1e-4);
  const Vec2 corner = m.pointToCanvas({0, 0});
  EXPECT_NEAR(corner.x, -360, 1e-4);
  EXPECT_NEAR(corner.y, 640, 1e-4);
}

TEST(CanvasMapping, PointsOverTheBarsFallOutsideTheCanvas) {
  const CanvasMapping m(1280, 1280);  // bars 280 wide on both sides
  // Pixel 100 lies 180 to the left of the viewport, which at scale 1 gives x = -360 - 180 = -540.
  // Pixel 281 below gives -359, just inside.
  const Vec2 inLeftBar = m.pointToCanvas({100, 640});
  EXPECT_LT(inLeftBar.x, -360);
  const Vec2 inside = m.pointToCanvas({281, 640});
  EXPECT_GT(inside.x, -360);
}

TEST(CanvasMapping, TouchCoordinatesAreFractionsOfTheWindow) {
  const CanvasMapping m(1280, 1280, 640, 640);
  const Vec2 centre = m.touchToCanvas({0.5f, 0.5f});
  EXPECT_NEAR(centre.x, 0, 1e-4);
  EXPECT_NEAR(centre.y, 0, 1e-4);
  // The height is filled at this shape, so the window's top edge is the canvas's top edge.
  const Vec2 top = m.touchToCanvas({0.5f, 0.0f});
  EXPECT_NEAR(top.y, 640, 1e-3);
}

}  // namespace
