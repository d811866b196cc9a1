// Frames after the first redraw only where their drawing changed, and skip
// what an opaque full-canvas image hides: whatever changes between frames, the
// picture must be the one a fresh renderer draws of the same scene.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "front/sdl/platform/Offscreen.h"
#include "front/sdl/platform/SdlSystem.h"
#include "front/sdl/render/Fonts.h"
#include "front/sdl/render/SceneRenderer.h"
#include "front/sdl/sprites/SpriteLibrary.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

struct Drawing {
  // `straight`: redrawn in the target surface itself, as a headless run draws.
  explicit Drawing(front::Fonts& fonts, bool straight = false)
      : target(720, 1280),
        sprites(target.renderer(), fonts, "/nonexistent-assets"),
        renderer(target.renderer(), fonts, sprites) {
    if (straight) renderer.drawStraightInto(target.surface());
  }
  std::vector<Uint32> draw(const engine::World& world) {
    renderer.draw(world, target.mapping());
    SDL_RenderPresent(target.renderer());
    const SDL_Surface* s = target.surface();
    std::vector<Uint32> pixels(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int y = 0; y < s->h; ++y)
      std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w),
                  static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                  static_cast<std::size_t>(s->w) * 4);
    return pixels;
  }
  front::Offscreen target;
  front::SpriteLibrary sprites;
  front::SceneRenderer renderer;
};

class Redraw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sdl = std::make_unique<front::SdlSystem>(); }
  static void TearDownTestSuite() { sdl.reset(); }

  void SetUp() override {
    ASSERT_TRUE(sdl->ok()) << sdl->error();
    fonts = std::make_unique<front::Fonts>(front::locateFonts());
    GameObject& root = world.createObject("root");
    root.addComponent<engine::RectTransform>().setStretch();
    root.addComponent<engine::Image>().sprite = engine::Sprite{"pitch", "backdrop", 720, 1280};
    panel = &node(root, "panel", {500, 400}, {0, 200});
    panel->addComponent<engine::Image>().color = Color{0.07f, 0.15f, 0.23f, 0.92f};
    panel->getComponent<engine::Image>()->cornerRadius = 28;
    shadow = &node(*panel, "shadow", {532, 432}, {0, -12});
    shadow->addComponent<engine::Image>().sprite = engine::Sprite{"28", "shadow", 532, 432};
    shadow->getComponent<engine::Image>()->color = Color{0, 0, 0, 0.35f};
    GameObject& title = node(*panel, "title", {400, 60}, {0, 120});
    label = &title.addComponent<engine::Text>();
    label->text = "MATCH DAY";
    label->fontSize = 40;
    icon = &node(root, "icon", {80, 80}, {-200, -300});
    icon->addComponent<engine::Image>().sprite = engine::Sprite{"coin", "icon", 80, 80};
    // Turned (drawn as triangles, on fractional pixels), reaching under the list's rows.
    GameObject& badge = node(root, "badge", {150, 150}, {-250, -400});
    badge.addComponent<engine::Image>().color = Color{0.8f, 0.3f, 0.1f, 0.7f};
    badge.transform().localEulerAngles.z = 17;
    GameObject& list = node(root, "list", {600, 200}, {0, -450});
    list.addComponent<engine::RectMask>();
    row = &node(list, "row", {560, 80}, {0, 60});
    row->addComponent<engine::Image>().color = Color{1, 1, 1, 0.3f};
    extraRow = &node(list, "extraRow", {560, 80}, {0, -40});
    extraRow->addComponent<engine::Image>().color = Color{0.9f, 0.8f, 0.2f, 0.5f};
    extraRow->setActive(false);
    cover = &node(root, "cover", {720, 1280}, {0, 0});
    cover->addComponent<engine::Image>().color = Color{0.02f, 0.13f, 0.1f, 1};
    cover->setActive(false);
  }

  static GameObject& node(GameObject& parent, const char* name, Vec2 size, Vec2 at) {
    GameObject& o = parent.addChild(name);
    o.addComponent<engine::RectTransform>().setCentered(size, at);
    return o;
  }

  static std::unique_ptr<front::SdlSystem> sdl;
  std::unique_ptr<front::Fonts> fonts;
  engine::World world;
  GameObject* panel = nullptr;
  GameObject* shadow = nullptr;
  GameObject* icon = nullptr;
  GameObject* row = nullptr;
  GameObject* cover = nullptr;
  GameObject* extraRow = nullptr;
  engine::Text* label = nullptr;
};

std::unique_ptr<front::SdlSystem> Redraw::sdl;

TEST_F(Redraw, EveryFrameIsWhatAFreshRendererDrawsOfTheSameScene) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  auto scrollRow = [&](float y) { row->getComponent<engine::RectTransform>()->setCentered({560, 80}, {0, y}); };
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"a label's text", [&] { label->text = "FULL TIME"; }},
      {"an icon moved",
       [&] {
         icon->getComponent<engine::RectTransform>()->setCentered({80, 80}, {150, -250});
       }},
      {"a panel faded", [&] { panel->getComponent<engine::Image>()->color.a = 0.5f; }},
      {"a shadow's tint", [&] { shadow->getComponent<engine::Image>()->color.a = 0.2f; }},
      {"a row scrolled inside its mask",
       [&] {
         row->getComponent<engine::RectTransform>()->setCentered({560, 80}, {0, 100});
       }},
      // A list scrolling under a panel that stays: the unchanged drawing
      // before it is kept in a layer, and rows come and go in the middle.
      {"the row scrolled on", [&] { scrollRow(110); }},
      {"the row scrolled further", [&] { scrollRow(120); }},
      {"a row scrolled in", [&] { extraRow->setActive(true); }},
      {"the row scrolled still further", [&] { scrollRow(130); }},
      {"a row scrolled out", [&] { extraRow->setActive(false); }},
      {"the panel faded back while the row scrolls",
       [&] {
         panel->getComponent<engine::Image>()->color.a = 0.92f;
         scrollRow(90);
       }},
      {"the row scrolled back", [&] { scrollRow(60); }},
      {"an object hidden", [&] { icon->setActive(false); }},
      {"an opaque cover shown", [&] { cover->setActive(true); }},
      {"the cover gone again", [&] { cover->setActive(false); }},
      {"an object shown again", [&] { icon->setActive(true); }},
  };
  // Redrawn in a kept frame copied to the target, and in the target itself.
  Drawing kept(*fonts), straight(*fonts, true);
  kept.draw(world);
  straight.draw(world);
  for (const Change& change : changes) {
    change.apply();
    Drawing fresh(*fonts);
    const std::vector<Uint32> whole = fresh.draw(world);
    for (Drawing* running : {&kept, &straight}) {
      const std::vector<Uint32> redrawn = running->draw(world);
      std::size_t differing = 0;
      for (std::size_t i = 0; i < whole.size(); ++i) differing += (redrawn[i] & 0xFFFFFF) != (whole[i] & 0xFFFFFF);
      EXPECT_EQ(differing, 0u) << "after " << change.what << (running == &straight ? ", drawn in the target" : "");
    }
  }
}

std::size_t differingPixels(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
  return differing;
}

TEST_F(Redraw, AFrameAfterTheTargetsWereLostIsDrawnWhole) {
  auto scrollRow = [&](float y) { row->getComponent<engine::RectTransform>()->setCentered({560, 80}, {0, y}); };
  Drawing running(*fonts);
  // A row scrolling under what stays: a kept frame and a kept layer.
  for (float y : {60.0f, 70.0f, 80.0f, 90.0f}) {
    scrollRow(y);
    running.draw(world);
  }
  // What a driver's reset leaves in them: anything at all.
  SDL_Renderer* r = running.target.renderer();
  int spoiled = 0;
  for (SDL_Texture* kept : running.renderer.keptTargets()) {
    if (!kept || SDL_SetRenderTarget(r, kept) != 0) continue;
    SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
    SDL_RenderClear(r);
    ++spoiled;
  }
  SDL_SetRenderTarget(r, nullptr);
  ASSERT_EQ(spoiled, 2);
  running.renderer.targetsLost();
  for (const char* what : {"no change", "the row scrolled"}) {
    if (std::string(what) != "no change") scrollRow(100);
    const std::vector<Uint32> redrawn = running.draw(world);
    Drawing fresh(*fonts);
    EXPECT_EQ(differingPixels(redrawn, fresh.draw(world)), 0u) << "after the reset, " << what;
  }
}

TEST_F(Redraw, SpritesPaintedAheadShowOnceTheirPaintingIsDone) {
  Drawing running(*fonts);
  running.sprites.setPaintAhead(true);
  const engine::Sprite backdrop{"pitch", "backdrop", 720, 1280};
  // Frames go on while the backdrop and the shadow are painted elsewhere.
  std::vector<Uint32> redrawn = running.draw(world);
  for (int i = 0; i < 1000 && running.sprites.get(backdrop, 720, 1280).pending; ++i) {
    SDL_Delay(10);
    redrawn = running.draw(world);
  }
  redrawn = running.draw(world);  // the shadow's painting is done by now too, or taken here
  running.sprites.setPaintAhead(false);
  redrawn = running.draw(world);
  Drawing fresh(*fonts);
  EXPECT_EQ(differingPixels(redrawn, fresh.draw(world)), 0u);
  // The painting is the one painted on the spot.
  front::SpriteLibrary::Texture ahead = running.sprites.get(backdrop, 720, 1280);
  EXPECT_FALSE(ahead.pending);
  EXPECT_TRUE(ahead.texture);
}

// While painting ahead, what a frame may show without until it is painted: the
// scenery, a large pack picture (the opening's light, the opened pack), and a
// sprite barely shown yet whose painter draws no text; the rest is
// painted at once, so it shows in the frame that first draws it.
TEST_F(Redraw, WhatMayShowLateWhilePaintingAhead) {
  struct Case {
    engine::Sprite sprite;
    int width, height;
    bool barelyShown;
    bool late;
  };
  const Case cases[] = {
      {{"28", "shadow", 532, 432}, 532, 432, false, true},
      {{"rays-FFC83D38", "pack", 640, 640}, 640, 640, false, true},
      {{"foil", "pack-back", 420, 588}, 420, 588, false, true},
      {{"foil", "pack", 88, 120}, 88, 120, false, false},
      {{"Gold_Common", "card", 420, 588}, 420, 588, false, false},
      {{"Bronze_Common", "card", 420, 588}, 420, 588, true, true},
      {{"Jack Rowe", "photo", 230, 264}, 230, 264, true, false},  // its initials are text
  };
  Drawing d(*fonts);
  d.sprites.setPaintAhead(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite.kind + "/" + c.sprite.name + (c.barelyShown ? " barely shown" : ""));
    const front::SpriteLibrary::Texture first =
        d.sprites.get(c.sprite, c.width, c.height, {255, 255, 255, 255}, c.barelyShown);
    EXPECT_EQ(first.pending, c.late);
    EXPECT_EQ(first.texture == nullptr, c.late);
    front::SpriteLibrary::Texture later = first;
    for (int i = 0; i < 1000 && later.pending; ++i) {
      SDL_Delay(5);
      later = d.sprites.get(c.sprite, c.width, c.height, {255, 255, 255, 255}, c.barelyShown);
    }
    EXPECT_TRUE(later.texture);
  }
}

// A face is closed once nothing has asked for it a while (every line of the
// label drawn already), and opened again for a label that needs it.
TEST_F(Redraw, FacesNotAskedForAWhileAreClosedAndOpenedAgain) {
  Drawing running(*fonts, true);
  running.draw(world);
  EXPECT_GT(fonts->openCount(), 0u);
  for (int frame = 0; frame <= 300; ++frame) running.draw(world);
  EXPECT_EQ(fonts->openCount(), 0u) << "the label's lines are drawn: no face is needed";
  label->text = "EXTRA TIME";
  const std::vector<Uint32> redrawn = running.draw(world);
  EXPECT_GT(fonts->openCount(), 0u);
  Drawing fresh(*fonts);
  EXPECT_EQ(differingPixels(redrawn, fresh.draw(world)), 0u) << "the reopened face draws the same";
  // Many sizes asked for at once (a screen of labels of every size): a few faces, resized.
  for (int size = 10; size < 40; ++size) ASSERT_NE(fonts->get(engine::FontStyle::Body, size), nullptr);
  fonts->endFrame();
  EXPECT_LE(fonts->openCount(), 2 * front::Fonts::kFacesPerStyle);
}

// A painting done ahead that nothing asks for again (its object went, or is
// drawn at another size now) is freed; one still asked for is kept until taken.
TEST_F(Redraw, APaintingDoneAheadAndNoLongerWantedIsFreed) {
  Drawing d(*fonts);
  const engine::Sprite coin{"coin", "icon", 80, 80}, shadowed{"28", "shadow", 532, 432};
  d.sprites.prefetch(coin, 80, 80);
  d.sprites.prefetch(shadowed, 532, 432);
  EXPECT_EQ(d.sprites.paintingsWaiting(), 2u);
  // Only the coin is asked for again, frame after frame.
  for (int frame = 0; frame < 10000 && d.sprites.paintingsWaiting() > 1; ++frame) {
    d.sprites.prefetch(coin, 80, 80);
    d.sprites.endFrame();
    if (frame > 200) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(d.sprites.paintingsWaiting(), 1u) << "the coin, asked for every frame, is kept";
  for (int frame = 0; frame < 10000 && d.sprites.paintingsWaiting() > 0; ++frame) {
    d.sprites.endFrame();
    if (frame > 200) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(d.sprites.paintingsWaiting(), 0u);
  // Asked for after all, it is painted again.
  EXPECT_NE(d.sprites.get(coin, 80, 80).texture, nullptr);
}

}  // namespace

namespace {

// A cover lifted from a screen with many new labels (a loading panel gone as a
// new scene starts): while frames follow one another, the uncovering frame
// still shows the cover (its labels are made meanwhile) and the next one the
// screen; a screenshot's drawing, or a screen with few new labels, shows it at once.
TEST_F(Redraw, AScreenUncoveredWithMuchNewTextShowsAFrameLater) {
  struct Case {
    bool straight;
    bool paintAhead;
    int newLabels;
    bool held;
  };
  const Case cases[] = {
      {true, true, 24, true},
      {false, true, 24, true},
      {true, false, 24, false},
      {true, true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.straight ? "straight, " : "kept frame, ") +
                 (c.paintAhead ? "painting ahead, " : "screenshot, ") + std::to_string(c.newLabels) + " labels");
    std::vector<GameObject*> added;
    for (int i = 0; i < c.newLabels; ++i) {
      GameObject& o = node(*panel, ("line" + std::to_string(i)).c_str(), {400, 12}, {0, 100.0f - 12 * i});
      o.addComponent<engine::Text>().text = "ROW " + std::to_string(i);
      o.getComponent<engine::Text>()->fontSize = 10;
      o.setActive(false);
      added.push_back(&o);
    }
    Drawing d(*fonts, c.straight);
    d.draw(world);  // everything painted, at once
    cover->setActive(true);
    const std::vector<Uint32> covered = d.draw(world);
    d.sprites.setPaintAhead(c.paintAhead);
    for (GameObject* o : added) o->setActive(true);
    cover->setActive(false);
    const std::vector<Uint32> uncovering = d.draw(world);
    const std::vector<Uint32> next = d.draw(world);
    Drawing fresh(*fonts);
    const std::vector<Uint32> screen = fresh.draw(world);
    EXPECT_EQ(differingPixels(uncovering, c.held ? covered : screen), 0u);
    EXPECT_EQ(differingPixels(next, screen), 0u);
    for (GameObject* o : added) o->setActive(false);
  }
}

}  // namespace
