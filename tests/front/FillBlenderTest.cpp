// Our blended fill must leave exactly the pixels the software renderer's own
// blended fill leaves, whatever lies under it and whatever the colour.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "front/sdl/platform/Offscreen.h"
#include "front/sdl/platform/SdlSystem.h"
#include "front/sdl/render/DrawList.h"
#include "front/sdl/render/FillBlender.h"

namespace {

constexpr int kSize = 320;  // more pixels than one band of the blender

// A target texture holding every byte value in every channel (and alpha).
SDL_Texture* patterned(SDL_Renderer* renderer) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSize, kSize);
  std::vector<Uint32> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Uint32 a = static_cast<Uint32>((x * 7 + y) & 0xFF), r = static_cast<Uint32>(x & 0xFF),
                   g = static_cast<Uint32>(y & 0xFF), b = static_cast<Uint32>((x ^ y) & 0xFF);
      pixels[static_cast<std::size_t>(y * kSize + x)] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  SDL_UpdateTexture(t, nullptr, pixels.data(), kSize * 4);
  return t;
}

// Drawn in a target texture, or (`surface`) straight on the renderer's own surface.
std::vector<Uint32> drawn(SDL_Renderer* renderer, const front::DrawList& list, front::FillBlender* blender,
                          SDL_Surface* surface = nullptr) {
  SDL_Texture* target = patterned(renderer);
  if (surface) {
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, target, nullptr, nullptr);
  } else {
    SDL_SetRenderTarget(renderer, target);
  }
  const front::DrawList::OwnFills own{blender, surface ? nullptr : target, surface};
  list.play(renderer, 0, list.size(), nullptr, blender ? &own : nullptr);
  std::vector<Uint32> pixels(kSize * kSize);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kSize * 4);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  return pixels;
}

TEST(FillBlender, LeavesTheRenderersOwnPixels) {
  front::SdlSystem sdl;
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  front::Offscreen offscreen(kSize, kSize);
  ASSERT_TRUE(offscreen.ok());
  ASSERT_TRUE(front::FillBlender::suits(offscreen.renderer()));
  struct Case {
    SDL_Color colour;
    SDL_FRect rect;
    const SDL_Rect* clip;
  };
  const SDL_Rect clip{30, 40, 150, 170};
  const Case cases[] = {
      {{18, 38, 59, 235}, {0, 0, kSize, kSize}, nullptr},      // a panel over everything
      {{0, 0, 0, 89}, {10.7f, 3.2f, 200.9f, 99.5f}, nullptr},  // a shadow, fractional edges
      {{255, 255, 255, 1}, {-20, -20, 300, 300}, nullptr},     // past the edges, barely visible
      {{255, 128, 7, 254}, {5, 5, 250, 250}, &clip},           // inside a clip rectangle
      {{97, 201, 33, 128}, {0, 0, 255, 255}, nullptr},         // odd widths: the row's last pixels
  };
  front::FillBlender blender;
  for (const Case& c : cases) {
    front::DrawList list;
    list.clip(c.clip);
    list.fill(c.rect, c.colour);
    list.fill({c.rect.x + 9, c.rect.y + 9, c.rect.w / 2 + 3, c.rect.h / 2 + 3},
              {c.colour.g, c.colour.b, c.colour.r, static_cast<Uint8>(c.colour.a / 2 + 40)});
    const std::vector<Uint32> theirs = drawn(offscreen.renderer(), list, nullptr);
    for (SDL_Surface* surface : {static_cast<SDL_Surface*>(nullptr), offscreen.surface()}) {
      const std::vector<Uint32> ours = drawn(offscreen.renderer(), list, &blender, surface);
      std::size_t differing = 0;
      for (std::size_t i = 0; i < theirs.size(); ++i) differing += theirs[i] != ours[i];
      EXPECT_EQ(differing, 0u) << "colour alpha " << int{c.colour.a} << ", rect at " << c.rect.x << "," << c.rect.y
                               << (surface ? ", on the surface" : "");
    }
  }
}

}  // namespace
