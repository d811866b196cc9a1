// A screen view's one list of parts: each() reaches plain handles, lists of
// them and smaller views alike, so remapping a copy, the completeness check and
// the contract tests all see every part.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ui/View.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;
using engine::Handle;

struct RowView {
  Handle<GameObject> root;
  Handle<engine::Text> label;
  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, root, label);
  }
};

struct ScreenView {
  Handle<GameObject> title;
  std::vector<Handle<GameObject>> buttons;
  std::vector<RowView> rows;
  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, title, buttons, rows);
  }
};

// Maps the ids it was given; anything else lies outside the copy.
class TableRemap : public engine::ObjectRemap {
 public:
  std::vector<std::pair<engine::ObjectId, engine::ObjectId>> table;
  engine::ObjectId map(engine::ObjectId original) const override {
    for (const auto& [from, to] : table)
      if (from == original) return to;
    return {};
  }
};

class Views : public ::testing::Test {
 protected:
  pqtest::Harness h;
  GameObject& make(const char* name) { return h.world().createObject(name); }
  ScreenView screen() {
    ScreenView v;
    v.title = &make("Title");
    v.buttons = {&make("A"), &make("B")};
    for (const char* name : {"Row1", "Row2"}) {
      GameObject& row = make(name);
      v.rows.push_back({&row, &row.addComponent<engine::Text>()});
    }
    return v;
  }
};

TEST_F(Views, EachReachesHandlesListsAndNestedViews) {
  ScreenView v = screen();
  EXPECT_EQ(ui::partCount(v), 7);
  EXPECT_TRUE(ui::complete(v));
  // Any one missing part makes the view incomplete: in a list, in a nested view, or destroyed.
  ScreenView a = v;
  a.buttons[1] = nullptr;
  EXPECT_FALSE(ui::complete(a));
  ScreenView b = v;
  b.rows[1].label = nullptr;
  EXPECT_FALSE(ui::complete(b));
  v.title->destroy();
  h.frames(1);
  EXPECT_FALSE(ui::complete(v));
}

TEST_F(Views, RemapPointsEveryPartAtTheCopyAndKeepsPartsOutsideIt) {
  ScreenView v = screen();
  ScreenView copies = screen();
  TableRemap remap;
  std::vector<engine::ObjectId> from;
  std::vector<engine::ObjectId> to;
  auto collectFrom = [&from](auto& handle) { from.push_back(handle.id()); };
  auto collectTo = [&to](auto& handle) { to.push_back(handle.id()); };
  v.each(collectFrom);
  copies.each(collectTo);
  ASSERT_EQ(from.size(), to.size());
  // Every part but the title lies inside the copied hierarchy.
  for (std::size_t i = 1; i < from.size(); ++i) remap.table.emplace_back(from[i], to[i]);
  ui::remap(v, remap);
  std::vector<engine::ObjectId> after;
  auto collectAfter = [&after](auto& handle) { after.push_back(handle.id()); };
  v.each(collectAfter);
  EXPECT_EQ(after[0], from[0]) << "a part outside the copy is kept";
  for (std::size_t i = 1; i < after.size(); ++i) EXPECT_EQ(after[i], to[i]) << "part " << i;
}

}  // namespace
