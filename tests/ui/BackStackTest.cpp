// The back key's stack: of the panels that are open, the front-most (last
// drawn; a panel inside another is in front of it) closes, one a press; panels
// hidden, parked off the screen or scaled to nothing are not open; a close
// button that a tap could not press ignores back too; a panel that holds back
// stops it there; modals close on back unless told to hold it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/BackKey.h"
#include "engine/ui/Selectable.h"
#include "game/ui/Kit.h"
#include "tests/ui/KitFixture.h"

namespace {

using engine::GameObject;
namespace ui = game::ui;

class BackStack : public pqtest::KitTest {
 protected:
  // A panel with a close button that hides it, marked to close on back.
  GameObject& closable(GameObject& parent, const char* name, engine::Vec2 at = {}) {
    ui::PanelView p = ui::panel(parent, ui::centred(name, at, {500, 500}));
    ui::ButtonView close =
        ui::pillButton(*p.root, ui::centred("Cerrar", {0, -150}, {200, 80}), "CLOSE", ui::colour::kPanelSolid);
    engine::Handle<GameObject> panel = p.root;
    ui::onClick(close.button, *close.press, [panel] {
      if (panel) panel->setActive(false);
    });
    ui::closeOnBack(*p.root, *close.root);
    return *p.root;
  }
  std::vector<std::string> open() {
    std::vector<std::string> names;
    for (engine::BackTarget* t : engine::openBackTargets(h.world())) names.push_back(t->gameObject().name());
    return names;
  }
  void back() {
    h.driver().pressBack();
    h.frames(1);
  }
};

TEST_F(BackStack, TheFrontMostOpenPanelClosesFirstOnePerPress) {
  GameObject& a = closable(root, "A");
  GameObject& b = closable(root, "B");
  GameObject& inner = closable(a, "Dentro");
  GameObject& parked = closable(root, "Aparcado", {0, 2000});  // beside the screen
  GameObject& scaled = closable(root, "Escalado");
  scaled.transform().localScale = {0, 0, 0};
  GameObject& hidden = closable(root, "Oculto");
  hidden.setActive(false);
  (void)inner;
  (void)parked;
  h.frames(1);
  EXPECT_EQ(open(), (std::vector<std::string>{"A", "Dentro", "B"})) << "drawing order, a child after its parent";

  // Three presses in one frame close one panel.
  for (int i = 0; i < 3; ++i) h.world().events().pressBack();
  h.frames(1);
  EXPECT_FALSE(b.activeSelf());
  EXPECT_TRUE(inner.activeSelf());
  back();
  EXPECT_FALSE(inner.activeSelf()) << "the panel inside before the one it is in";
  EXPECT_TRUE(a.activeSelf());
  back();
  EXPECT_FALSE(a.activeSelf());
  back();  // nothing open: nothing happens
  EXPECT_TRUE(open().empty());
  EXPECT_TRUE(parked.activeSelf());
  EXPECT_TRUE(scaled.activeSelf());
}

TEST_F(BackStack, AButtonATapCouldNotPressIgnoresBackAndAHoldingPanelStopsIt) {
  GameObject& a = closable(root, "A");
  ui::setEnabled(*a.find("Cerrar")->getComponent<engine::Button>(), false);
  back();
  EXPECT_TRUE(a.activeSelf()) << "a disabled close button ignores back as it ignores a tap";

  ui::setEnabled(*a.find("Cerrar")->getComponent<engine::Button>(), true);
  GameObject& question = ui::node(root, ui::centred("Pregunta", {}, {600, 600}));
  ui::holdBack(question);
  back();
  EXPECT_TRUE(a.activeSelf()) << "nothing behind a holding panel reacts";
  EXPECT_TRUE(question.activeSelf());
  question.setActive(false);
  back();
  EXPECT_FALSE(a.activeSelf());
}

TEST_F(BackStack, AModalClosesOnBackUnlessItHoldsIt) {
  for (bool holds : {false, true}) {
    SCOPED_TRACE(holds ? "holds" : "closes");
    ui::ModalView m = ui::modal(root, holds ? "Retiene" : "Cierra", ui::centred("Panel", {}, {600, 400}), "SURE?");
    m.modal->backCloses = !holds;
    m.modal->Open();
    h.wait(0.6);
    back();
    h.wait(0.6);
    EXPECT_EQ(m.modal->isOpen(), holds);
    m.modal->CloseNow();
  }
}

}  // namespace
