// The game's two faces, found once at start: a condensed bold face for titles,
// numbers and buttons (Roboto Condensed Bold, else DejaVu Sans Condensed Bold) and
// a regular face for body text (Roboto Condensed, else DejaVu Sans Condensed).
// Files come from the command line when given, else from fontconfig, else from
// Debian's known install paths. A few faces of each are kept open, each at one
// pixel size at a time (see get()).
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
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
  // The style's face at this size; null when none could be opened. It stays at
  // this size until the next get() of the same style (which may resize it), so
  // use it before asking for another size, and until endFrame() may close it.
  TTF_Font* get(engine::FontStyle style, int pixelSize);
  // Faces opened so far (a size not held by a kept face resizes one instead, once all are open).
  int facesOpened() const { return opened_; }

  static constexpr std::size_t kFacesPerStyle = 4;

  // Closes the faces not asked for in the last `maxAge` frames (labels whose
  // lines are all drawn already need none): each holds its own tables and glyph
  // cache. One asked for again is opened again.
  void endFrame(long maxAge = 300);
  std::size_t openCount() const;

 private:
  // A face at one size. A new size takes the face used longest ago and resizes
  // it (TTF_SetFontSize): the face keeps what its hinting worked out for the
  // font's outlines, where opening one more face costs about 30 times as much
  // and the same pixels.
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
    std::uint64_t used = 0;
    long frame = 0;  // the frame it was last asked for
  };
  TTF_Font* open(const std::string& file, int pixelSize);

  FontFiles files_;
  std::map<std::string, std::vector<char>> bytes_;  // font files as read, by file (outlive the fonts)
  std::vector<Face> faces_[2];                      // body, bold
  std::uint64_t uses_ = 0;
  long frame_ = 0;
  int opened_ = 0;
  bool failed_[2] = {false, false};  // a face could not be opened: said once, not tried again
};

}  // namespace front
