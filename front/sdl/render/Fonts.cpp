// Finding and opening the game's fonts.
#include "front/sdl/render/Fonts.h"

// A page in a browser has no fontconfig: its fonts are packed at Debian's paths.
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/platform/Log.h"

namespace front {

namespace {

// The cast through unsigned char matters: std::tolower is undefined for a negative char, which a
// byte outside ASCII in a family name can be.
[[maybe_unused]] std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The file fontconfig matches for `pattern`, only if its family is `family`
// (fontconfig always answers with something; a stand-in face is not wanted here).
std::string fontconfigMatch(const char* pattern, const char* family, bool bold) {
  std::string result;
#ifdef __EMSCRIPTEN__
  (void)pattern, (void)family, (void)bold;
  return result;
#else
  if (!FcInit()) return result;
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!query) return result;
  // Both substitutions have to run before FcFontMatch: they apply the configuration's rules and
  // fill in what the pattern leaves open, and the match relies on them.
  FcConfigSubstitute(nullptr, query, FcMatchPattern);
  FcDefaultSubstitute(query);
  FcResult status = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, query, &status)) {
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    // Stays 0 when the match states no weight, so such a face can only answer a regular request.
    int weight = 0;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // The weight test works both ways: a regular file is refused for a bold request and a bold
    // file for a regular one. Both strings belong to the match, so the path is copied into
    // `result` before the pattern is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        lower(reinterpret_cast<const char*>(matchedFamily)) == lower(family) &&
        (weight >= FC_WEIGHT_BOLD) == bold) {
      result = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(query);
  return result;
#endif
}

// With the error_code overload, a path that cannot be examined counts as absent instead of
// throwing.
bool exists(const std::string& file) {
  std::error_code ec;
  return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::string findFace(bool bold) {
  struct Candidate {
    const char* pattern;
    const char* family;
    const char* knownPath;
  };
  const std::vector<Candidate> candidates =
      bold ? std::vector<Candidate>{{"Roboto Condensed:bold", "Roboto Condensed",
                                     "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"},
                                    {"DejaVu Sans Condensed:bold", "DejaVu Sans",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"}}
           : std::vector<Candidate>{{"Roboto Condensed:regular", "Roboto Condensed",
                                     "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf"},
                                    {"DejaVu Sans Condensed:regular", "DejaVu Sans",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"}};
  // Each family is tried both ways before the next one, so Roboto at its known path wins over a
  // DejaVu that fontconfig could name.
  for (const Candidate& c : candidates) {
    if (std::string file = fontconfigMatch(c.pattern, c.family, bold); exists(file)) return file;
    if (exists(c.knownPath)) return c.knownPath;
  }
  return {};
}

}  // namespace

FontFiles locateFonts(const std::string& boldOverride, const std::string& bodyOverride) {
  FontFiles files;
  for (auto [override, target, bold] :
       {std::tuple{&boldOverride, &files.bold, true}, std::tuple{&bodyOverride, &files.body, false}}) {
    if (!override->empty()) {
      if (exists(*override)) {
        *target = *override;
        continue;
      }
      engine::log::warning("font file " + *override + " not found; looking for the usual face instead");
    }
    *target = findFace(bold);
  }
#ifndef __EMSCRIPTEN__
  // Only after both styles are searched, since each fontconfigMatch call relies on FcInit; the
  // paths kept are copies of their own.
  FcFini();  // nothing else uses fontconfig: give its caches back
#endif
  // After these two lines either both names are set or both are empty, so testing one is enough
  // below.
  if (files.bold.empty()) files.bold = files.body;
  if (files.body.empty()) files.body = files.bold;
  if (files.bold.empty()) {
    engine::log::error(
        "no font found: install fonts-roboto or fonts-dejavu-core, or pass --font FILE; text is not drawn");
  }
  return files;
}

Fonts::Fonts(FontFiles files) : files_(std::move(files)) {}

Fonts::~Fonts() {
  // The faces read from `bytes_`, which is destroyed only after this body. They must also be
  // closed before SDL_ttf shuts down, so this object has to go first.
  for (auto& faces : faces_) {
    for (Face& face : faces) TTF_CloseFont(face.font);
  }
}

std::size_t Fonts::openCount() const { return faces_[0].size() + faces_[1].size(); }

// The count goes up before ages are compared: with maxAge 300, a face last asked for in frame 10
// survives while the count is at most 310 and is closed at 311.
void Fonts::endFrame(long maxAge) {
  ++frame_;
  for (auto& faces : faces_) {
    std::erase_if(faces, [&](const Face& face) {
      if (frame_ - face.frame <= maxAge) return false;
      TTF_CloseFont(face.font);
      return true;
    });
  }
}

// SDL_RWFromConstMem does not copy, so an open face keeps reading this buffer: an entry must not
// be changed or erased while one uses it. Adding other files is fine, as std::map does not move
// its entries.
TTF_Font* Fonts::open(const std::string& file, int pixelSize) {
  // From the file's bytes read once, not from the file again.
  std::vector<char>& bytes = bytes_[file];
  if (bytes.empty() && !file.empty()) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  SDL_RWops* source = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands `source` over to SDL_ttf, which closes it with the font, or at once if opening
  // fails.
  TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
  if (!font && !file.empty())
    engine::log::error("cannot open font " + file + ": " +
                       (bytes.empty() ? "the file cannot be read" : TTF_GetError()));
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    ++opened_;
  }
  return font;
}

// Tries three ways in turn: a face already at this size, a newly opened one, then the least
// recently used one resized. With faces asked for at 12, 16, 20 and 24 in that order, a request
// for 30 resizes the 12 one.
TTF_Font* Fonts::get(engine::FontStyle style, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 512);
  const int styleKey = style == engine::FontStyle::Bold ? 1 : 0;
  std::vector<Face>& faces = faces_[styleKey];
  // Counts requests, not frames, so faces used within one frame still have an order.
  ++uses_;
  for (Face& face : faces) {
    if (face.size == pixelSize) {
      face.used = uses_;
      face.frame = frame_;
      return face.font;
    }
  }
  if (faces.size() < kFacesPerStyle && !failed_[styleKey]) {
    if (TTF_Font* font = open(style == engine::FontStyle::Bold ? files_.bold : files_.body, pixelSize)) {
      faces.push_back({font, pixelSize, uses_, frame_});
      return font;
    }
    failed_[styleKey] = true;
  }
  if (faces.empty()) return nullptr;
  Face& oldest =
      *std::min_element(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.used < b.used; });
  // The record changes only once resizing succeeds, so a failure leaves the old size listed and
  // returns null.
  if (TTF_SetFontSize(oldest.font, pixelSize) != 0) {
    engine::log::error(std::string("cannot set a font's size: ") + TTF_GetError());
    return nullptr;
  }
  oldest.size = pixelSize;
  oldest.used = uses_;
  oldest.frame = frame_;
  return oldest.font;
}

}  // namespace front
