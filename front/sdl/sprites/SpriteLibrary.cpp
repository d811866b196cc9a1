// Sprite textures from the asset pack or from painters.
#include "front/sdl/sprites/SpriteLibrary.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace front {

void FontPaintText::draw(Raster& raster, std::string_view text, bool bold, float pixelSize, engine::Vec2 centre,
                         float maxWidth, engine::Color colour) {
  if (text.empty()) return;
  const std::string s(text);
  int size = std::max(4, static_cast<int>(std::lround(pixelSize)));
  TTF_Font* font = nullptr;
  for (;;) {
    font = fonts_.get(bold ? engine::FontStyle::Bold : engine::FontStyle::Body, size);
    if (!font) return;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    if (static_cast<float>(w) <= maxWidth || size <= 6) break;
    size = std::max(6, static_cast<int>(static_cast<float>(size) * maxWidth / static_cast<float>(w)));
  }
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                      static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) coverage[static_cast<std::size_t>(y * rgba->w + x)] = row[x * 4 + 3];
  }
  // Centre the capitals' height on the point, not the whole line box.
  const float ascent = static_cast<float>(TTF_FontAscent(font));
  const float capHeight = ascent * 0.72f;
  const int top = static_cast<int>(std::lround(centre.y + capHeight / 2 - ascent));
  raster.blendCoverage(coverage.data(), rgba->w, rgba->h, rgba->w,
                       static_cast<int>(std::lround(centre.x)) - rgba->w / 2, top, colour);
  SDL_FreeSurface(rgba);
}

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, Fonts& fonts, std::filesystem::path assetsDir)
    : renderer_(renderer), text_(fonts), assetsDir_(std::move(assetsDir)) {
  registerBuiltInPainters(painters_);
}

SpriteLibrary::~SpriteLibrary() {
  for (auto& [key, entry] : cache_) {
    if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
  }
}

bool SpriteLibrary::isSafeName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

namespace {
char kOpaqueTag;
}  // namespace

bool SpriteLibrary::isOpaque(SDL_Texture* texture) {
  return texture && SDL_GetTextureUserData(texture) == &kOpaqueTag;
}

SpriteLibrary::Texture SpriteLibrary::upload(const Raster& raster) {
  Texture out;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(raster.pixels()),
                                                            raster.width(), raster.height(), 32, raster.pitch(),
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return out;
  out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (out.texture) {
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    out.width = raster.width();
    out.height = raster.height();
    out.opaque = true;
    for (int i = 3, n = raster.width() * raster.height() * 4; i < n && out.opaque; i += 4)
      out.opaque = raster.pixels()[i] == 255;
    if (out.opaque) SDL_SetTextureUserData(out.texture, &kOpaqueTag);
  }
  return out;
}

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
    if (std::filesystem::is_regular_file(file, ec)) {
      if (SDL_Surface* surface = IMG_Load(file.c_str())) {
        out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        out.width = surface->w;
        out.height = surface->h;
        SDL_FreeSurface(surface);
        if (out.texture) {
          SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
        }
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

std::optional<Raster> SpriteLibrary::paint(const engine::Sprite& sprite, int width, int height) {
  const SpritePainter* painter = painters_.find(sprite.kind);
  if (!painter) return std::nullopt;
  Raster raster(width, height);
  PaintContext context{raster, &text_};
  (*painter)(sprite, context);
  return raster;
}

SpriteLibrary::Texture SpriteLibrary::get(const engine::Sprite& sprite, int width, int height) {
  if (Texture asset = fromAsset(sprite.kind, sprite.name); asset.texture) return asset;
  const int w = bucket(width), h = bucket(height);
  const std::string key = sprite.kind + "\x1f" + sprite.name + "\x1f" + std::to_string(w) + "x" +
                          std::to_string(h);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  Texture out;
  if (auto raster = paint(sprite, w, h)) {
    out = upload(*raster);
  } else {
    static std::unordered_map<std::string, bool> reported;
    if (!reported[sprite.kind]) {
      reported[sprite.kind] = true;
      engine::log::warning("no painter for sprite kind \"" + sprite.kind + "\"; drawn as a flat colour");
    }
  }
  cache_[key] = {out, frame_, false};
  return out;
}

SpriteLibrary::Texture SpriteLibrary::back(const engine::Sprite& sprite, int width, int height) {
  if (Texture asset = fromAsset(sprite.kind, "back"); asset.texture) return asset;
  if (!painters_.find(sprite.kind + "-back")) return {};
  engine::Sprite backSprite = sprite;
  backSprite.kind += "-back";
  return get(backSprite, width, height);
}

void SpriteLibrary::endFrame(long maxAge) {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (!it->second.asset && frame_ - it->second.used > maxAge) {
      if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace front
