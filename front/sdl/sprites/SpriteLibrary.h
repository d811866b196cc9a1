// Sprites as textures: an asset pack image (assets/sprites/KIND/NAME.png) where
// one exists, else the kind's painter draws it at the size it is shown at
// (rounded up a little, so animations do not repaint every frame). Both are
// cached; painted textures unused for a while are freed.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sprite.h"
#include "front/sdl/render/Fonts.h"
#include "front/sdl/sprites/PaintQueue.h"
#include "front/sdl/sprites/SpritePainters.h"

namespace front {

// Text for painters through SDL_ttf.
class FontPaintText : public PaintText {
 public:
  explicit FontPaintText(Fonts& fonts) : fonts_(fonts) {}
  void draw(Raster& raster, std::string_view text, bool bold, float pixelSize, engine::Vec2 centre, float maxWidth,
            engine::Color colour) override;

 private:
  Fonts& fonts_;
};

class SpriteLibrary {
 public:
  SpriteLibrary(SDL_Renderer* renderer, Fonts& fonts, std::filesystem::path assetsDir);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  SpritePainters& painters() { return painters_; }

  struct Texture {
    SDL_Texture* texture = nullptr;  // null: neither an asset nor a painter for this sprite
    int width = 0, height = 0;
    bool opaque = false;  // no transparent pixel: drawn without blending when fully opaque
    bool tinted = false;  // the tint asked for is in the pixels: draw it unmodulated
    // Pixels at least `inset` from every edge are all `interior` (straight
    // RGBA); -1 when the middle is not uniform. A copy at its own size can then
    // draw the edges alone and fill (or skip) the middle.
    int inset = -1;
    SDL_Color interior{0, 0, 0, 0};
    // A large one of those (a panel's shadow or outline) is kept as its edges
    // alone: `texture` holds the top and bottom `inset` rows (width x 2 inset),
    // `columns` the left and right `inset` columns between them (2 inset x
    // height - 2 inset). A copy at its own size draws them; anything else asks
    // whole() for the full image.
    SDL_Texture* columns = nullptr;
    // Being painted on another thread (painting ahead): nothing to draw yet.
    bool pending = false;
  };
  // The sprite for showing at about `width` x `height` pixels. Kinds drawn in
  // one tint (shadows, outlines) have `tint` painted into their pixels (and
  // come back `tinted`), since a modulated blended copy is the software
  // renderer's slowest; for others the tint is left to the drawing.
  // `barelyShown`: what shows of it now is under a quarter of that size
  // (zooming in from nothing, turning edge on, coming in over the edge of the
  // screen or a list), so while painting ahead it may show a frame or two late
  // too, whatever its kind, when its painter draws no text.
  Texture get(const engine::Sprite& sprite, int width, int height, SDL_Color tint = {255, 255, 255, 255},
              bool barelyShown = false);
  // The full image of a texture kept as its edges (made once, then kept with it);
  // any other texture as it is.
  SDL_Texture* whole(const Texture& texture);
  // Whether the sprite at that size is already a texture without a transparent pixel (paints nothing).
  bool knownOpaque(const engine::Sprite& sprite, int width, int height);
  // Starts painting the sprite on another thread, when its kind draws no text
  // (backdrops, shadows, outlines, icons, card faces) and it is not painted yet:
  // for sprites that will be needed soon, under something that hides them now.
  // get() takes it (waiting for it to end, unless it may be shown late).
  void prefetch(const engine::Sprite& sprite, int width, int height, SDL_Color tint = {255, 255, 255, 255});
  // Paintings asked ahead and not taken yet (done or under way). One not asked
  // for again for kPendingKeptFrames frames is dropped once done.
  std::size_t paintingsWaiting() const { return pending_.size(); }

  // While on, a sprite of the scenery (backdrops, shadows, outlines) not painted
  // yet is painted on another thread and get() comes back `pending` until it is done,
  // so a frame that first shows it is not held up. Off (the default), get()
  // waits for a painting under way: what a screenshot draws is always whole.
  void setPaintAhead(bool on) { paintAhead_ = on; }
  bool paintAhead() const { return paintAhead_; }

  // The back design of the sprite's kind (asset KIND/back.png or painter "KIND-back"), if any.
  Texture back(const engine::Sprite& sprite, int width, int height, bool barelyShown = false);

  // Paints a sprite into a raster, without textures; no value when the kind has no painter.
  std::optional<Raster> paint(const engine::Sprite& sprite, int width, int height);

  // Frees painted textures unused for `maxAge` frames, and more (those not
  // shown in the last frame, the longest unused first) while they take more
  // than kPaintedBudget bytes.
  void endFrame(long maxAge = 600);
  static constexpr std::size_t kPaintedBudget = 12u << 20;
  // Images with a uniform middle from this many pixels are kept as their edges.
  static constexpr std::size_t kEdgesOnlyFrom = 64u << 10;
  // How many textures it has freed so far (an address freed may come back for another).
  std::uint64_t texturesFreed() const { return freed_; }

  // Whether a texture has no transparent pixel (marked on the texture itself, so
  // a freed texture's address reused by another cannot be mistaken for it).
  static bool isOpaque(SDL_Texture* texture);

  // Whether a sprite name may be looked up as a file: no separators, not "." or "..".
  static bool isSafeName(std::string_view name);

 private:
  // A painting made ready for a texture, on whichever thread painted it: its
  // pixels in the renderer's own format (ARGB8888 words), and what drawing
  // needs to know of them. One to be kept as its edges holds only those (a
  // large shadow waiting to be shown takes a fraction of its full image).
  struct Prepared {
    Raster pixels;
    Texture facts;              // without the texture
    std::vector<Uint32> edges;  // when kept as its edges: rows, then columns (`pixels` is then a dot)
  };
  static Prepared prepare(Raster raster);
  // Whether an image with these facts is kept as its edges, and those edges.
  static bool keptAsEdges(const Texture& facts);
  static std::vector<Uint32> edgesOf(const Uint32* pixels, int pitch, const Texture& facts);
  Texture makeEdgeTextures(std::vector<Uint32> edges, const Texture& facts);
  Texture fromAsset(const std::string& kind, const std::string& name);
  // Textures in the renderer's own pixel format (a copy then needs no conversion).
  Texture upload(Prepared prepared);
  Texture upload(SDL_Surface* surface);
  Texture makeTexture(const Uint32* pixels, int pitch, const Texture& facts);
  static SDL_Texture* staticTexture(SDL_Renderer* renderer, const Uint32* pixels, int pitch, int w, int h);
  // Frees a texture and what is kept with it.
  void destroy(const Texture& texture);
  // Bytes a texture takes, with what is kept with it.
  std::size_t bytesOf(const Texture& texture) const;
  static bool bakesTint(const std::string& kind) { return kind == "shadow" || kind == "outline"; }
  // Kinds whose painters draw no text, so they can be painted on another thread.
  static bool paintsWithoutText(const std::string& kind) {
    return mayShowLate(kind) || kind == "icon" || kind == "card" || kind == "card-mini" || isPack(kind);
  }
  static bool isPack(const std::string& kind) { return kind == "pack" || kind == "pack-back"; }
  // Kinds a frame may show without until their painting is done (painting ahead):
  // the scenery behind the things that matter.
  static bool mayShowLate(const std::string& kind) { return kind == "backdrop" || bakesTint(kind); }
  // Paintings of that size a frame may show without: the scenery, and the
  // opening's large pack pictures (its light, the pack falling in from above
  // the screen), each many milliseconds of painting; a small pack (the grid's) is painted at once.
  static bool mayShowLate(const std::string& kind, int width, int height) {
    return mayShowLate(kind) ||
           (isPack(kind) && static_cast<std::size_t>(width) * static_cast<std::size_t>(height) >= kEdgesOnlyFrom);
  }
  std::string paintKey(const engine::Sprite& sprite, int w, int h) const;
  std::string textureKey(const engine::Sprite& sprite, int w, int h, SDL_Color tint) const;

  SDL_Renderer* renderer_;
  FontPaintText text_;
  std::filesystem::path assetsDir_;
  SpritePainters painters_;
  struct Entry {
    Texture texture;
    long used;
    bool asset;
  };
  std::unordered_map<std::string, Entry> cache_;
  // For textures kept as their edges (by their rows texture): the edge pixels
  // (rows, then columns), and the full image once asked for.
  struct Edges {
    std::vector<Uint32> pixels;
    SDL_Texture* whole = nullptr;
    long used = 0;  // the frame the full image was last asked for
  };
  static constexpr long kWholeKeptFrames = 60;  // a full image unused this long goes
  std::unordered_map<SDL_Texture*, Edges> edges_;
  PaintQueue paintQueue_;
  // A painting asked of the queue: its result, and whether a thread has begun it
  // (the main thread may take back one still queued and paint it at once).
  static constexpr int kQueued = 0, kStarted = 1, kTakenBack = 2;
  struct Pending {
    std::future<Prepared> result;
    std::shared_ptr<std::atomic<int>> state;
    long asked = 0;     // the frame it was asked for
    bool late = false;  // a frame may show without it until it is done
  };
  // A painting done ahead but not asked for since (its object went, or is drawn
  // at another size now) is dropped after this many frames, its pixels freed.
  static constexpr long kPendingKeptFrames = 120;
  std::unordered_map<std::string, Pending> pending_;  // paintings under way, by texture key
  // Set when the library goes: paintings still under way stop early.
  std::shared_ptr<std::atomic<bool>> stopPainting_ = std::make_shared<std::atomic<bool>>(false);
  bool paintAhead_ = false;
  long frame_ = 0;
  std::uint64_t freed_ = 0;
};

}  // namespace front
