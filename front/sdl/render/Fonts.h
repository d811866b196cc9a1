// The game's two faces, found once at start: a condensed bold face for titles,
// numbers and buttons (Roboto Condensed Bold, else DejaVu Sans Condensed Bold) and
// a regular face for body text (Roboto Condensed, else DejaVu Sans Condensed).
// Files come from the command line when given, else from fontconfig, else from
// Debian's known install paths. Opened SDL_ttf fonts are cached per pixel size.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"

namespace front {

struct FontFiles {
  std::string bold;  // empty: none found
  std::string body;
};

// `boldOverride`/`bodyOverride`: files named on the command line (used as given;
// a missing file is reported and the search goes on). The body face falls back
// to the bold one and the other way round.
FontFiles locateFonts(const std::string& boldOverride = {}, const std::string& bodyOverride = {});

class Fonts {
 public:
  explicit Fonts(FontFiles files);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool available() const { return !files_.bold.empty() || !files_.body.empty(); }
  const FontFiles& files() const { return files_; }
  // Null when no face could be opened at this size. Valid until the next endFrame().
  TTF_Font* get(engine::FontStyle style, int pixelSize);

  // Closes the faces not asked for in the last `maxAge` frames (sizes tried by
  // a shrinking label, labels whose lines are all drawn already), and the
  // longest unused beyond kMostKept: each holds its own tables and glyph
  // cache. One asked for again is opened again.
  void endFrame(long maxAge = 300);
  static constexpr std::size_t kMostKept = 16;
  std::size_t openCount() const;

 private:
  FontFiles files_;
  std::map<std::string, std::vector<char>> bytes_;  // font files as read, by file (outlive the fonts)
  struct Open {
    TTF_Font* font = nullptr;
    long used = 0;  // the frame it was last asked for
  };
  std::map<std::pair<int, int>, Open> open_;
  long frame_ = 0;
};

}  // namespace front
