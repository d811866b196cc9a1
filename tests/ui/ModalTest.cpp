// Modal panels: hidden when built; open, the dimmed backdrop takes every tap so
// nothing behind is pressed; the panel slides in and out and lands exactly.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/ui/Kit.h"
#include "tests/ui/KitFixture.h"

namespace {

using engine::GameObject;
namespace ui = game::ui;

// Builds one screen with a button, a modal and a second button inside the modal's panel, and
// drives it with simulated taps and stepped frames. The panel covers y -100 to 300 and the outer
// button y 352 to 448, so only the backdrop can cover that button. `yes` is parented to
// `m.panel.root`, so `m` must stay declared before it. Handlers count clicks, and the tests
// compare those counts with the modal's state.
class Modal : public pqtest::KitTest {
 protected:
  ui::ButtonView behind =
      ui::pillButton(root, ui::centred("detras", {0, 400}, {300, 96}), "BEHIND", ui::colour::kGold);
  ui::ModalView m = ui::modal(root, "Aviso", ui::centred("Panel", {0, 100}, {600, 400}), "ARE YOU SURE?");
  ui::ButtonView yes =
      ui::pillButton(*m.panel.root, ui::centred("Si", {0, -100}, {300, 96}), "YES", ui::colour::kRightButton);
  int behindClicks = 0;
  // Taps a bare point instead of a named object, with a frame between down and up.
  void tapAt(engine::Vec2 p) {
    h.world().events().pointerDown(p);
    h.frames(1);
    h.world().events().pointerUp(p);
    h.frames(1);
  }
  int yesClicks = 0;
  void SetUp() override {
    ui::onClick(behind.button, root, [this] { ++behindClicks; });
    ui::onClick(yes.button, root, [this] { ++yesClicks; });
    h.frames(1);
  }
};

TEST_F(Modal, StartsHiddenAndNamesItsParts) {
  EXPECT_FALSE(m.root->activeSelf());
  EXPECT_EQ(m.title->text, "ARE YOU SURE?");
  EXPECT_EQ(m.backdrop->color, ui::colour::kBackdropDim);
  EXPECT_TRUE(m.backdrop->raycastTarget);
  ASSERT_TRUE(h.tap("pantalla/detras"));
  EXPECT_EQ(behindClicks, 1);
}

TEST_F(Modal, OpenTheBackdropSwallowsTapsMeantForWhatIsBehind) {
  m.modal->Open();
  h.wait(0.6);
  EXPECT_EQ(m.panel.root->transform().localPosition.y, 100) << "lands exactly in place";
  // `tap` returns true even though the backdrop takes it, so only the click count shows who
  // received it.
  ASSERT_TRUE(h.tap("pantalla/detras"));
  EXPECT_EQ(behindClicks, 0);
  EXPECT_TRUE(m.modal->isOpen()) << "the backdrop closes nothing unless asked";
  ASSERT_TRUE(h.tap("pantalla/Aviso/Panel/Si"));
  EXPECT_EQ(yesClicks, 1);
}

TEST_F(Modal, ClosingSlidesAwayThenHidesAndSaysSo) {
  int closed = 0;
  m.modal->onClosed.connect(root, [&closed] { ++closed; });
  m.modal->Open();
  h.wait(0.6);
  m.modal->Close();
  h.frames(2);
  EXPECT_TRUE(m.root->activeSelf()) << "still sliding";
  h.wait(0.6);
  EXPECT_FALSE(m.root->activeSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(m.panel.root->transform().localPosition.y, 100) << "ready to open in place again";
  ASSERT_TRUE(h.tap("pantalla/detras"));
  EXPECT_EQ(behindClicks, 1);
}

TEST_F(Modal, ABackdropTapClosesWhenAskedAndReopeningMidCloseStaysOpen) {
  m.modal->closeOnBackdrop = true;
  m.modal->Open();
  h.wait(0.6);
  // y 200 is inside the panel and clear of YES, which spans y -48 to 48.
  tapAt({0, 200});  // on the panel: stays open
  h.wait(0.6);
  EXPECT_TRUE(m.modal->isOpen());
  tapAt({0, -500});  // on the backdrop
  h.frames(3);
  EXPECT_FALSE(m.modal->isOpen()) << "closing";
  m.modal->Open();  // changed its mind while it slid away
  // Long enough for the interrupted close to have hidden the modal, had it kept running.
  h.wait(1.0);
  EXPECT_TRUE(m.modal->isOpen());
  EXPECT_EQ(m.panel.root->transform().localPosition.y, 100);
}

}  // namespace
