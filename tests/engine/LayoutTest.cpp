// Rectangles, anchors and the layout pass.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/Harness.h"

namespace {

using engine::GameObject;

// Places its children in one row of 100-wide cells from the left.
struct Row : engine::LayoutGroup {
  // Places both axes in this one step. Axis 0 is measured from the left edge and axis 1 from the
  // top; the last two arguments are the position and the size.
  void calculateLayoutInputHorizontal() override {
    LayoutGroup::calculateLayoutInputHorizontal();
    float x = padding.left;
    for (auto* child : rectChildren()) {
      setChildAlongAxis(*child, 0, x, 100);
      setChildAlongAxis(*child, 1, padding.top, 50);
      x += 100;
    }
  }
};

TEST(Layout, GroupPlacesChildrenFromItsTopLeftEachFrame) {
  pqtest::Harness h;
  GameObject& panel = h.world().createObject("panel");
  panel.addComponent<engine::RectTransform>().setCentered({400, 200});
  auto& row = panel.addComponent<Row>();
  row.padding.left = 10;
  row.padding.top = 20;
  for (const char* name : {"a", "b", "c"}) panel.addChild(name).addComponent<engine::RectTransform>();
  // Switched off before the first layout, so c must move up into the second cell.
  panel.find("b")->setActive(false);
  h.frames(1);
  // Panel spans x -200..200, y -100..100; cells are centred on their pivots.
  const auto a = engine::geometryOf(*panel.find("a"));
  const auto c = engine::geometryOf(*panel.find("c"));
  // Left edge -200, padding 10 and half a cell of 50 give -140. On y the padding counts down from
  // the top: 100 - 20 - 25 = 55. One cell further along, c is at -40.
  EXPECT_FLOAT_EQ(a.toCanvas.apply(a.rect.center()).x, -200 + 10 + 50);
  EXPECT_FLOAT_EQ(a.toCanvas.apply(a.rect.center()).y, 100 - 20 - 25);
  EXPECT_FLOAT_EQ(c.toCanvas.apply(c.rect.center()).x, -200 + 10 + 100 + 50) << "inactive b takes no cell";
  EXPECT_FLOAT_EQ(a.rect.width, 100);
}

TEST(Layout, StretchedChildFollowsParentSize) {
  pqtest::Harness h;
  GameObject& panel = h.world().createObject("panel");
  panel.addComponent<engine::RectTransform>().setCentered({300, 500});
  auto& inner = panel.addChild("inner").addComponent<engine::RectTransform>();
  // The margin of 24 is taken off on both sides: 300 - 48 = 252 and 500 - 48 = 452. No frame is
  // run, so the size has to follow from the parent when it is read.
  inner.setStretch(24);
  EXPECT_FLOAT_EQ(inner.rect().width, 252);
  EXPECT_FLOAT_EQ(inner.rect().height, 452);
}

}  // namespace
