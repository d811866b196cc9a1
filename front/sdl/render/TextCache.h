// Text labels laid out and rasterised: line breaking at word boundaries within
// the label's width, shrink-to-fit, and one cached texture per line and colour
// (drawn without colour modulation, the software renderer's fast path). Entries not used for a few seconds of frames are freed.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Text.h"
#include "front/sdl/render/Fonts.h"

namespace front {

struct TextBlock {
  int pixelSize = 0;
  int lineSkip = 0;                // pixels from one line's top to the next
  std::vector<std::string> lines;  // empty when there is nothing to draw
  std::vector<int> widths;         // of each line, pixels
  bool fits = true;                // the lines fit the rectangle (else they run out of it)
};

// Breaks `text` into lines no wider than `maxWidth` pixels (when `wrap`); a word
// longer than the width gets a line of its own. "\n" always breaks.
std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, float maxWidth, bool wrap);

// The first line of `text` as drawn by a label with `ellipsis`: whole when it
// fits `maxWidth` pixels, else its longest prefix of whole characters that fits
// with "…" after it.
std::string fitWithEllipsis(TTF_Font* font, const std::string& text, float maxWidth);

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The layout of `label` in a rectangle of `width` x `height` pixels at
  // `pixelsPerUnit` (font sizes are canvas units). With a `textScale` above 1
  // the label is laid out that much larger, and shrinks back towards its own
  // size (a shrinking label: towards its least size) where it would not fit.
  const TextBlock& layout(const engine::Text& label, float width, float height, float pixelsPerUnit,
                          float textScale = 1);

  struct LineTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // One line in this colour (its alpha is left to the drawing).
  LineTexture line(engine::FontStyle style, int pixelSize, const std::string& text, SDL_Color colour);

  // Frees what has not been used for `maxAge` frames, and closes the faces not asked for as long.
  void endFrame(long maxAge = 300);
  std::size_t textureCount() const { return lines_.size(); }
  // How many textures it has freed so far (an address freed may come back for another).
  std::uint64_t texturesFreed() const { return freed_; }
  // How many line textures it has made so far (a frame's new text is the difference).
  std::uint64_t linesMade() const { return made_; }

 private:
  SDL_Renderer* renderer_;
  Fonts& fonts_;
  long frame_ = 0;
  std::uint64_t freed_ = 0;
  std::uint64_t made_ = 0;
  struct LayoutEntry {
    TextBlock block;
    long used;
  };
  struct LineEntry {
    LineTexture texture;
    long used;
  };
  std::unordered_map<std::string, LayoutEntry> layouts_;
  std::unordered_map<std::string, LineEntry> lines_;
  TextBlock empty_;
};

}  // namespace front
