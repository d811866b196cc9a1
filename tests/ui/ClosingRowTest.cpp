// A row with a hidden entry closes up about its middle, in order, and opens
// again when the entry comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/Kit.h"
#include "tests/ui/KitFixture.h"

namespace pqtest {
namespace {

namespace ui = game::ui;

// Lays out four 80-wide entries in a bar and checks that whichever are shown stay centred and in
// order. SetUp hands the row each entry it builds; the test then hides or shows entries, runs a
// frame and compares the x positions xs() reads from the shown ones.
class ClosingRowTest : public KitTest {
 protected:
  std::vector<engine::GameObject*> entries;
  ui::ClosingRow* row = nullptr;

  void SetUp() override {
    engine::GameObject& bar = ui::node(root, ui::centred("Barra", {}, {720, 128}));
    row = &bar.addComponent<ui::ClosingRow>();
    for (int i = 0; i < 4; ++i) {
      entries.push_back(&ui::node(bar, ui::centred("E" + std::to_string(i), {-150.0f + 100 * i, 0}, {80, 80})));
      row->entries.emplace_back(entries.back());
    }
    // These two values must match the built positions: four entries 100 apart about 0 start at
    // -150 and end at 150, so the first frame moves nothing.
    row->centreX = 0;
    row->step = 100;
  }
  std::vector<float> xs() {
    std::vector<float> out;
    for (engine::GameObject* e : entries) {
      if (e->activeSelf()) out.push_back(e->transform().localPosition.x);
    }
    return out;
  }
};

TEST_F(ClosingRowTest, TheShownEntriesCloseUpAndOpenAgain) {
  h.frames(1);
  EXPECT_EQ(xs(), (std::vector<float>{-150, -50, 50, 150})) << "all shown: where they were built";
  entries[1]->setActive(false);
  h.frames(1);
  EXPECT_EQ(xs(), (std::vector<float>{-100, 0, 100}));
  entries[3]->setActive(false);
  h.frames(1);
  EXPECT_EQ(xs(), (std::vector<float>{-50, 50}));
  entries[1]->setActive(true);
  entries[3]->setActive(true);
  h.frames(1);
  EXPECT_EQ(xs(), (std::vector<float>{-150, -50, 50, 150}));
}

}  // namespace
}  // namespace pqtest
