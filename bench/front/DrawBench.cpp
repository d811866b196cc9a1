// Drawing a frame of 60 small cards (a rounded background, a photo, a flag, a
// rating and a name each) on the 720 x 1280 reference canvas with SDL's software
// renderer, median per frame. Baselines measured in the same run:
//   EmptyFrame   the clear and bars alone, the floor of any frame;
//   RawSdlCards  the same pixels drawn by hand-written SDL calls from prepared
//                textures (no scene graph, no layout, no caches): the cost of the
//                pixels themselves.
// Target: SceneRendererSixtyCards under 4 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

// 60 cards. RawSdlCards loops over the same two counts, but its card size and offsets are
// literals, so a change to the card size or to buildCards' layout must be repeated there by hand.
constexpr int kColumns = 6, kRows = 10;
constexpr float kCardWidth = 104, kCardHeight = 118;

// Members are built in declaration order, whatever the constructor's list says: sdl first, then
// the target, whose renderer the sprites and the scene renderer take, and the fonts before both.
// Moving one up would pass on an object that isn't built yet.
struct Bench {
  Bench()
      : target(720, 1280),
        fonts(front::locateFonts()),
        sprites(target.renderer(), fonts, "/nonexistent-assets"),
        renderer(target.renderer(), fonts, sprites) {}
  front::SdlSystem sdl;
  front::Offscreen target;
  front::Fonts fonts;
  front::SpriteLibrary sprites;
  front::SceneRenderer renderer;
};

// Built on the first call and shared by the three benchmarks, so anything the sprite library and
// renderer keep carries over between repetitions. It is never deleted, so no SDL teardown runs
// during static destruction.
Bench& bench() {
  static auto* b = [] {
    engine::log::setEchoToStderr(false);
    return new Bench();
  }();
  return *b;
}

// `at` is the offset of the node's centre from its parent's centre, with y upwards. Returning the
// node lets callers chain addComponent.
GameObject& node(GameObject& parent, const std::string& name, Vec2 size, Vec2 at) {
  GameObject& o = parent.addChild(name);
  o.addComponent<engine::RectTransform>().setCentered(size, at);
  return o;
}

void buildCards(engine::World& world) {
  GameObject& root = world.createObject("root");
  root.addComponent<engine::RectTransform>().setStretch();
  for (int i = 0; i < kColumns * kRows; ++i) {
    // Column centres run from -300 to 300, leaving 16 units between cards. Rows step down by 124,
    // leaving 6; the integer division picks the row before the cast. Card 13 is column 1, row 2: x
    // = -180, y = 312.
    const float x = -300 + 120 * static_cast<float>(i % kColumns);
    const float y = 560 - 124 * static_cast<float>(i / kColumns);
    GameObject& card = node(root, "card" + std::to_string(i), {kCardWidth, kCardHeight}, {x, y});
    auto& back = card.addComponent<engine::Image>();
    back.color = engine::htmlColor("#E3C770");
    back.cornerRadius = 12;
    // Each card gets its own photo name, while the flags below share just two.
    const std::string player = "Player " + std::to_string(i);
    node(card, "photo", {56, 56}, {14, 20}).addComponent<engine::Image>().sprite =
        engine::Sprite{player, "photo", 56, 56};
    node(card, "flag", {30, 20}, {-30, -4}).addComponent<engine::Image>().sprite =
        engine::Sprite{i % 2 ? "Brazil" : "France", "flag", 30, 20};
    auto& rating = node(card, "rating", {40, 30}, {-30, 34}).addComponent<engine::Text>();
    // Ratings cycle through 70 to 94; card 59 shows 79.
    rating.text = std::to_string(70 + i % 25);
    rating.fontSize = 22;
    rating.color = engine::htmlColor("#3B2F0B");
    auto& name = node(card, "name", {96, 22}, {0, -40}).addComponent<engine::Text>();
    name.text = "PLAYER " + std::to_string(i);
    name.fontSize = 14;
    name.color = engine::htmlColor("#3B2F0B");
  }
}

void EmptyFrame(benchmark::State& state) {
  Bench& b = bench();
  engine::World world;
  const front::CanvasMapping mapping = b.target.mapping();
  for (auto _ : state) {
    b.renderer.draw(world, mapping);
    // The present is timed too, because SDL may queue draw commands until then.
    SDL_RenderPresent(b.target.renderer());
  }
}

void SceneRendererSixtyCards(benchmark::State& state) {
  Bench& b = bench();
  engine::World world;
  buildCards(world);
  const front::CanvasMapping mapping = b.target.mapping();
  b.renderer.draw(world, mapping);  // paints the sprites and text once
  for (auto _ : state) {
    b.renderer.draw(world, mapping);
    SDL_RenderPresent(b.target.renderer());
  }
  state.counters["draw_calls"] = b.renderer.lastFrame().drawCalls;
}

// The texture holds its own copy of the pixels, so the surface can be freed here. The caller
// destroys the texture.
SDL_Texture* solidTexture(SDL_Renderer* r, int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(s);
  return t;
}

void RawSdlCards(benchmark::State& state) {
  Bench& b = bench();
  SDL_Renderer* r = b.target.renderer();
  SDL_Texture* photo = solidTexture(r, 56, 56, 0xFF5A6E7F);
  SDL_Texture* flag = solidTexture(r, 30, 20, 0xFF009C3B);
  // Alpha 0x80 makes the rating and name blocks about half transparent, so they are really
  // blended, unlike the opaque photo and flag.
  SDL_Texture* rating = solidTexture(r, 24, 26, 0x803B2F0B);
  SDL_Texture* name = solidTexture(r, 70, 17, 0x803B2F0B);
  for (auto _ : state) {
    // Set again every frame, since the card fill below leaves its own colour as the draw colour.
    SDL_SetRenderDrawColor(r, 0x06, 0x21, 0x1A, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < kColumns * kRows; ++i) {
      // buildCards' centres turned into SDL's top-left corners, y downwards: canvas centre (360,
      // 640), less half a card (52, 59). Card 0 lands at (8, 21), card 13 at (128, 269).
      const int x = 360 - 300 + 120 * (i % kColumns) - 52, y = 640 - (560 - 124 * (i / kColumns)) - 59;
      SDL_SetRenderDrawColor(r, 0xE3, 0xC7, 0x70, 255);
      const SDL_Rect card{x, y, 104, 118};
      SDL_RenderFillRect(r, &card);
      // Offsets inside the card follow the same conversion: the photo's x is 52 + 14 - 28 = 38,
      // its y 59 - 20 - 28 = 11.
      const SDL_Rect p{x + 38, y + 11, 56, 56}, f{x + 7, y + 53, 30, 20}, ra{x + 10, y + 12, 24, 26},
          n{x + 17, y + 92, 70, 17};
      SDL_RenderCopy(r, photo, nullptr, &p);
      SDL_RenderCopy(r, flag, nullptr, &f);
      SDL_RenderCopy(r, rating, nullptr, &ra);
      SDL_RenderCopy(r, name, nullptr, &n);
    }
    SDL_RenderPresent(r);
  }
  // The shared renderer outlives this call, so the textures would otherwise pile up with each
  // repetition.
  for (SDL_Texture* t : {photo, flag, rating, name}) SDL_DestroyTexture(t);
}

}  // namespace

BENCHMARK(EmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(RawSdlCards)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(SceneRendererSixtyCards)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
