// Procedural sprites: a painter per sprite kind draws a sprite by its name into
// a raster of the size it will be shown at. The built-in kinds are registered by
// registerBuiltInPainters(); another kind (card backgrounds, say) needs only a
// painter function and one `add` call there.
//
// A kind may also have a back design, painted for an image turned past 90 degrees
// about its vertical axis: register it under the kind followed by "-back".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "front/sdl/sprites/Raster.h"

namespace front {

// What a painter may use besides the raster: text in the game's fonts.
class PaintText {
 public:
  virtual ~PaintText() = default;
  // Draws `text` centred on `centre` (raster pixels), at most `maxWidth` wide
  // (the size shrinks to fit), in the bold or the body face.
  virtual void draw(Raster& raster, std::string_view text, bool bold, float pixelSize, engine::Vec2 centre,
                    float maxWidth, engine::Color colour) = 0;
};

struct PaintContext {
  Raster& raster;
  PaintText* text;  // null when no font is available: painters then draw no text
};

using SpritePainter = std::function<void(const engine::Sprite&, PaintContext&)>;

class SpritePainters {
 public:
  void add(std::string kind, SpritePainter painter) { painters_[std::move(kind)] = std::move(painter); }
  const SpritePainter* find(std::string_view kind) const {
    auto it = painters_.find(std::string(kind));
    return it == painters_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, SpritePainter> painters_;
};

// "flag" (nationality names), "crest" (club names), "photo" (player names),
// "icon" (coin, lock, check, cross, ...), "backdrop" (the screen background) and
// "shadow" (a soft shadow for panels and cards), "outline" (a panel border).
void registerBuiltInPainters(SpritePainters& painters);

// The painters of the built-in kinds, one per file.
void paintFlag(const engine::Sprite& sprite, PaintContext& context);
void paintCrest(const engine::Sprite& sprite, PaintContext& context);
void paintPhoto(const engine::Sprite& sprite, PaintContext& context);
void paintIcon(const engine::Sprite& sprite, PaintContext& context);
void paintBackdrop(const engine::Sprite& sprite, PaintContext& context);
void paintShadow(const engine::Sprite& sprite, PaintContext& context);
void paintOutline(const engine::Sprite& sprite, PaintContext& context);

// Initials of a name for crests and photos: the first letters of up to `count`
// words, skipping short joining words ("de", "FC" stays as it is).
std::string initialsOf(std::string_view name, std::size_t count);
// Whether a sprite name is a person's name ("Luca Moretti": letters, no digits)
// rather than a file name ("100000"), whose "initials" would be a stray digit.
bool readsAsName(std::string_view name);

}  // namespace front
