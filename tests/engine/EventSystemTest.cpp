// Pointer input: hit testing, clicks versus drags, typing into the focused field.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/harness/Harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Makes a child of the given size whose centre lies at an offset from the parent's centre: a 100
// by 100 box at {0, 0} spans -50 to 50 on both axes.
GameObject& box(GameObject& parent, const char* name, Vec2 size, Vec2 at, bool hits = true) {
  GameObject& o = parent.addChild(name);
  o.addComponent<engine::RectTransform>().setCentered(size, at);
  o.addComponent<engine::Image>().raycastTarget = hits;
  return o;
}

// Two centred boxes share the canvas: back spans -200 to 200, front -50 to 50. Front is added last
// and so lies on top. The points in the tests are measured from the canvas centre.
class HitTesting : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = &h.world().createObject("canvas");
    canvas->addComponent<engine::RectTransform>().setStretch();
    back = &box(*canvas, "back", {400, 400}, {0, 0});
    front = &box(*canvas, "front", {100, 100}, {0, 0});
  }
  // Owns the world that the three pointers below point into. A new fixture is built for each test,
  // so a box switched off or re-parented in one test is whole again in the next.
  pqtest::Harness h;
  GameObject* canvas;
  GameObject* back;
  GameObject* front;
};

TEST_F(HitTesting, TopMostWinsAndPassesOverInactiveAndNonTargets) {
  auto& events = h.world().events();
  EXPECT_EQ(events.raycast({10, 10}), front);
  // 150 is past front's edge at 50 but inside back's at 200. 300 is outside both, and the canvas
  // has no Image to be hit.
  EXPECT_EQ(events.raycast({150, 0}), back);
  EXPECT_EQ(events.raycast({300, 0}), nullptr);
  // The change counts at the next raycast, with no frame run in between.
  front->setActive(false);
  EXPECT_EQ(events.raycast({10, 10}), back);
  front->setActive(true);
  front->getComponent<engine::Image>()->raycastTarget = false;
  EXPECT_EQ(events.raycast({10, 10}), back);
}

TEST_F(HitTesting, ScaledAndRotatedTargets) {
  auto& events = h.world().events();
  front->transform().localScale = {2, 2, 1};
  // Doubling the scale moves the edge from 50 to 100, so 90 is now inside.
  EXPECT_EQ(events.raycast({90, 0}), front);
  front->transform().localScale = {1, 1, 1};
  front->transform().localEulerAngles.z = 45;
  // Turned by 45 degrees, the corner points along x at 50 * 1.414 = 70.7, so 65 is inside. The
  // point {45, 45} is 63.6 from the centre in a direction where the side is now only 50 away.
  EXPECT_EQ(events.raycast({65, 0}), front) << "a turned square reaches further along its diagonal";
  EXPECT_EQ(events.raycast({45, 45}), back) << "the corner region is left uncovered";
  front->transform().localScale = {0, 0, 1};
  EXPECT_EQ(events.raycast({0, 0}), back) << "scaled to nothing takes no hits";
}

TEST_F(HitTesting, ChildOfAnchoredParentIsHitWhereItIsDrawn) {
  GameObject& corner = h.world().createObject("corner");
  auto& rt = corner.addComponent<engine::RectTransform>();
  rt.anchorMin = rt.anchorMax = {1, 1};  // top right of the canvas
  // With the pivot in the same corner as the anchors, the box hangs 100 to the left and 50 down
  // from the canvas corner. A hit test that took it as centred would miss it at {310, 620}.
  rt.pivot = {1, 1};
  rt.sizeDelta = {100, 50};
  corner.addComponent<engine::Image>();
  EXPECT_EQ(h.world().events().raycast({310, 620}), &corner);
  EXPECT_EQ(h.world().events().raycast({250, 620}), nullptr);
}

// Sits on back, not on the button, so a drag that starts on the button counts here only if the
// event system looks up through the parents for a handler.
struct Counter : engine::Component, engine::DragHandler {
  int begins = 0, drags = 0, ends = 0;
  void onBeginDrag(const engine::PointerEvent&) override { ++begins; }
  void onDrag(const engine::PointerEvent&) override { ++drags; }
  void onEndDrag(const engine::PointerEvent&) override { ++ends; }
};

TEST_F(HitTesting, ClickVersusDrag) {
  int clicks = 0;
  auto& button = front->addComponent<engine::Button>();
  button.onClick.connect([&] { ++clicks; });
  auto& drags = back->addComponent<Counter>();
  ASSERT_TRUE(h.tap("canvas/front"));
  EXPECT_EQ(clicks, 1);
  // Pressing on the button and dragging away: the enclosing drag handler takes it, no click.
  front->setParent(back);
  ASSERT_TRUE(h.drag("canvas/back/front", {120, 0}, 0.2));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(drags.begins, 1);
  // How many moves arrive depends on the frames the drag takes, so only more than one is asked
  // for; begin and end must come exactly once.
  EXPECT_GT(drags.drags, 1);
  EXPECT_EQ(drags.ends, 1);
  // A small wobble under the threshold is still a click.
  h.world().events().pointerDown({0, 0});
  // {4, 3} is 5 units away from the press.
  h.world().events().pointerMove({4, 3});
  h.world().events().pointerUp({4, 3});
  // Pointer calls are only queued; the click is delivered when a frame runs.
  h.frames(1);
  EXPECT_EQ(clicks, 2);
  button.interactable = false;
  h.tap("canvas/back/front");
  EXPECT_EQ(clicks, 2);
}

TEST_F(HitTesting, PressAndReleaseOnDifferentTargetsIsNoClick) {
  int clicks = 0;
  front->addComponent<engine::Button>().onClick.connect([&] { ++clicks; });
  h.world().events().pointerDown({0, 0});
  // {150, 0} is on back, outside front. No drag handler is present here, so the differing target
  // alone has to prevent the click.
  h.world().events().pointerUp({150, 0});
  h.frames(1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(HitTesting, TypedTextGoesToTheFocusedFieldOnly) {
  // Spans y 260 to 340, clear of back's upper edge at 200, so the tap reaches the field.
  GameObject& fieldObject = box(*canvas, "field", {300, 80}, {0, 300});
  auto& label = fieldObject.addChild("label").addComponent<engine::Text>();
  auto& field = fieldObject.addComponent<engine::InputField>();
  field.textComponent = &label;
  field.characterLimit = 5;
  // Text typed while nothing has the focus is dropped, not kept for the field that gets the focus
  // later.
  h.type("lost");
  EXPECT_EQ(field.text(), "");
  ASSERT_TRUE(h.tap("canvas/field"));
  EXPECT_TRUE(field.isFocused());
  // The four characters that stay take six bytes in UTF-8, so a limit of 5 counted in bytes would
  // already cut them. Counted in characters there is room for one more, the A below.
  h.type("Pé\x01lé");
  EXPECT_EQ(field.text(), "Pélé") << "control characters are dropped";
  h.type("ABC");
  EXPECT_EQ(field.text(), "PéléA") << "the limit counts characters";
  // Two steps back remove the A and then the whole é, both of its bytes.
  h.world().events().backspace();
  h.world().events().backspace();
  h.frames(1);
  EXPECT_EQ(field.text(), "Pél");
  EXPECT_EQ(label.text, "Pél");
  // Front has nothing that could take the focus, yet tapping it still ends the field's focus.
  ASSERT_TRUE(h.tap("canvas/front"));
  EXPECT_FALSE(field.isFocused());
  h.type("x");
  EXPECT_EQ(field.text(), "Pél");
}

TEST_F(HitTesting, FieldReportsEachChangeAndItsTextWhenItLosesTheFocus) {
  GameObject& fieldObject = box(*canvas, "field", {300, 80}, {0, 300});
  auto& field = fieldObject.addComponent<engine::InputField>();
  std::vector<std::string> changes, ends;
  field.onValueChanged.connect(field, [&](const std::string& t) { changes.push_back(t); });
  field.onEndEdit.connect(field, [&](const std::string& t) { ends.push_back(t); });
  ASSERT_TRUE(h.tap("canvas/field"));
  h.type("ab");
  ASSERT_TRUE(h.tap("canvas/field"));  // tapping the focused field keeps the focus
  EXPECT_TRUE(ends.empty());
  h.world().events().backspace();
  h.frames(1);
  ASSERT_TRUE(h.tap("canvas/front"));
  // The two letters typed in one call are reported as one change, and neither the second tap on
  // the field nor the loss of focus adds another.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"a"}));
}

TEST_F(HitTesting, BackKeyIsSeenForOneFrame) {
  auto& events = h.world().events();
  // The press is noted before the frame, can be seen after it and is cleared by the next one.
  events.pressBack();
  h.frames(1);
  EXPECT_TRUE(events.backPressed());
  h.frames(1);
  EXPECT_FALSE(events.backPressed());
}

}  // namespace
