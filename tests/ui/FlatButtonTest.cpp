// The flat buttons' dip: one tap gives one dip and one click before the
// handlers, a button whose handler plays its own feedback gives none, and a
// place dipped by two builders still dips and clicks once. The view helpers:
// missing parts named, a copy's parts remapped. A disabled pill's caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Audio.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/ui/Kit.h"
#include "game/ui/View.h"
#include "tests/ui/KitFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = game::ui;

class FlatButton : public pqtest::KitTest {
 protected:
  std::size_t clicksHeard() {
    const auto& heard = h.world().audio().history();
    return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), "click"));
  }
  // Taps `view`, then follows its scale for a second: the lowest scale seen.
  float tapAndWatch(const ui::ButtonView& view) {
    press(*view.root);
    release(*view.root);
    float lowest = view.root->transform().localScale.x;
    for (int i = 0; i < 60; ++i) {
      h.frames(1);
      lowest = std::min(lowest, view.root->transform().localScale.x);
    }
    return lowest;
  }
};

TEST_F(FlatButton, ATapDipsAndClicksOnceBeforeTheHandler) {
  struct Case {
    const char* what;
    ui::Feedback feedback;
    int dipRequests;  // dipButton calls on the same object (two builders)
    float lowest;
    std::size_t clicks;
  };
  const Case cases[] = {
      {"a pill with the dip", ui::Feedback::Dip, 0, 0.95f, 1},
      {"a pill whose handler plays its own", ui::Feedback::Own, 0, 1.0f, 0},
      {"a pill dipped again by another builder", ui::Feedback::Dip, 1, 0.95f, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "pill" + std::to_string(++n);
    ui::ButtonView view = ui::flatPill(root, ui::centred(name, {0, 0}, {300, 96}), "PLAY",
                                       ui::colour::kRightButton, ui::colour::kPanelSolid, "play", c.feedback);
    for (int i = 0; i < c.dipRequests; ++i) ui::dipButton(*view.root);
    std::size_t clicksAtHandler = 99;
    ui::onClick(view.button, root, [&] { clicksAtHandler = clicksHeard(); });
    h.frames(1);
    const std::size_t before = clicksHeard();
    EXPECT_NEAR(tapAndWatch(view), c.lowest, 0.002f);
    EXPECT_EQ(clicksHeard() - before, c.clicks);
    EXPECT_EQ(clicksAtHandler - before, c.clicks) << "the click comes before the handler";
    EXPECT_EQ(view.root->transform().localScale.x, 1.0f) << "back at rest";
    view.root->setActive(false);
  }
}

struct TwoParts {
  engine::Handle<GameObject> always;
  std::vector<engine::Handle<engine::Image>> list;
  template <class Fn>
  void each(Fn&& fn) {
    ui::parts(fn, always, list);
  }
};

TEST_F(FlatButton, AViewWithMissingPartsIsIncompleteAndRemapsToACopy) {
  TwoParts view;
  view.list.resize(2);
  EXPECT_FALSE(ui::complete(view));
  EXPECT_EQ(ui::partCount(view), 3);
  GameObject& holder = ui::node(root, ui::centred("holder", {}, {10, 10}));
  GameObject& part = ui::node(holder, ui::centred("part", {}, {10, 10}));
  view.always = &part;
  view.list = {&ui::setShape(part, ui::colour::kGold), &ui::setShape(holder, ui::colour::kGold)};
  EXPECT_TRUE(ui::complete(view));

  struct ToCopy : engine::ObjectRemap {
    engine::ObjectId from, to;
    engine::ObjectId map(engine::ObjectId original) const override {
      return original == from ? to : engine::ObjectId{};
    }
  };
  GameObject& copy = ui::node(root, ui::centred("copy", {}, {10, 10}));
  ToCopy remap;
  remap.from = part.objectId();
  remap.to = copy.objectId();
  ui::remap(view, remap);
  EXPECT_EQ(view.always.get(), &copy);
  EXPECT_EQ(view.list[1]->gameObject().name(), "holder") << "parts outside the copy keep pointing at the original";
}

// A disabled pill's caption and icon read on its face as the disabled look tints
// it, and come back in the colours the screen last gave them once it can be
// pressed again.
TEST_F(FlatButton, ADisabledPillsCaptionReadsOnItsTintedFaceAndComesBackAfter) {
  const engine::Color faceColour = ui::colour::kRightButton, caption = ui::colour::kPanelSolid;
  const ui::ButtonView send =
      ui::flatPill(root, ui::centred("Enviar", {}, {190, 72}), "SEND", faceColour, caption, "up");
  const engine::Color tint = ui::colour::kDisabledLook;
  const engine::Color disabledFace =
      ui::over({faceColour.r * tint.r, faceColour.g * tint.g, faceColour.b * tint.b, tint.a},
               ui::colour::kBackgroundBottom);
  ASSERT_LT(ui::contrastRatio(caption, disabledFace), ui::kReadableContrast);  // why it changes
  send.label->color = ui::colour::kGold;  // the screen's own colour, as for a selected tab
  for (int round = 0; round < 2; ++round) {
    ui::setEnabled(send, false);
    h.frames(1);
    EXPECT_GE(ui::contrastRatio(send.label->color, disabledFace), ui::kReadableContrast);
    EXPECT_EQ(send.icon->color, send.label->color);
    ui::setEnabled(send, true);
    h.frames(1);
    EXPECT_EQ(send.label->color, ui::colour::kGold);
    EXPECT_EQ(send.icon->color, caption);
  }
}

// A pill alone in its row widens with larger text toward its neighbours' room,
// its left end and icon staying put; with a neighbour shown, or at 100 %, it
// keeps its built width.
TEST_F(FlatButton, APillAloneInItsRowWidensWithTheTextIntoItsNeighboursRoom) {
  const ui::ButtonView link = ui::flatPill(root, ui::centred("Privacidad", {-232, 0}, {208, 72}), "PRIVACY",
                                           ui::colour::kQuietButton, ui::colour::kPrimaryText, "lock");
  GameObject& neighbour = ui::node(root, ui::centred("Votar", {0, 0}, {208, 72}));
  auto& widens = link.root->addComponent<ui::WidensWhileAlone>();
  widens.neighbours = {&neighbour};
  widens.growth = 208;
  auto rectOf = [](const GameObject& o) {
    const auto g = engine::geometryOf(o);
    const Vec2 a = g.toCanvas.apply({g.rect.x, g.rect.y});
    const Vec2 b = g.toCanvas.apply({g.rect.x + g.rect.width, g.rect.y + g.rect.height});
    return std::pair{a.x, b.x};
  };
  struct Case {
    const char* what;
    float scale;
    bool neighbourShown;
    float width;
  };
  h.frames(1);
  const auto [builtLabelLeft, builtLabelRight] = rectOf(link.label->gameObject());
  const float builtIcon = rectOf(link.icon->gameObject()).first;
  const Case cases[] = {{"alone at 150 %", 1.5f, false, 312},
                        {"beside a shown link at 150 %", 1.5f, true, 208},
                        {"alone at 100 %", 1, false, 208}};
  for (const Case& c : cases) {
    h.world().appearance().textScale = c.scale;
    neighbour.setActive(c.neighbourShown);
    h.frames(1);
    const auto [left, right] = rectOf(*link.root);
    EXPECT_FLOAT_EQ(left, -336) << c.what;
    EXPECT_FLOAT_EQ(right - left, c.width) << c.what;
    const auto [labelLeft, labelRight] = rectOf(link.label->gameObject());
    EXPECT_NEAR(labelRight - labelLeft, builtLabelRight - builtLabelLeft + c.width - 208, 1e-3)
        << c.what << ": the label widens with it";
    EXPECT_NEAR(rectOf(link.icon->gameObject()).first, builtIcon, 1e-3) << c.what << ": the icon keeps its place";
  }
}

}  // namespace
