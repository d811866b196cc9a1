// A blended fill with the software renderer's arithmetic: each channel becomes
// d * (255 - a) / 255 + c * a / 255 (alpha: + a), every division truncating.
#include "front/sdl/render/FillBlender.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace front {

namespace {

// Two channels at a time, each in 16 bits: v * keep / 255 rounded down (exact
// for products up to 255 * 255), for the bytes of the mask's lanes.
inline Uint64 scaleLanes(Uint64 v, Uint64 keep) {
  const Uint64 x = v * keep;
  return ((x + 0x0001000100010001ull + ((x >> 8) & 0x00FF00FF00FF00FFull)) >> 8) & 0x00FF00FF00FF00FFull;
}

void blendRow(Uint32* pixels, int count, Uint32 keep, Uint32 add) {
  // Two pixels a step: their even bytes, then their odd bytes, as 16-bit lanes.
  constexpr Uint64 kLanes = 0x00FF00FF00FF00FFull;
  const Uint64 add2 = (static_cast<Uint64>(add) << 32) | add;
  int i = 0;
#ifdef __SSE2__
  // Four pixels a step, each byte in a 16-bit lane, with the same arithmetic.
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i add4 = _mm_set1_epi32(static_cast<int>(add));
  auto scale = [&](__m128i v) {
    const __m128i x = _mm_mullo_epi16(v, keep16);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    const __m128i lo = scale(_mm_unpacklo_epi8(p, zero)), hi = scale(_mm_unpackhi_epi8(p, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_add_epi8(_mm_packus_epi16(lo, hi), add4));
  }
#endif
  for (; i + 2 <= count; i += 2) {
    Uint64 p;
    std::memcpy(&p, pixels + i, 8);
    p = scaleLanes(p & kLanes, keep) | (scaleLanes((p >> 8) & kLanes, keep) << 8);
    p += add2;  // no carries: every channel's sum is at most 255
    std::memcpy(pixels + i, &p, 8);
  }
  if (i < count) {
    const Uint64 p = pixels[i];
    pixels[i] = static_cast<Uint32>(scaleLanes(p & kLanes, keep) | (scaleLanes((p >> 8) & kLanes, keep) << 8)) +
                add;
  }
}

}  // namespace

bool FillBlender::suits(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

namespace {

// ARGB8888: alpha, red, green, blue from the high byte down; the colour premultiplied.
Uint32 premultiplied(SDL_Color colour) {
  return (static_cast<Uint32>(colour.a) << 24) | (colour.r * colour.a / 255u) << 16 |
         (colour.g * colour.a / 255u) << 8 | (colour.b * colour.a / 255u);
}

}  // namespace

bool FillBlender::fill(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect& area, SDL_Color colour) {
  if (area.w <= 0 || area.h <= 0) return true;
  if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888 || area.x < 0 || area.y < 0 ||
      area.x + area.w > target->w || area.y + area.h > target->h)
    return false;
  // What the renderer has queued lies under the fill.
  if (SDL_RenderFlush(renderer) != 0 || SDL_LockSurface(target) != 0) return false;
  const Uint32 keep = 255u - colour.a, add = premultiplied(colour);
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * target->pitch);
    blendRow(row + area.x, area.w, keep, add);
  }
  SDL_UnlockSurface(target);
  return true;
}

bool FillBlender::fill(SDL_Renderer* renderer, SDL_Texture* target, const SDL_Rect& area, SDL_Color colour) {
  if (area.w <= 0 || area.h <= 0) return true;
  const Uint32 keep = 255u - colour.a, add = premultiplied(colour);
  // A band of rows at a time, so the scratch stays small.
  const int rows = std::max(1, kBandPixels / area.w);
  const int pitch = area.w * 4;
  scratch_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(area.w));
  for (int y = 0; y < area.h; y += rows) {
    const SDL_Rect band{area.x, area.y + y, area.w, std::min(rows, area.h - y)};
    if (SDL_RenderReadPixels(renderer, &band, SDL_PIXELFORMAT_ARGB8888, scratch_.data(), pitch) != 0 || [&] {
          for (int r = 0; r < band.h; ++r)
            blendRow(scratch_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(area.w), area.w,
                     keep, add);
          return SDL_UpdateTexture(target, &band, scratch_.data(), pitch) != 0;
        }()) {
      if (y == 0) return false;
      // The rest by the renderer, so no row is blended twice or left out.
      const SDL_Rect rest{area.x, band.y, area.w, area.y + area.h - band.y};
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
      SDL_RenderFillRect(renderer, &rest);
      return true;
    }
  }
  return true;
}

}  // namespace front
