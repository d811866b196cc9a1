// The line splitter: line feed and commas found together, 64 bytes at a time.
#include "services/csv/LineSplitter.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace csv {

namespace {

// Where the 64 bytes at `p` hold line feeds and commas: bit i for byte i.
struct BlockMasks {
  std::uint64_t feeds = 0;
  std::uint64_t commas = 0;
};

BlockMasks masksOf64(const char* p) {
  BlockMasks masks;
#if defined(__SSE2__)
  const __m128i feed = _mm_set1_epi8('\n');
  const __m128i comma = _mm_set1_epi8(',');
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
    const auto feeds = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feed)));
    const auto commas = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma)));
    masks.feeds |= std::uint64_t{feeds} << (16 * part);
    masks.commas |= std::uint64_t{commas} << (16 * part);
  }
#else
  // Compilers turn this into vector compares where the target has them.
  for (int i = 0; i < 64; ++i) {
    masks.feeds |= std::uint64_t{p[i] == '\n'} << i;
    masks.commas |= std::uint64_t{p[i] == ','} << i;
  }
#endif
  return masks;
}

}  // namespace

const char* splitLine(const char* begin, const char* end, std::size_t wanted, SplitFields& out) {
  assert(wanted >= 1 && wanted <= kMaxLeadingFields && "between one and kMaxLeadingFields fields");
  // Positions of the first `wanted` commas. A block's commas are stored eight at
  // a time without a branch per comma (the positions cannot be predicted); the
  // slack takes the surplus stores.
  constexpr std::size_t kSlack = 64;
  const char* commas[kMaxLeadingFields + kSlack];
  std::size_t count = 0;
  const char* lastComma = nullptr;
  const char* lineEnd = nullptr;
  const char* p = begin;
  while (end - p >= 64) {
    const BlockMasks masks = masksOf64(p);
    const std::uint64_t feeds = masks.feeds;
    // Only commas before the line feed count (no line feed: all of them).
    const std::uint64_t hits = masks.commas & ((feeds & (~feeds + 1)) - 1);
    if (hits != 0) lastComma = p + (63 - std::countl_zero(hits));
    if (count < wanted) {
      const std::size_t found = static_cast<std::size_t>(std::popcount(hits));
      std::uint64_t rest = hits;
      for (std::size_t stored = 0; stored < found; stored += 8) {
        for (std::size_t k = 0; k < 8; ++k) {
          commas[count + stored + k] = p + std::countr_zero(rest | (std::uint64_t{1} << 63));
          rest &= rest - 1;
        }
      }
      count = std::min(count + found, wanted);
    }
    if (feeds != 0) {
      lineEnd = p + std::countr_zero(feeds);
      break;
    }
    p += 64;
  }
  if (lineEnd == nullptr) {
    for (; p < end && *p != '\n'; ++p) {
      if (*p != ',') continue;
      lastComma = p;
      if (count < wanted) commas[count++] = p;
    }
    lineEnd = p;
  }
  count = std::min(count, wanted);

  const char* fieldStart = begin;
  const std::size_t complete = std::min(count, wanted - 1);
  for (std::size_t i = 0; i < complete; ++i) {
    out.leading[i] = std::string_view(fieldStart, static_cast<std::size_t>(commas[i] - fieldStart));
    fieldStart = commas[i] + 1;
  }
  // The next field runs to the next comma (when the line has more fields) or to the end.
  const char* stop = count == wanted ? commas[wanted - 1] : lineEnd;
  out.leading[complete] = std::string_view(fieldStart, static_cast<std::size_t>(stop - fieldStart));
  out.count = complete + 1;
  out.last = lastComma ? std::string_view(lastComma + 1, static_cast<std::size_t>(lineEnd - lastComma - 1))
                       : std::string_view(begin, static_cast<std::size_t>(lineEnd - begin));
  return lineEnd;
}

}  // namespace csv
