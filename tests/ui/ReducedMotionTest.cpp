// Reduced motion in the kit and the tweens: a panel is put in its place at once
// and fades in there (its parts back to exactly their own alphas), curves that
// overshoot run without it, and the choice is the stored one.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Kit.h"
#include "tests/ui/KitFixture.h"

namespace pqtest {
namespace {

// Drives a labelled panel and single tweens through the harness frame by frame, once with normal
// motion and once with reduced motion, and compares positions and alphas along the way. Each test
// switches the setting with choose() before it starts an animation, and turns it off again as its
// last step. Objects are destroyed and a frame is run between passes, since the passes reuse the
// same names.
class ReducedMotion : public KitTest {
 protected:
  engine::GameObject& panelWithParts() {
    engine::GameObject& panel = game::ui::shape(root, game::ui::centred("Panel", {0, 0}, {400, 300}),
                                                game::ui::colour::kPanel, 28, game::ui::Hits::Pass)
                                    .gameObject();
    game::ui::label(panel, game::ui::centred("Texto", {0, 0}, {300, 40}), "HELLO", game::ui::text::kBody);
    return *at("Panel");
  }
  void choose(bool reduced) { game::ui::setReducedMotion(h.world(), reduced); }
};

TEST_F(ReducedMotion, APanelThatWouldSlideIsPutInPlaceAndFadesInToItsOwnAlphas) {
  struct Case {
    const char* name;
    bool reduced;
  };
  for (const Case c : {Case{"moving", false}, Case{"reduced", true}}) {
    SCOPED_TRACE(c.name);
    choose(c.reduced);
    engine::GameObject& panel = panelWithParts();
    auto* face = panel.getComponent<engine::Image>();
    auto* text = at("Panel/Texto")->getComponent<engine::Text>();
    // Read before slideIn, because the reduced case lowers both alphas and the end values are
    // compared with these.
    const float faceAlpha = face->color.a, textAlpha = text->color.a;
    game::ui::slideIn(panel, {0, -900});
    h.frames(1);
    const float y = panel.transform().localPosition.y;
    if (c.reduced) {
      EXPECT_FLOAT_EQ(y, 0) << "in its place from the first frame";
      EXPECT_LT(face->color.a, faceAlpha);
      EXPECT_LT(text->color.a, textAlpha);
    } else {
      EXPECT_LT(y, -100) << "still on its way";
      // Normal motion moves the panel and leaves its alpha alone; the fade belongs to the reduced
      // case.
      EXPECT_FLOAT_EQ(face->color.a, faceAlpha);
    }
    h.wait(game::ui::motion::kPanelSlideSeconds + 0.1);
    EXPECT_FLOAT_EQ(panel.transform().localPosition.y, 0);
    // Compared with EXPECT_EQ, not the tolerant float check: a fade that ended a rounding step
    // short would fail here.
    EXPECT_EQ(face->color.a, faceAlpha) << "exactly its own alpha at the end";
    EXPECT_EQ(text->color.a, textAlpha);
    panel.destroy();
    h.frames(1);
  }
  choose(false);
}

TEST_F(ReducedMotion, CurvesThatOvershootOrReboundRunWithoutItAndTheChoiceIsStored) {
  struct Case {
    engine::Ease ease;
    bool swings;  // overshoots its end or turns back on its way, without reduced motion
  };
  for (bool reduced : {false, true}) {
    choose(reduced);
    EXPECT_EQ(engine::prefs::getInt("settings.reducedMotion"), reduced ? 1 : 0);
    EXPECT_EQ(game::ui::reducedMotion(), reduced);
    // InOutQuad is the control: it never swings, so it must give false in both passes.
    for (const Case c : {Case{engine::Ease::InOutBack, true}, Case{engine::Ease::OutElastic, true},
                         Case{engine::Ease::OutBounce, true}, Case{engine::Ease::InOutQuad, false}}) {
      SCOPED_TRACE(static_cast<int>(c.ease));
      engine::GameObject& o = root.addChild("Movil");
      h.world().tweens().moveLocalX(o, 100, 1).setEase(c.ease);
      bool swung = false;
      float last = 0;
      // The frames have to outlast the one-second move, or the landing check below would read a
      // position still on its way.
      for (int i = 0; i < 70; ++i) {
        h.frames(1);
        const float x = o.transform().localPosition.x;
        // Falling back catches a bounce, which never passes 100, and passing 100 catches an
        // overshoot. The 0.01 of slack keeps float noise from counting as either.
        swung = swung || x < last - 0.01f || x > 100.01f;
        last = x;
      }
      EXPECT_EQ(swung, c.swings && !reduced);
      EXPECT_FLOAT_EQ(o.transform().localPosition.x, 100) << "lands on its end all the same";
      o.destroy();
      h.frames(1);
    }
  }
  choose(false);
}

}  // namespace
}  // namespace pqtest
