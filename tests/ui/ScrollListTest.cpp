// The scrolling list: rows stack from the top, a drag scrolls the content and
// stops at its ends, rows outside the viewport are clipped (neither drawn nor
// hit), and the scrollbar follows and hides when everything fits.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/ui/Kit.h"
#include "tests/ui/KitFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = game::ui;

// A 284-high viewport with rows 76 apart: three and a bit rows show.
class List : public pqtest::KitTest {
 protected:
  ui::ScrollListView list = ui::scrollList(root, ui::centred("lista", {0, 0}, {648, 284}), 76);
  int tappedRow = -1;

  void addRows(int count) {
    for (int i = 0; i < count; ++i) {
      GameObject& row = ui::addRow(list, "row" + std::to_string(i));
      ui::ButtonView b = ui::makeButton(row, ui::colour::kPanel, 18);
      ui::onClick(b.button, root, [this, i] { tappedRow = i; });
    }
    h.frames(1);
  }
  float rowTop(int i) {
    const auto g = engine::geometryOf(*at("lista/content/row" + std::to_string(i)));
    return g.toCanvas.apply({0, g.rect.y + g.rect.height}).y;
  }
  float maxOffset(int rows) { return 76.0f * static_cast<float>(rows) - 284; }
};

TEST_F(List, RowsStackFromTheTopOfTheViewport) {
  addRows(12);
  EXPECT_FLOAT_EQ(rowTop(0), 142);
  EXPECT_FLOAT_EQ(rowTop(1), 142 - 76);
  EXPECT_FLOAT_EQ(list.content->sizeDelta.y, 12 * 76);
  EXPECT_FLOAT_EQ(ui::scrollOffset(list), 0);
}

TEST_F(List, ADragScrollsAndStopsAtEitherEnd) {
  addRows(12);
  ASSERT_TRUE(h.drag("pantalla/lista", {0, 200}, 0.3));
  h.wait(0.5);
  const float scrolled = ui::scrollOffset(list);
  EXPECT_GT(scrolled, 150);
  EXPECT_FLOAT_EQ(rowTop(0), 142 + scrolled);
  ASSERT_TRUE(h.drag("pantalla/lista", {0, 2000}, 0.2));
  h.wait(2.0);
  EXPECT_FLOAT_EQ(ui::scrollOffset(list), maxOffset(12)) << "the last row's foot meets the viewport's";
  ASSERT_TRUE(h.drag("pantalla/lista", {0, -4000}, 0.2));
  h.wait(2.0);
  EXPECT_NEAR(ui::scrollOffset(list), 0, 1e-3);
  ui::scrollTo(list, 99999);
  EXPECT_FLOAT_EQ(ui::scrollOffset(list), maxOffset(12));
}

TEST_F(List, RowsOutsideTheViewportAreClippedForTaps) {
  addRows(12);
  // Row 5 lies below the viewport: a tap where it is lands on nothing of it.
  const Vec2 below{0, rowTop(5) - 30};
  ASSERT_LT(below.y, -142);
  GameObject* hit = hitAt(below);
  EXPECT_TRUE(hit == nullptr || hit == &root) << (hit ? hit->name() : "");
  // Scrolled into view, the same row takes its tap.
  ui::scrollTo(list, 76 * 4);
  h.frames(1);
  ASSERT_TRUE(h.tap("pantalla/lista/content/row5"));
  EXPECT_EQ(tappedRow, 5);
}

TEST_F(List, TheScrollbarFollowsTheContentAndHidesWhenAllFits) {
  addRows(12);
  GameObject* bar = at("lista/scrollbar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FLOAT_EQ(list.scrollbar->value, 0);
  EXPECT_NEAR(list.scrollbar->size, 284.0f / (12 * 76), 1e-4);
  const float handleTop = at("lista/scrollbar/handle")->transform().localPosition.y;
  ui::scrollTo(list, maxOffset(12));
  h.frames(1);
  EXPECT_FLOAT_EQ(list.scrollbar->value, 1);
  EXPECT_LT(at("lista/scrollbar/handle")->transform().localPosition.y, handleTop);
  EXPECT_EQ(bar->getComponent<engine::Image>()->raycastTarget, false) << "the bar never steals a row's tap";
}

TEST_F(List, AShortListShowsNoScrollbarAndDoesNotScroll) {
  addRows(3);
  EXPECT_FALSE(at("lista/scrollbar")->activeSelf());
  ASSERT_TRUE(h.drag("pantalla/lista", {0, 200}, 0.3));
  h.wait(1.0);
  EXPECT_NEAR(ui::scrollOffset(list), 0, 1e-3);
}

}  // namespace
