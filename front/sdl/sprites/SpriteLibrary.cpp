// Sprite textures from the asset pack or from painters.
#include "front/sdl/sprites/SpriteLibrary.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/platform/Log.h"

namespace front {

// Fits the text to maxWidth by measuring and shrinking, renders it, then hands its alpha to the
// raster as coverage. Nothing is drawn for empty text or when the font or a surface cannot be had.
void FontPaintText::draw(Raster& raster, std::string_view text, bool bold, float pixelSize, engine::Vec2 centre,
                         float maxWidth, engine::Color colour) {
  if (text.empty()) return;
  // SDL_ttf reads up to a terminating NUL, which a string_view need not have.
  const std::string s(text);
  int size = std::max(4, static_cast<int>(std::lround(pixelSize)));
  TTF_Font* font = nullptr;
  for (;;) {
    font = fonts_.get(bold ? engine::FontStyle::Bold : engine::FontStyle::Body, size);
    if (!font) return;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    // Width does not scale exactly with font size, so each smaller size is measured again. At 6 or
    // below the text is drawn even if too wide, which also ends the loop.
    if (static_cast<float>(w) <= maxWidth || size <= 6) break;
    // Size 20 measuring 150 wide for a maxWidth of 100 gives 13. Truncation makes the new size
    // smaller on every round.
    size = std::max(6, static_cast<int>(static_cast<float>(size) * maxWidth / static_cast<float>(w)));
  }
  // Rendered in white because just the alpha is used; the wanted colour comes in with
  // blendCoverage.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  // RGBA32 means the byte order R, G, B, A on any endianness, so byte 3 below is the alpha.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows may be padded, so they are stepped by pitch, while coverage is packed at w
    // bytes a row.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                      static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) coverage[static_cast<std::size_t>(y * rgba->w + x)] = row[x * 4 + 3];
  }
  // Centre the capitals' height on the point, not the whole line box.
  const float ascent = static_cast<float>(TTF_FontAscent(font));
  const float capHeight = ascent * 0.72f;
  // The baseline lies `ascent` below the image's top. With ascent 20 and centre.y 50, capHeight is
  // 14.4 and top is 37: the baseline falls at 57 and the capitals span about 42.6 to 57, centred
  // on 50.
  const int top = static_cast<int>(std::lround(centre.y + capHeight / 2 - ascent));
  raster.blendCoverage(coverage.data(), rgba->w, rgba->h, rgba->w,
                       static_cast<int>(std::lround(centre.x)) - rgba->w / 2, top, colour);
  SDL_FreeSurface(rgba);
}

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, Fonts& fonts, std::filesystem::path assetsDir)
    : renderer_(renderer), text_(fonts), assetsDir_(std::move(assetsDir)) {
  registerBuiltInPainters(painters_);
}

// Needs the renderer still alive, since the cached textures belong to it. The stop flag is set
// before the pending entries go, so that painters already running skip their remaining rows.
SpriteLibrary::~SpriteLibrary() {
  // Paintings under way are not waited for to the end, those not started not begun.
  stopPainting_->store(true);
  pending_.clear();
  for (auto& [key, entry] : cache_) destroy(entry.texture);
}

// Keeps a name to a single path component before fromAsset builds a file path from it: no
// separators of either kind, no dot directories, and no NUL, which would cut the path short.
bool SpriteLibrary::isSafeName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

namespace {
// Its address is the mark and its value is never read. makeTexture attaches it to opaque textures
// so that isOpaque can tell from the SDL_Texture alone.
char kOpaqueTag;
}  // namespace

bool SpriteLibrary::isOpaque(SDL_Texture* texture) {
  return texture && SDL_GetTextureUserData(texture) == &kOpaqueTag;
}

namespace {

// The smallest inset from every edge inside which all pixels of an ARGB8888
// image equal its centre pixel, or -1 when there is none worth using.
int uniformInset(const Uint32* pixels, int pitch, int w, int h, Uint32& value) {
  if (w < 16 || h < 16) return -1;
  auto row = [&](int y) {
    return reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) +
                                           static_cast<std::ptrdiff_t>(y) * pitch);
  };
  value = row(h / 2)[w / 2];
  // Going out from the middle row: the inset needed so far, for rows [e, h - e).
  int needed = 0;
  // How many columns must be cut from each side of row y to leave one run of `value`. In a row 10
  // wide whose run covers columns 3 to 7 the answer is 3. A row with another colour at its centre
  // answers w, which no inset can satisfy.
  auto rowNeed = [&](int y) {
    const Uint32* p = row(y);
    if (p[w / 2] != value) return w;
    int left = w / 2, right = w / 2;
    while (left > 0 && p[left - 1] == value) --left;
    while (right < w - 1 && p[right + 1] == value) ++right;
    return std::max(left, w - 1 - right);
  };
  int best = -1;
  // Each step adds one row above and one below. `needed` can only grow while e shrinks, so once it
  // exceeds e it stays so, and best ends as the smallest inset that fits. A 100 by 100 image with
  // a 10 pixel border gets best = 10; at e = 9 the border row needs 100 and the loop stops.
  for (int e = (h - 1) / 2; e >= 0; --e) {
    needed = std::max({needed, rowNeed(e), rowNeed(h - 1 - e)});
    if (needed <= e) best = e;
    else if (needed >= w / 2) break;
  }
  // Only worth it when the middle is a good part of the image.
  if (best < 0 || 2 * best > std::min(w, h) / 2 + std::min(w, h) / 4) return -1;
  return best;
}

// What drawing needs to know of an ARGB8888 image: whether it is opaque, its uniform middle.
void analyse(const Uint32* pixels, int pitch, int w, int h, SpriteLibrary::Texture& out) {
  out.width = w;
  out.height = h;
  out.opaque = true;
  for (int y = 0; y < h && out.opaque; ++y) {
    const auto* p = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) +
                                                    static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < w && out.opaque; ++x) out.opaque = (p[x] >> 24) == 255;
  }
  Uint32 value = 0;
  // Opaque images get no inset, so they are never kept as edges. `interior` has meaning only when
  // inset is not -1.
  out.inset = out.opaque ? -1 : uniformInset(pixels, pitch, w, h, value);
  out.interior = {static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8), static_cast<Uint8>(value),
                  static_cast<Uint8>(value >> 24)};
}

}  // namespace

// Returns a texture the caller must destroy, or null with nothing left behind. The pixels are
// copied into the texture, so their buffer may go afterwards.
SDL_Texture* SpriteLibrary::staticTexture(SDL_Renderer* renderer, const Uint32* pixels, int pitch, int w, int h) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  if (SDL_UpdateTexture(texture, nullptr, pixels, pitch) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// Decides whether the border alone is stored: the image must reach kEdgesOnlyFrom pixels and the
// border must be under a third of it. At 400 by 300 with inset 20 the border is 2 * 20 * (700 -
// 40) = 26400 pixels out of 120000. An inset of 0 or -1 leaves no border to keep.
bool SpriteLibrary::keptAsEdges(const Texture& facts) {
  const int w = facts.width, h = facts.height, e = facts.inset;
  if (e <= 0) return false;
  const std::size_t all = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  const std::size_t edgeCount = 2 * static_cast<std::size_t>(e) * static_cast<std::size_t>(w + h - 2 * e);
  return all >= kEdgesOnlyFrom && edgeCount * 3 < all;
}

// Packs the border into one buffer: first 2e full rows (top e, then bottom e), then h - 2e short
// rows of 2e pixels (left e, then right e). makeEdgeTextures and whole() rely on this exact
// layout, so the three must change together.
std::vector<Uint32> SpriteLibrary::edgesOf(const Uint32* pixels, int pitch, const Texture& facts) {
  const int w = facts.width, h = facts.height, e = facts.inset;
  std::vector<Uint32> edges(2 * static_cast<std::size_t>(e) * static_cast<std::size_t>(w + h - 2 * e));
  Uint32* rows = edges.data();
  Uint32* columns = rows + static_cast<std::size_t>(2 * e) * static_cast<std::size_t>(w);
  auto row = [&](int y) {
    return reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) +
                                           static_cast<std::ptrdiff_t>(y) * pitch);
  };
  for (int y = 0; y < e; ++y) {
    std::memcpy(rows + static_cast<std::size_t>(y) * w, row(y), static_cast<std::size_t>(w) * 4);
    std::memcpy(rows + static_cast<std::size_t>(e + y) * w, row(h - e + y), static_cast<std::size_t>(w) * 4);
  }
  // The corners are already in the full rows, so the columns cover just the rows between them.
  for (int y = e; y < h - e; ++y) {
    Uint32* to = columns + static_cast<std::size_t>(y - e) * static_cast<std::size_t>(2 * e);
    std::memcpy(to, row(y), static_cast<std::size_t>(e) * 4);
    std::memcpy(to + e, row(y) + (w - e), static_cast<std::size_t>(e) * 4);
  }
  return edges;
}

// Makes two textures from the edgesOf layout: one of w by 2e for the rows, one of 2e by h - 2e for
// the columns. The result's width and height remain those of the full image. Either both textures
// exist or an empty result is returned.
SpriteLibrary::Texture SpriteLibrary::makeEdgeTextures(std::vector<Uint32> pixels, const Texture& facts) {
  // Kept as its edges: the middle is one colour, drawn as a fill.
  Texture out = facts;
  const int w = facts.width, h = facts.height, e = facts.inset;
  Edges edges;
  edges.pixels = std::move(pixels);
  const Uint32* rows = edges.pixels.data();
  const Uint32* columns = rows + static_cast<std::size_t>(2 * e) * static_cast<std::size_t>(w);
  out.texture = staticTexture(renderer_, rows, w * 4, w, 2 * e);
  out.columns = out.texture ? staticTexture(renderer_, columns, 2 * e * 4, 2 * e, h - 2 * e) : nullptr;
  if (out.texture && out.columns) {
    // The pixels stay in memory, keyed by the rows texture, so that whole() can rebuild the full
    // image.
    edges_[out.texture] = std::move(edges);
    return out;
  }
  if (out.texture) SDL_DestroyTexture(out.texture);
  return {};
}

// Tries the edge form first and falls back to one full texture if that fails. A null `columns` is
// what tells whole(), destroy() and bytesOf() that the texture is a full one.
SpriteLibrary::Texture SpriteLibrary::makeTexture(const Uint32* pixels, int pitch, const Texture& facts) {
  if (keptAsEdges(facts)) {
    if (Texture out = makeEdgeTextures(edgesOf(pixels, pitch, facts), facts); out.texture) return out;
  }
  Texture out = facts;
  out.columns = nullptr;
  out.texture = staticTexture(renderer_, pixels, pitch, facts.width, facts.height);
  if (!out.texture) return {};
  if (out.opaque) SDL_SetTextureUserData(out.texture, &kOpaqueTag);
  return out;
}

// Gives a single texture of the full image, built from the kept edges on first use. The edges
// entry owns it, so callers must not destroy it, and endFrame frees it once it has gone unused for
// more than kWholeKeptFrames. Null means it could not be made; the next call tries again.
SDL_Texture* SpriteLibrary::whole(const Texture& texture) {
  if (!texture.columns) return texture.texture;
  auto it = edges_.find(texture.texture);
  if (it == edges_.end()) return nullptr;
  Edges& edges = it->second;
  edges.used = frame_;
  if (edges.whole) return edges.whole;
  const int w = texture.width, h = texture.height, e = texture.inset;
  const SDL_Color m = texture.interior;
  const Uint32 middle = static_cast<Uint32>(m.a) << 24 | static_cast<Uint32>(m.r) << 16 |
                        static_cast<Uint32>(m.g) << 8 | static_cast<Uint32>(m.b);
  // Starts with every pixel in the middle colour, so just the border has to be copied over it.
  std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), middle);
  const Uint32* rows = edges.pixels.data();
  const Uint32* columns = rows + static_cast<std::size_t>(2 * e) * static_cast<std::size_t>(w);
  for (int y = 0; y < e; ++y) {
    std::memcpy(&pixels[static_cast<std::size_t>(y) * w], rows + static_cast<std::size_t>(y) * w,
                static_cast<std::size_t>(w) * 4);
    std::memcpy(&pixels[static_cast<std::size_t>(h - e + y) * w], rows + static_cast<std::size_t>(e + y) * w,
                static_cast<std::size_t>(w) * 4);
  }
  for (int y = e; y < h - e; ++y) {
    const Uint32* from = columns + static_cast<std::size_t>(y - e) * static_cast<std::size_t>(2 * e);
    std::memcpy(&pixels[static_cast<std::size_t>(y) * w], from, static_cast<std::size_t>(e) * 4);
    std::memcpy(&pixels[static_cast<std::size_t>(y) * w + (w - e)], from + e, static_cast<std::size_t>(e) * 4);
  }
  edges.whole = staticTexture(renderer_, pixels.data(), w * 4, w, h);
  return edges.whole;
}

// Frees the textures along with their edges entry. The entry is keyed by the texture's address,
// which a later texture may be given again, so it must not outlive the texture.
void SpriteLibrary::destroy(const Texture& texture) {
  if (!texture.texture) return;
  if (texture.columns) {
    SDL_DestroyTexture(texture.columns);
    if (auto it = edges_.find(texture.texture); it != edges_.end()) {
      if (it->second.whole) SDL_DestroyTexture(it->second.whole);
      edges_.erase(it);
    }
  }
  SDL_DestroyTexture(texture.texture);
}

// Memory charged against the budget. For 400 by 300 with inset 20, the 26400 border pixels count
// twice at 4 bytes, 211200 in all, against 480000 for a full texture; a full image made by whole()
// adds those 480000.
std::size_t SpriteLibrary::bytesOf(const Texture& texture) const {
  const std::size_t all = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
  if (!texture.columns) return all;
  auto it = edges_.find(texture.texture);
  if (it == edges_.end()) return 0;
  // In the textures and in memory, and the full image when made.
  return 2 * it->second.pixels.size() * 4 + (it->second.whole ? all : 0);
}

// Frees its converted copy only; the surface passed in remains the caller's.
SpriteLibrary::Texture SpriteLibrary::upload(SDL_Surface* surface) {
  SDL_Surface* native = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!native) return {};
  Texture facts;
  analyse(static_cast<const Uint32*>(native->pixels), native->pitch, native->w, native->h, facts);
  Texture out = makeTexture(static_cast<const Uint32*>(native->pixels), native->pitch, facts);
  SDL_FreeSurface(native);
  return out;
}

// Everything that can be done without the renderer, so it can run on a worker as well;
// upload(Prepared) finishes the job on the main thread. Afterwards the raster no longer holds RGBA
// bytes, so tinting has to come first.
SpriteLibrary::Prepared SpriteLibrary::prepare(Raster raster) {
  // RGBA bytes to ARGB8888 words where they are (a copy of 4 MB per backdrop saved).
  std::uint8_t* p = raster.pixels();
  const std::size_t count = static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height());
  for (std::size_t i = 0; i < count; ++i, p += 4) {
    // Bytes 10 20 30 FF (hex) become the word FF102030. The whole word is read before the same
    // four bytes are overwritten.
    const Uint32 word = static_cast<Uint32>(p[3]) << 24 | static_cast<Uint32>(p[0]) << 16 |
                        static_cast<Uint32>(p[1]) << 8 | static_cast<Uint32>(p[2]);
    std::memcpy(p, &word, 4);
  }
  Prepared out{std::move(raster), {}, {}};
  analyse(reinterpret_cast<const Uint32*>(out.pixels.pixels()), out.pixels.pitch(), out.pixels.width(),
          out.pixels.height(), out.facts);
  if (keptAsEdges(out.facts)) {
    out.edges = edgesOf(reinterpret_cast<const Uint32*>(out.pixels.pixels()), out.pixels.pitch(), out.facts);
    out.pixels = Raster(1, 1);  // the full image's memory back at once
  }
  return out;
}

SpriteLibrary::Texture SpriteLibrary::upload(Prepared prepared) {
  if (!prepared.edges.empty()) return makeEdgeTextures(std::move(prepared.edges), prepared.facts);
  return makeTexture(reinterpret_cast<const Uint32*>(prepared.pixels.pixels()), prepared.pixels.pitch(),
                     prepared.facts);
}

// Looks a sprite up in the pack once and caches the outcome under a key starting with "asset",
// whether found, absent, refused by name or unreadable. endFrame does not drop these entries, so a
// file added later is not noticed.
SpriteLibrary::Texture SpriteLibrary::fromAsset(const std::string& kind, const std::string& name) {
  const std::string key = "asset\x1f" + kind + "\x1f" + name;
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  Texture out;
  if (isSafeName(kind) && isSafeName(name)) {
    const std::filesystem::path file = assetsDir_ / "sprites" / kind / (name + ".png");
    std::error_code ec;
    // The error_code form reports a failed check as false instead of throwing.
    if (std::filesystem::is_regular_file(file, ec)) {
      if (SDL_Surface* surface = IMG_Load(file.c_str())) {
        out = upload(surface);
        SDL_FreeSurface(surface);
      } else {
        engine::log::warning("cannot read sprite " + file.string() + ": " + IMG_GetError());
      }
    }
  }
  cache_[key] = {out, frame_, true};  // a miss is remembered too: no file check per frame
  return out;
}

namespace {

// Painted at the size shown, so drawing is a plain copy (scaled blended copies
// are much slower in the software renderer). The size follows the rectangle and
// the window, not the object's animated scale, so animations do not repaint.
int bucket(int pixels) { return std::clamp(pixels, 4, 2048); }

}  // namespace

namespace {

// The raster made to look as a copy drawn in `colour` would: each channel times the colour's.
void paintTint(Raster& raster, SDL_Color colour) {
  // Works on RGBA byte order, so it must run before prepare() reorders the channels. A channel of
  // 200 with a factor of 128 gives 100; a factor of 255 changes nothing.
  std::uint8_t* p = raster.pixels();
  const int factor[4] = {colour.r, colour.g, colour.b, colour.a};
  for (std::size_t i = 0,
                   n = static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height()) * 4;
       i < n; ++i)
    p[i] = static_cast<std::uint8_t>(p[i] * factor[i % 4] / 255);
}

}  // namespace

// Paints afresh at exactly the given size, with text, leaving cache, tint and pending paintings
// out of it. Empty when the kind has no painter.
std::optional<Raster> SpriteLibrary::paint(const engine::Sprite& sprite, int width, int height) {
  const SpritePainter* painter = painters_.find(sprite.kind);
  if (!painter) return std::nullopt;
  Raster raster(width, height);
  PaintContext context{raster, &text_};
  (*painter)(sprite, context);
  return raster;
}

// Tries the asset, then the cache, then a painting under way, and otherwise paints here and now.
// The result may be marked `pending`, meaning nothing to draw yet; that one is not cached, so the
// caller asks again on a later frame.
SpriteLibrary::Texture SpriteLibrary::get(const engine::Sprite& sprite, int width, int height, SDL_Color tint,
                                          bool barelyShown) {
  if (Texture asset = fromAsset(sprite.kind, sprite.name); asset.texture) return asset;
  const int w = bucket(width), h = bucket(height);
  const bool bake = bakesTint(sprite.kind);
  const std::string key = textureKey(sprite, w, h, tint);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  const SpritePainter* painter = painters_.find(sprite.kind);
  auto it = pending_.find(key);
  // (One begun while barely shown is not waited for afterwards either: it
  // shows once done, however much of it shows by then.)
  if (paintAhead_ && painter &&
      (mayShowLate(sprite.kind, w, h) || (barelyShown && paintsWithoutText(sprite.kind)) ||
       (it != pending_.end() && it->second.late))) {
    if (it == pending_.end()) {
      prefetch(sprite, w, h, tint);
      it = pending_.find(key);
    }
    // Remembered so that later calls keep polling instead of blocking, even when barelyShown is no
    // longer set.
    if (it != pending_.end()) it->second.late = true;
    // A wait of zero seconds just asks whether the painting is done.
    if (it != pending_.end() && it->second.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      Texture waiting;
      waiting.pending = true;
      return waiting;
    }
  }
  // A painting still queued is taken back and made here; one begun is waited for.
  if (it != pending_.end()) {
    int queued = kQueued;
    // Main thread and worker both try to move the state on from kQueued, and exactly one succeeds.
    // If the worker was first, even if it has finished, the exchange fails and the result is
    // fetched below, waiting if need be.
    if (it->second.state->compare_exchange_strong(queued, kTakenBack)) {
      pending_.erase(it);
      it = pending_.end();
    }
  }
  Texture out;
  if (it != pending_.end()) {
    out = upload(it->second.result.get());
    pending_.erase(it);
  } else if (painter) {
    Raster raster(w, h);
    PaintContext context{raster, &text_};
    (*painter)(sprite, context);
    // (A new tint repaints: these kinds paint quickly, and keeping the untinted
    // painting besides the texture would double their memory.)
    if (bake) paintTint(raster, tint);
    out = upload(prepare(std::move(raster)));
  } else {
    // One warning per kind, not one per frame.
    static std::unordered_map<std::string, bool> reported;
    if (!reported[sprite.kind]) {
      reported[sprite.kind] = true;
      engine::log::warning("no painter for sprite kind \"" + sprite.kind + "\"; drawn as a flat colour");
    }
  }
  out.tinted = bake && out.texture != nullptr;
  // An empty result is cached too, until it ages out like any painted entry.
  cache_[key] = {out, frame_, false};
  return out;
}

// The \x1f separators keep different pairs apart: kind "ab" with name "c" does not share a key
// with "a" and "bc".
std::string SpriteLibrary::paintKey(const engine::Sprite& sprite, int w, int h) const {
  return sprite.kind + "\x1f" + sprite.name + "\x1f" + std::to_string(w) + "x" + std::to_string(h);
}

std::string SpriteLibrary::textureKey(const engine::Sprite& sprite, int w, int h, SDL_Color tint) const {
  std::string key = paintKey(sprite, w, h);
  if (bakesTint(sprite.kind)) {
    const char bytes[5] = {'\x1f', static_cast<char>(tint.r), static_cast<char>(tint.g), static_cast<char>(tint.b),
                           static_cast<char>(tint.a)};
    // The length is given because a tint byte may be 0, which would end a plain C string.
    key.append(bytes, 5);
  }
  return key;
}

// Answers from the cache alone, without loading or painting or counting as a use. False can
// therefore also mean not known yet.
bool SpriteLibrary::knownOpaque(const engine::Sprite& sprite, int width, int height) {
  const std::string asset = "asset\x1f" + sprite.kind + "\x1f" + sprite.name;
  if (auto it = cache_.find(asset); it != cache_.end() && it->second.texture.texture)
    return it->second.texture.opaque;
  // Tinted kinds are cached under keys that include the tint, which is not given here.
  if (bakesTint(sprite.kind)) return false;
  auto it = cache_.find(paintKey(sprite, bucket(width), bucket(height)));
  return it != cache_.end() && it->second.texture.opaque;
}

// Queues a painting on a worker for get() to collect under the same key. Sizes already clamped by
// get() pass through bucket() unchanged, so both arrive at the same key. Main thread only, as it
// touches the cache and may upload an asset.
void SpriteLibrary::prefetch(const engine::Sprite& sprite, int width, int height, SDL_Color tint) {
#ifdef __EMSCRIPTEN__
  // A page has one thread to paint on: a sprite is painted when first drawn.
  (void)sprite, (void)width, (void)height, (void)tint;
  return;
#endif
  if (!paintsWithoutText(sprite.kind)) return;
  const SpritePainter* painter = painters_.find(sprite.kind);
  if (!painter) return;
  const int w = bucket(width), h = bucket(height);
  const std::string key = textureKey(sprite, w, h, tint);
  if (auto it = pending_.find(key); it != pending_.end()) {
    it->second.asked = frame_;  // still wanted: kept until taken
    return;
  }
  if (cache_.count(key)) return;
  if (fromAsset(sprite.kind, sprite.name).texture) return;
  // These painters draw no text, so they need nothing of the main thread's
  // (fonts); the pixels come back ready for a texture.
  const bool bake = bakesTint(sprite.kind);
  // Shared by the pending entry and the job, so it stays valid for a job whose entry get() has
  // already erased.
  auto state = std::make_shared<std::atomic<int>>(kQueued);
  pending_.emplace(key, Pending{paintQueue_.submit(
                                    [paint = *painter, sprite, w, h, bake, tint, stop = stopPainting_, state] {
                                      // Taken back by the main thread before it began: nothing to do.
                                      int queued = kQueued;
                                      // The 1 by 1 result is a filler nobody reads: get() dropped
                                      // the entry when it took the painting back.
                                      if (!state->compare_exchange_strong(queued, kStarted))
                                        return Prepared{Raster(1, 1), {}, {}};
                                      Raster raster(w, h);
                                      raster.setShared(false);
                                      raster.setStop(stop.get());
                                      PaintContext context{raster, nullptr};
                                      paint(sprite, context);
                                      raster.setShared(true);
                                      // The raster travels on inside the result and must not keep
                                      // a pointer to a flag that may be gone by then.
                                      raster.setStop(nullptr);
                                      if (bake) paintTint(raster, tint);
                                      return prepare(std::move(raster));
                                    }),
                                state, frame_});
}

// Prefers a "back" image in the kind's asset folder, then a painter registered as the kind plus
// "-back". Checking for that painter first returns an empty texture quietly, where get() would log
// a warning.
SpriteLibrary::Texture SpriteLibrary::back(const engine::Sprite& sprite, int width, int height, bool barelyShown) {
  if (Texture asset = fromAsset(sprite.kind, "back"); asset.texture) return asset;
  if (!painters_.find(sprite.kind + "-back")) return {};
  engine::Sprite backSprite = sprite;
  backSprite.kind += "-back";
  return get(backSprite, width, height, {255, 255, 255, 255}, barelyShown);
}

// Call once per frame after drawing. Advances the frame count, then drops abandoned paintings,
// idle full images and painted textures unused for more than maxAge frames, and finally trims to
// kPaintedBudget. Assets are neither aged nor counted.
void SpriteLibrary::endFrame(long maxAge) {
  ++frame_;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // An unwanted painting is dropped only once finished; until then its entry stays, so get() can
    // still claim it.
    const bool stale = frame_ - it->second.asked > kPendingKeptFrames &&
                       it->second.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    it = stale ? pending_.erase(it) : std::next(it);
  }
  // Full images of edge-kept textures are for animations (scaled, turned): not kept past them.
  for (auto& [texture, edges] : edges_) {
    // The edge pixels remain, so whole() can build the image again.
    if (edges.whole && frame_ - edges.used > kWholeKeptFrames) {
      SDL_DestroyTexture(edges.whole);
      edges.whole = nullptr;
      ++freed_;
    }
  }
  std::size_t bytes = 0;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (!it->second.asset && frame_ - it->second.used > maxAge) {
      destroy(it->second.texture);
      ++freed_;
      it = cache_.erase(it);
    } else {
      if (!it->second.asset) bytes += bytesOf(it->second.texture);
      ++it;
    }
  }
  if (bytes <= kPaintedBudget) return;
  // Over the budget (a screen left for another): what the last frame did not
  // show goes first, the longest unused first.
  std::vector<std::pair<long, std::string>> unused;
  for (const auto& [key, entry] : cache_) {
    // frame_ has already moved on, so what was just shown carries frame_ - 1. If it is now 10,
    // entries used at 9 stay and those at 8 or earlier may go. The budget can thus be exceeded
    // when the last frame alone needs more.
    if (!entry.asset && entry.used < frame_ - 1) unused.emplace_back(entry.used, key);
  }
  std::sort(unused.begin(), unused.end());
  for (const auto& [used, key] : unused) {
    if (bytes <= kPaintedBudget) break;
    auto it = cache_.find(key);
    const Texture& t = it->second.texture;
    // Measured before destroy(), which removes the edges entry that bytesOf() reads.
    bytes -= bytesOf(t);
    destroy(t);
    ++freed_;
    cache_.erase(it);
  }
}

}  // namespace front
