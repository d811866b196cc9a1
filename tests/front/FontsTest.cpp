// The kept faces: more sizes than faces are asked for, in an order that makes
// every face change size, and each size draws the same pixels as a face opened
// for it alone.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "front/sdl/platform/SdlSystem.h"
#include "front/sdl/render/Fonts.h"

namespace {

const char* const kText = "PRIVACY POLICY 0123 Your progress stays";

// The line drawn in white, its pixels row by row.
std::vector<std::uint8_t> drawn(TTF_Font* font) {
  std::vector<std::uint8_t> out;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, kText, SDL_Color{255, 255, 255, 255});
  if (!s) return out;
  out.push_back(static_cast<std::uint8_t>(s->w & 0xFF));
  out.push_back(static_cast<std::uint8_t>(s->h & 0xFF));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    out.insert(out.end(), row, row + static_cast<std::ptrdiff_t>(s->w) * 4);
  }
  SDL_FreeSurface(s);
  return out;
}

TEST(Fonts, ResizedFacesDrawAsFreshOnes) {
  front::SdlSystem sdl;
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  const front::FontFiles files = front::locateFonts();
  if (files.bold.empty()) GTEST_SKIP() << "the game's fonts are not installed";
  front::Fonts kept(files);
  // Twice round more sizes than there are faces, in both styles, interleaved.
  const std::vector<int> sizes = {72, 18, 44, 40, 22, 34, 28, 60, 18, 72, 44};
  for (int round = 0; round < 2; ++round) {
    for (int size : sizes) {
      for (engine::FontStyle style : {engine::FontStyle::Bold, engine::FontStyle::Body}) {
        SCOPED_TRACE("size " + std::to_string(size) + (style == engine::FontStyle::Bold ? " bold" : " body"));
        TTF_Font* font = kept.get(style, size);
        ASSERT_NE(font, nullptr);
        front::Fonts fresh(files);
        TTF_Font* alone = fresh.get(style, size);
        ASSERT_NE(alone, nullptr);
        EXPECT_EQ(TTF_FontLineSkip(font), TTF_FontLineSkip(alone));
        EXPECT_EQ(TTF_FontAscent(font), TTF_FontAscent(alone));
        EXPECT_TRUE(drawn(font) == drawn(alone));
      }
    }
  }
  EXPECT_EQ(kept.facesOpened(), static_cast<int>(2 * front::Fonts::kFacesPerStyle));
}

TEST(Fonts, NoFileGivesNoFace) {
  front::SdlSystem sdl;
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  front::Fonts none(front::FontFiles{});
  EXPECT_FALSE(none.available());
  EXPECT_EQ(none.get(engine::FontStyle::Bold, 30), nullptr);
  EXPECT_EQ(none.get(engine::FontStyle::Body, 12), nullptr);
  EXPECT_EQ(none.facesOpened(), 0);
}

}  // namespace
