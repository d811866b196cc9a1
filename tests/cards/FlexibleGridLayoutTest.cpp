// The flexible grid: rows and columns per fit type, stretched cells, placement
// row by row from the top left, and grids it must leave alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/FlexibleGridLayout.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;

// A 400 x 300 panel at the canvas centre: its top-left corner is (-200, 150).
class Grid : public ::testing::Test {
 protected:
  // Declared first because panel and grid are created from its world during member initialisation.
  pqtest::Harness h;
  GameObject& panel = h.world().createObject("panel");
  FlexibleGridLayout& grid = panel.addComponent<FlexibleGridLayout>();

  // The grid component is added before the panel has a RectTransform. That works here because no
  // frame runs until SetUp() is done, so the first layout finds both.
  void SetUp() override { panel.addComponent<engine::RectTransform>().setCentered({400, 300}); }

  // Child order decides the cell order. The children get their places on the next frame, so a test
  // has to run one before it reads positions.
  void addChildren(int n) {
    for (int i = 0; i < n; ++i) {
      panel.addChild("cell" + std::to_string(i)).addComponent<engine::RectTransform>();
    }
  }
  // A child's top-left corner, from the panel's top-left corner (x right, y down).
  engine::Vec2 topLeftOf(int index) {
    // Rect coordinates grow upwards, so the top-left corner is y plus height. The canvas corner is
    // then measured from the panel's own corner (-200, 150): a cell at canvas (-100, 0) comes out
    // as (100, 150).
    const auto g = engine::geometryOf(panel.child(static_cast<std::size_t>(index)));
    const engine::Vec2 corner = g.toCanvas.apply({g.rect.x, g.rect.y + g.rect.height});
    return {corner.x + 200, 150 - corner.y};
  }
};

// Rows and columns are both setting and result in the grid: a fit type may overwrite what the
// scene gave, hence the separate expected values.
struct FitCase {
  const char* name;
  FitType fit;
  int rows, columns;  // as set in the scene
  int children;
  int expectedRows, expectedColumns;
};
// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }


class GridFit : public Grid, public ::testing::WithParamInterface<FitCase> {};

// Uniform takes the square root of the child count rounded up: 10 gives 3.16, so 4 by 4. Width and
// Height keep 4 along one axis and need 10 / 4 rounded up, 3, along the other. With a fixed count,
// the other one is the children divided by it, rounded up: 5 children in 2 rows need 3 columns.
TEST_P(GridFit, FindsRowsAndColumns) {
  const FitCase c = GetParam();
  grid.fitType = c.fit;
  grid.rows = c.rows;
  grid.columns = c.columns;
  addChildren(c.children);
  h.frames(1);
  EXPECT_EQ(grid.rows, c.expectedRows);
  EXPECT_EQ(grid.columns, c.expectedColumns);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridFit,
    ::testing::Values(FitCase{"UniformTenIsFourByFour", FitType::Uniform, 0, 0, 10, 4, 4},
                      FitCase{"UniformIgnoresSceneValues", FitType::Uniform, 7, 1, 4, 2, 2},
                      FitCase{"WidthTenIsThreeRowsOfFour", FitType::Width, 0, 0, 10, 3, 4},
                      FitCase{"HeightTenIsFourRowsOfThree", FitType::Height, 0, 0, 10, 4, 3},
                      FitCase{"FixedColumnsThreeTenIsFourRows", FitType::FixedColumns, 0, 3, 10, 4, 3},
                      FitCase{"FixedRowsTwoFiveIsThreeColumns", FitType::FixedRows, 2, 0, 5, 2, 3},
                      FitCase{"OneChild", FitType::Uniform, 0, 0, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Index 9 in four columns is 9 = 2 * 4 + 1, so row 2, column 1. Cells are 400 / 4 by 300 / 4,
// which puts the corner at (1 * 100, 2 * 75).
TEST_F(Grid, TenthChildOfAUniformGridSitsInRowTwoColumnOne) {
  grid.fitX = grid.fitY = true;
  addChildren(10);
  h.frames(1);
  ASSERT_FLOAT_EQ(grid.cellSize.x, 100);
  ASSERT_FLOAT_EQ(grid.cellSize.y, 75);
  const engine::Vec2 at = topLeftOf(9);
  EXPECT_FLOAT_EQ(at.x, 100);
  EXPECT_FLOAT_EQ(at.y, 150);
  EXPECT_FLOAT_EQ(engine::geometryOf(panel.child(9)).rect.width, 100);
}

TEST_F(Grid, StretchedCellsLeaveRoomForSpacingAndPadding) {
  grid.fitType = FitType::FixedColumns;
  grid.columns = 2;
  grid.fitX = grid.fitY = true;
  grid.spacing = {10, 20};
  grid.padding = {.left = 8, .right = 12, .top = 6, .bottom = 4};
  addChildren(4);
  h.frames(1);
  // 400/2 - 2*(10/2) - 8/2 - 12/2 and 300/2 - 2*(20/2) - 6/2 - 4/2.
  EXPECT_FLOAT_EQ(grid.cellSize.x, 180);
  EXPECT_FLOAT_EQ(grid.cellSize.y, 125);
  // The last child is in row 1, column 1, so its offset is one cell, one spacing and the left or
  // top padding.
  const engine::Vec2 last = topLeftOf(3);
  EXPECT_FLOAT_EQ(last.x, 180 + 10 + 8);
  EXPECT_FLOAT_EQ(last.y, 125 + 20 + 6);
}

TEST_F(Grid, WithoutFitTheSceneCellSizeStays) {
  grid.cellSize = {64, 48};
  addChildren(4);
  h.frames(1);
  EXPECT_FLOAT_EQ(grid.cellSize.x, 64);
  EXPECT_FLOAT_EQ(grid.cellSize.y, 48);
  const engine::Vec2 fourth = topLeftOf(3);
  EXPECT_FLOAT_EQ(fourth.x, 64);
  EXPECT_FLOAT_EQ(fourth.y, 48);
  // Widening the panel and running another frame shows that a later layout also leaves the cell
  // size alone.
  panel.getComponent<engine::RectTransform>()->sizeDelta = {1000, 900};
  h.frames(1);
  EXPECT_FLOAT_EQ(grid.cellSize.x, 64) << "the panel's width does not matter without fitX";
}

// Five children, counting the hidden one, give three columns; four would give two. Child 2 then
// moves up into cell 1, at x = 400 / 3 in the top row.
TEST_F(Grid, InactiveChildTakesNoCellButCountsForTheGridSize) {
  addChildren(5);
  grid.fitX = grid.fitY = true;
  panel.child(1).setActive(false);
  h.frames(1);
  EXPECT_EQ(grid.columns, 3);
  const engine::Vec2 third = topLeftOf(2);  // second cell of the list
  EXPECT_FLOAT_EQ(third.x, 400.0f / 3);
  EXPECT_FLOAT_EQ(third.y, 0);
}

// The divisions assume a row and a column: these grids must not be touched.
struct LeftAloneCase {
  const char* name;
  FitType fit;
  int rows, columns;
  int children;
};
void PrintTo(const LeftAloneCase& c, std::ostream* os) { *os << c.name; }


class GridLeftAlone : public Grid, public ::testing::WithParamInterface<LeftAloneCase> {};

// Stretching is switched on and the cell size and positions get odd marker values, so a layout
// pass that failed to stop early would overwrite them.
TEST_P(GridLeftAlone, KeepsItsValuesAndChildren) {
  const LeftAloneCase c = GetParam();
  grid.fitType = c.fit;
  grid.rows = c.rows;
  grid.columns = c.columns;
  grid.fitX = grid.fitY = true;
  grid.cellSize = {33, 44};
  addChildren(c.children);
  for (int i = 0; i < c.children; ++i)
    panel.child(static_cast<std::size_t>(i)).transform().localPosition = {5, 7, 0};
  // Two frames, so that neither the first layout nor a repeated one changes anything.
  h.frames(2);
  EXPECT_EQ(grid.rows, c.rows);
  EXPECT_EQ(grid.columns, c.columns);
  EXPECT_FLOAT_EQ(grid.cellSize.x, 33);
  EXPECT_FLOAT_EQ(grid.cellSize.y, 44);
  for (int i = 0; i < c.children; ++i) {
    EXPECT_FLOAT_EQ(panel.child(static_cast<std::size_t>(i)).transform().localPosition.x, 5);
  }
}

// A negative row count stands beside the zero ones: testing for zero alone would not be enough to
// leave the grid untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLeftAlone,
    ::testing::Values(LeftAloneCase{"NoChildren", FitType::Uniform, 0, 0, 0},
                      LeftAloneCase{"FixedColumnsWithZeroColumns", FitType::FixedColumns, 0, 0, 3},
                      LeftAloneCase{"FixedRowsWithZeroRows", FitType::FixedRows, 0, 0, 3},
                      LeftAloneCase{"FixedRowsWithNegativeRows", FitType::FixedRows, -2, 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
