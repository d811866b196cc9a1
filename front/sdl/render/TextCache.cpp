// Line breaking, shrink-to-fit and line textures.
#include "front/sdl/render/TextCache.h"

#include <cmath>

namespace front {

namespace {

// Turns label text into lines that fit a rectangle, and lines into textures, caching both.
// layout() picks a font size and breaks or trims the text with breakLines() or fitWithEllipsis(),
// both measuring through widthOf(); line() then rasterises one string at that size. Each cached
// entry is stamped with frame_ whenever it is asked for, and endFrame() advances that counter and
// drops entries left unused too long. A block reference or texture handed out belongs to the cache
// and is good only until its entry is dropped.
int widthOf(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  // Text the font cannot measure counts as zero wide, so callers treat it as fitting.
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

std::string fitWithEllipsis(TTF_Font* font, const std::string& text, float maxWidth) {
  // Only the first line, and only up to a NUL (the font reads C strings).
  std::string line = text.substr(0, std::min(text.find('\n'), text.find('\0')));
  if (static_cast<float>(widthOf(font, line)) <= maxWidth + 0.5f) return line;
  // The longest prefix, cut at a character boundary, that fits with the mark.
  static const std::string kMark = "\xE2\x80\xA6";  // U+2026
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so a cut is recorded only where a character
    // starts. cuts[0] is 0, the empty prefix.
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) cuts.push_back(i);
  }
  std::size_t lo = 0, hi = cuts.size();  // cuts[lo - 1] fits; cuts[hi] does not
  while (lo < hi) {
    // Rounding up keeps mid at 1 or more, so cuts[mid - 1] is valid, and makes lo = mid always
    // advance. With lo 0 and hi 1, rounding down would give mid 0 and index before the array.
    const std::size_t mid = (lo + hi + 1) / 2;
    if (static_cast<float>(widthOf(font, line.substr(0, cuts[mid - 1]) + kMark)) <= maxWidth + 0.5f) lo = mid;
    else hi = mid - 1;
  }
  // When not even the mark alone fits, lo stays 0 and the mark is returned anyway.
  return (lo == 0 ? std::string() : line.substr(0, cuts[lo - 1])) + kMark;
}

std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, float maxWidth, bool wrap) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The test is <= so that text ending in a newline yields a last empty line: "a\n" gives "a" and
  // "". Empty text gives one empty line.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string paragraph = text.substr(start, end - start);
    if (!wrap) {
      lines.push_back(paragraph);
    } else {
      std::string current;
      std::size_t i = 0;
      bool any = false;
      while (i < paragraph.size()) {
        const std::size_t space = std::min(paragraph.find(' ', i), paragraph.size());
        const std::string word = paragraph.substr(i, space - i);
        i = space + 1;
        // Runs of spaces produce empty words; skipping them collapses the run to one space.
        // Without wrap the paragraph is kept as written.
        if (word.empty()) continue;
        const std::string candidate = current.empty() ? word : current + " " + word;
        // The first word on a line is taken without measuring, otherwise a word wider than
        // maxWidth could never be placed.
        if (current.empty() || static_cast<float>(widthOf(font, candidate)) <= maxWidth + 0.5f) {
          current = candidate;
        } else {
          lines.push_back(current);
          current = word;
        }
        any = true;
      }
      // Pushes the line still being built. An empty paragraph keeps its blank line, but one
      // holding only spaces adds none.
      if (any || paragraph.empty()) lines.push_back(current);
    }
    start = end + 1;
  }
  return lines;
}

TextCache::~TextCache() {
  for (auto& [key, entry] : lines_) {
    if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
  }
}

const TextBlock& TextCache::layout(const engine::Text& label, float width, float height, float pixelsPerUnit,
                                   float textScale) {
  if (label.text.empty()) return empty_;
  const bool scaled = textScale > 1;
  const bool shrinks = label.shrinkToFit || scaled;
  // A label that keeps its size at 1 shrinks back no further than that size.
  const float least = label.shrinkToFit ? label.minFontSize : label.fontSize;
  // The key holds rounded inputs, so labels that differ by less than the rounding share one
  // layout: font size in tenths of a pixel, width and height in whole pixels. An input that comes
  // to affect the layout must be added here, or stale blocks would be returned.
  std::string key = label.text;
  key += '\x1f';
  key += (scaled ? "x" + std::to_string(std::lround(textScale * 100)) + ":" : std::string()) +
         std::to_string(std::lround(label.fontSize * pixelsPerUnit * 10)) + ":" +
         std::to_string(std::lround(width)) + ":" + std::to_string(std::lround(height)) + ":" +
         std::to_string(static_cast<int>(label.fontStyle)) + (label.wrap ? "w" : "") +
         (label.ellipsis ? "e" : "") + (shrinks ? "s" + std::to_string(std::lround(least * pixelsPerUnit)) : "");
  if (auto it = layouts_.find(key); it != layouts_.end()) {
    it->second.used = frame_;
    return it->second.block;
  }
  TextBlock block;
  int size =
      std::max(1, static_cast<int>(std::lround(label.fontSize * std::max(1.0f, textScale) * pixelsPerUnit)));
  // For a label of size 20 that does not shrink on its own, at 2 pixels per unit and textScale
  // 1.5, size starts at 60 and minSize is 40.
  const int minSize = std::min(size, std::max(1, static_cast<int>(std::lround(least * pixelsPerUnit))));
  for (;;) {
    TTF_Font* font = fonts_.get(label.fontStyle, size);
    // This result is not cached, so the font is asked for again on the next call.
    if (!font) return empty_;
    block.pixelSize = size;
    block.lineSkip = TTF_FontLineSkip(font);
    block.lines = label.ellipsis ? std::vector<std::string>{fitWithEllipsis(font, label.text, width)}
                                 : breakLines(font, label.text, width, label.wrap);
    block.widths.clear();
    int widest = 0;
    for (const auto& line : block.lines) {
      block.widths.push_back(widthOf(font, line));
      widest = std::max(widest, block.widths.back());
    }
    const float total = static_cast<float>(block.lineSkip) * static_cast<float>(block.lines.size());
    const bool fits = static_cast<float>(widest) <= width + 0.5f && total <= height + 0.5f;
    block.fits = fits;
    // At minSize the block is kept even if it overflows, with fits left false.
    if (!shrinks || fits || size <= minSize) break;
    // Steps down by a sixteenth, at least one pixel, and never below minSize: 60, 57, 54 and so
    // on.
    auto smaller = [minSize](int s) { return std::max(minSize, s - std::max(1, s / 16)); };
    // A single line shrinks about in proportion to its size: the sizes well
    // above that estimate cannot fit and are passed over unmeasured (each size
    // measured is a face opened).
    float limit = static_cast<float>(size);
    if (!label.wrap && !label.ellipsis && block.lines.size() == 1) {
      if (static_cast<float>(widest) > width + 0.5f && widest > 0)
        limit = std::min(limit, static_cast<float>(size) * width / static_cast<float>(widest));
      if (total > height + 0.5f && total > 0) limit = std::min(limit, static_cast<float>(size) * height / total);
      limit = limit * 1.1f + 2;
    }
    size = smaller(size);
    while (static_cast<float>(size) > limit && size > minSize) size = smaller(size);
  }
  auto& entry = layouts_[key];
  entry = {std::move(block), frame_};
  return entry.block;
}

TextCache::LineTexture TextCache::line(engine::FontStyle style, int pixelSize, const std::string& text,
                                       SDL_Color colour) {
  // Alpha is left out, so one texture serves every opacity. The text comes last, so colons inside
  // it cannot be confused with the separators.
  std::string key = std::to_string(static_cast<int>(style)) + ":" + std::to_string(pixelSize) + ":" +
                    std::to_string((colour.r << 16) | (colour.g << 8) | colour.b) + ":" + text;
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  LineTexture out;
  TTF_Font* font = fonts_.get(style, pixelSize);
  if (font && !text.empty()) {
    if (SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255})) {
      out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      out.width = surface->w;
      out.height = surface->h;
      SDL_FreeSurface(surface);
      if (out.texture) {
        SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
      }
    }
  }
  // A failed or empty line is stored too, with a null texture, so it is not rasterised again until
  // the entry ages out.
  lines_[key] = {out, frame_};
  ++made_;
  return out;
}

void TextCache::endFrame(long maxAge) {
  ++frame_;
  for (auto it = lines_.begin(); it != lines_.end();) {
    // With maxAge 300, an entry last used in frame 0 goes when frame_ reaches 301.
    if (frame_ - it->second.used > maxAge) {
      if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
      ++freed_;
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(layouts_, [&](const auto& item) { return frame_ - item.second.used > maxAge; });
  fonts_.endFrame(maxAge);
}

}  // namespace front
