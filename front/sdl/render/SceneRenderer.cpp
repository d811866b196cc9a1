// Drawing the scene graph: geometry from the engine, quads through SDL.
#include "front/sdl/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "front/sdl/render/FocusRing.h"
#include "front/sdl/sprites/Raster.h"

namespace front {

using engine::Affine;
using engine::Color;
using engine::ObjectGeometry;
using engine::Rect;
using engine::Vec2;

namespace {

SDL_Color toSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
  return out;
}

// The pixel bounding box of a local rectangle.
SDL_Rect boundsOf(const Affine& m, const Rect& r) {
  const Vec2 p[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.width, r.y}), m.apply({r.x, r.y + r.height}),
                     m.apply({r.x + r.width, r.y + r.height})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  const int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
  return {ix0, iy0, static_cast<int>(std::ceil(x1)) - ix0, static_cast<int>(std::ceil(y1)) - iy0};
}

// Scale and rotation only, with the canvas's y-up turned to the screen's y-down
// without mirroring: the fast path draws such quads as plain copies.
SDL_Rect canvasRect(const CanvasMapping& mapping) {
  const PixelRect& v = mapping.viewport();
  return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
          static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
}

bool isUpright(const Affine& m) { return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && m.a > 0 && m.d < 0; }
bool isMirrored(const Affine& m) { return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && m.a < 0 && m.d < 0; }

}  // namespace

struct SceneRenderer::Target {
  const engine::World& world;
  const CanvasMapping& mapping;
  Affine canvasToPixels;
  std::unordered_map<const engine::Image*, Color> buttonTints;
  const engine::InputField* focused;  // whose label shows the caret
  // The last object whose image hides the whole canvas: nothing before it is
  // drawn (its sprites are painted in the background meanwhile, where they can be).
  const engine::GameObject* cover = nullptr;
  bool drawing = true;  // the cover has been reached (or there is none)
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts, SpriteLibrary& sprites)
    : renderer_(renderer),
      fonts_(fonts),
      sprites_(sprites),
      text_(renderer, fonts),
      ownFills_(FillBlender::suits(renderer)) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [radius, texture] : discs_) SDL_DestroyTexture(texture);
  if (frame_.texture) SDL_DestroyTexture(frame_.texture);
  if (base_.texture) SDL_DestroyTexture(base_.texture);
}

SDL_Texture* SceneRenderer::discTexture(int radius, SDL_Color colour) {
  radius = std::clamp(radius, 1, 1024);
  const std::uint64_t key = (static_cast<std::uint64_t>(radius) << 24) | (colour.r << 16) | (colour.g << 8) |
                            colour.b;
  if (auto it = discs_.find(key); it != discs_.end()) return it->second;
  if (discs_.size() > 256) {
    for (auto& [k, texture] : discs_) SDL_DestroyTexture(texture);
    discsFreed_ += discs_.size();
    discs_.clear();
  }
  Raster raster(2 * radius, 2 * radius);
  const float r = static_cast<float>(radius);
  raster.fill(Path().circle(r, r, r), Color::rgba8(colour.r, colour.g, colour.b));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(raster.pixels(), raster.width(), raster.height(), 32,
                                                            raster.pitch(), SDL_PIXELFORMAT_RGBA32);
  // In the renderer's own format, so corners copy without a conversion.
  SDL_Surface* native = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_Texture* texture = native ? SDL_CreateTextureFromSurface(renderer_, native) : nullptr;
  if (native) SDL_FreeSurface(native);
  if (surface) SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  discs_[key] = texture;
  return texture;
}

void SceneRenderer::clearCanvas(const CanvasMapping& mapping) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Rect canvas = canvasRect(mapping);
  const bool hasBars = canvas.x > 0 || canvas.y > 0 || canvas.w < mapping.pixelWidth() ||
                       canvas.h < mapping.pixelHeight();
  if (hasBars) {
    const SDL_Color bars = toSdl(barColour);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(renderer_);
  }
  // The canvas colour under everything: one clear when the canvas fills the target.
  const SDL_Color under = toSdl(canvasColour);
  SDL_SetRenderDrawColor(renderer_, under.r, under.g, under.b, 255);
  if (hasBars) SDL_RenderFillRect(renderer_, &canvas);
  else SDL_RenderClear(renderer_);
}

void SceneRenderer::draw(const engine::World& world, const CanvasMapping& mapping) {
  stats_ = {};
  const PixelRect& v = mapping.viewport();
  const SDL_Rect canvas = canvasRect(mapping);
  const float s = mapping.scale();
  Target target{world,
                mapping,
                Affine{s, 0, 0, -s, v.x + engine::kCanvasWidth / 2 * s, v.y + engine::kCanvasHeight / 2 * s},
                {},
                // (the world's event system has no const accessor; it is only read here)
                world.events().focused()};
  for (const engine::Button* button : world.findObjectsOfType<engine::Button>()) {
    const engine::Image* graphic = button->targetGraphic.get();
    if (!graphic) graphic = button->gameObject().getComponent<engine::Image>();
    if (graphic) target.buttonTints[graphic] = button->interactable ? button->normalColor : button->disabledColor;
  }
  list_.clear();
  list_.clip(&canvas);
  const ObjectGeometry root = engine::rootGeometry();
  target.cover = nullptr;
  for (const auto& object : world.roots()) findCover(target, *object, root, canvas);
  target.drawing = target.cover == nullptr;
  const std::uint64_t linesBefore = text_.linesMade();
  for (const auto& object : world.roots()) visit(target, *object, root, canvas);
  // Making a new screen's labels and drawing all of it fall in two frames, not
  // one: while frames follow one another (never for a screenshot) and the last
  // frame, still shown, is whole at this size.
  const bool uncovered = lastCover_ != nullptr && target.cover != lastCover_;
  const bool hold = sprites_.paintAhead() && uncovered && !heldUncovered_ &&
                    text_.linesMade() - linesBefore >= kHoldFromNewLines && frame_.valid &&
                    frame_.width == mapping.pixelWidth() && frame_.height == mapping.pixelHeight() &&
                    (surface_ || frame_.texture);
  heldUncovered_ = hold;
  if (!hold) lastCover_ = target.cover;
  if (hold) {
    // The surface still holds the last frame; a window is given its kept copy again.
    if (!surface_) {
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderCopy(renderer_, frame_.texture, nullptr, nullptr);
    }
  } else {
    compose(mapping);
  }
  if (!hold || !surface_) {
    ringArea_ = {0, 0, 0, 0};
    if (const engine::GameObject* ringed = world.events().keyFocus())
      ringArea_ = drawFocusRing(renderer_, mapping, *ringed);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.endFrame();
  sprites_.endFrame();
}

void SceneRenderer::drawStraightInto(SDL_Surface* surface) {
  if (surface == surface_) return;
  surface_ = surface;
  if (frame_.texture) SDL_DestroyTexture(frame_.texture);
  frame_ = Frame{};
}

void SceneRenderer::compose(const CanvasMapping& mapping) {
  // Textures freed since the last frame may have left their addresses to new
  // ones: what was recorded then no longer compares.
  const std::uint64_t freed = sprites_.texturesFreed() + text_.texturesFreed() + discsFreed_;
  const int width = mapping.pixelWidth(), height = mapping.pixelHeight();
  const bool sameSize = frame_.width == width && frame_.height == height;
  if (!surface_ && (!frame_.texture || !sameSize)) {
    if (frame_.texture) SDL_DestroyTexture(frame_.texture);
    frame_.texture =
        SDL_RenderTargetSupported(renderer_)
            ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)
            : nullptr;
    if (frame_.texture) SDL_SetTextureBlendMode(frame_.texture, SDL_BLENDMODE_NONE);
    frame_.valid = false;
  }
  frame_.width = width;
  frame_.height = height;
  // Where the frame is drawn: the target itself, or the kept frame's texture.
  SDL_Texture* const into = surface_ ? nullptr : frame_.texture;
  if (!surface_ && (!frame_.texture || SDL_SetRenderTarget(renderer_, frame_.texture) != 0)) {
    // No render targets: every frame drawn whole.
    frame_.valid = false;
    clearCanvas(mapping);
    list_.play(renderer_, 0, list_.size());
    std::swap(previous_, list_);
    return;
  }
  const DrawList::OwnFills fills{&fillBlender_, into, surface_};
  const DrawList::OwnFills* own = ownFills_ ? &fills : nullptr;
  if (sameSize && freed == frame_.freed && frame_.valid) {
    // Only where the drawing differs from the last frame's (and where the focus ring went over it).
    const SDL_Rect canvas = canvasRect(mapping);
    std::vector<SDL_Rect> areas = list_.damage(previous_, canvas);
    SDL_Rect ring{0, 0, 0, 0};
    if (surface_ && SDL_IntersectRect(&ringArea_, &canvas, &ring)) areas.push_back(ring);
    const std::size_t from = areas.empty() ? 0 : baseFor(mapping, freed, areas);
    if (from > 0) SDL_SetRenderTarget(renderer_, into);
    const SDL_Color under = toSdl(canvasColour);
    for (const SDL_Rect& area : areas) {
      SDL_RenderSetClipRect(renderer_, &area);
      if (from > 0) {
        // What the unchanged first ops drew is kept in the base layer.
        const SDL_Rect kept{area.x - base_.box.x, area.y - base_.box.y, area.w, area.h};
        SDL_RenderCopy(renderer_, base_.texture, &kept, &area);
      } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, under.r, under.g, under.b, 255);
        SDL_RenderFillRect(renderer_, &area);
      }
      list_.play(renderer_, from, list_.size(), &area, own);
    }
  } else {
    clearCanvas(mapping);
    list_.play(renderer_, 0, list_.size(), nullptr, own);
  }
  lastCommon_ = list_.commonPrefix(previous_);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (into) SDL_RenderCopy(renderer_, into, nullptr, nullptr);
  frame_.valid = true;
  frame_.freed = freed;
  std::swap(previous_, list_);
}

void SceneRenderer::targetsLost() {
  frame_.valid = false;
  base_.count = 0;
}

std::size_t SceneRenderer::baseFor(const CanvasMapping& mapping, std::uint64_t freed,
                                   const std::vector<SDL_Rect>& areas) {
  const int width = mapping.pixelWidth(), height = mapping.pixelHeight();
  // The part of the frame being redrawn, with a margin, on the canvas.
  const SDL_Rect canvas = canvasRect(mapping);
  SDL_Rect wanted = areas.front();
  for (const SDL_Rect& area : areas) SDL_UnionRect(&wanted, &area, &wanted);
  wanted = {wanted.x - kBaseMargin, wanted.y - kBaseMargin, wanted.w + 2 * kBaseMargin,
            wanted.h + 2 * kBaseMargin};
  if (!SDL_IntersectRect(&wanted, &canvas, &wanted)) return 0;
  const bool sameTarget = base_.texture && base_.width == width && base_.height == height && base_.freed == freed;
  const bool still = sameTarget && base_.count > 0 && list_.commonPrefix(base_.ops) >= base_.count;
  // The ops this frame shares with the last one, when the last frame shared as
  // many with its own last: a settled backdrop under something that moves.
  const std::size_t common = list_.commonPrefix(previous_);
  const bool settled = common == lastCommon_ && common > 0 && common < list_.size();
  std::size_t count = common;
  SDL_Rect box = wanted;
  if (still && !(settled && common > base_.count)) {
    SDL_Rect both;
    SDL_UnionRect(&base_.box, &wanted, &both);
    if (SDL_RectEquals(&both, &base_.box)) return base_.count;
    // What moves went beyond it (a panel growing, a card flying): the same ops
    // over both places, with room for it to go on a while before the next growth.
    count = base_.count;
    const int room = 2 * kBaseMargin;
    both = {both.x - room, both.y - room, both.w + 2 * room, both.h + 2 * room};
    SDL_IntersectRect(&both, &canvas, &box);
  } else if (!settled) {
    // Out of date and nothing settled to keep: its memory back until there is.
    if (base_.texture) SDL_DestroyTexture(base_.texture);
    base_ = Base{};
    return 0;
  } else if (sameTarget) {
    SDL_UnionRect(&base_.box, &wanted, &box);  // what moved there lately may move there again
  }
  // Made anew over more than half the canvas, the layer would draw those ops
  // a second time in a frame that redraws most of them anyway (a new screen's
  // first frames): made one frame later, the two costs fall in two frames.
  const bool large = 2L * box.w * box.h > static_cast<long>(canvas.w) * canvas.h;
  if (!still && large && !heldBack_) {
    heldBack_ = true;
    return 0;
  }
  heldBack_ = false;
  box = list_.holdsFractions(count, box);
  if (!base_.texture || base_.box.w != box.w || base_.box.h != box.h) {
    if (base_.texture) SDL_DestroyTexture(base_.texture);
    base_ = Base{};
    base_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
    if (!base_.texture) return 0;
    SDL_SetTextureBlendMode(base_.texture, SDL_BLENDMODE_NONE);
  }
  base_.width = width;
  base_.height = height;
  base_.box = box;
  if (SDL_SetRenderTarget(renderer_, base_.texture) != 0) {
    base_.count = 0;
    return 0;
  }
  // The canvas colour under everything (the box lies on the canvas), then the ops, moved to its corner.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Color under = toSdl(canvasColour);
  SDL_SetRenderDrawColor(renderer_, under.r, under.g, under.b, 255);
  SDL_RenderClear(renderer_);
  const DrawList::OwnFills fills{&fillBlender_, base_.texture};
  list_.movedBy(count, {box.x, box.y}).play(renderer_, 0, count, nullptr, ownFills_ ? &fills : nullptr);
  base_.ops = list_;
  base_.count = count;
  base_.freed = freed;
  return count;
}

void SceneRenderer::visit(Target& target, const engine::GameObject& object, const ObjectGeometry& parent,
                          SDL_Rect clip) {
  if (!object.activeSelf() || object.isMarkedForDestroy()) return;
  ++stats_.objects;
  const ObjectGeometry g = engine::childGeometry(parent, object);
  const Affine toPixels = target.canvasToPixels * g.toCanvas;
  bool backFace = false;
  if (&object == target.cover) target.drawing = true;
  if (!target.drawing) {
    if (const auto* image = object.getComponent<engine::Image>()) prefetch(target, *image, g);
  } else {
    if (const auto* image = object.getComponent<engine::Image>())
      backFace = drawImage(target, *image, g, toPixels, clip);
    if (const auto* text = object.getComponent<engine::Text>(); text && drawLabels)
      drawText(target, *text, g, toPixels, clip);
  }
  // What lies on a two-sided sprite's front is hidden while its back shows.
  if (object.childCount() == 0 || backFace) return;
  if (object.getComponent<engine::RectMask>()) {
    const SDL_Rect inner = intersect(clip, boundsOf(toPixels, g.rect));
    if (inner.w <= 0 || inner.h <= 0) return;  // an empty clip rectangle would switch clipping off in SDL
    list_.clip(&inner);
    for (const auto& child : object.children()) visit(target, *child, g, inner);
    list_.clip(&clip);
    return;
  }
  for (const auto& child : object.children()) visit(target, *child, g, clip);
}

Color SceneRenderer::tintOf(const Target& target, const engine::Image& image) {
  Color colour = target.world.appearance().shown(image.color);
  if (auto it = target.buttonTints.find(&image); it != target.buttonTints.end())
    colour = multiply(colour, it->second);
  return colour;
}

void SceneRenderer::findCover(Target& target, const engine::GameObject& object, const ObjectGeometry& parent,
                              const SDL_Rect& canvas) {
  if (!object.activeSelf() || object.isMarkedForDestroy()) return;
  const ObjectGeometry g = engine::childGeometry(parent, object);
  // What the drawing may skip (a back face's front, a mask's inside) is no place for a cover.
  if (g.showsBack) return;
  if (const auto* image = object.getComponent<engine::Image>(); image && covers(target, *image, g, canvas))
    target.cover = &object;
  if (object.getComponent<engine::RectMask>()) return;
  for (const auto& child : object.children()) findCover(target, *child, g, canvas);
}

bool SceneRenderer::covers(const Target& target, const engine::Image& image, const ObjectGeometry& g,
                           const SDL_Rect& canvas) {
  if (toSdl(tintOf(target, image)).a != 255) return false;
  if (image.fillMethod != engine::FillMethod::None && image.fillAmount < 1) return false;
  const Affine toPixels = target.canvasToPixels * g.toCanvas;
  if (!isUpright(toPixels)) return false;
  if (image.sprite) {
    // Only a sprite already known to be opaque, drawn at its rectangle.
    if (image.preserveAspect) return false;
    const float s = target.mapping.scale();
    const int pw = static_cast<int>(std::ceil(g.rect.width * s)),
              ph = static_cast<int>(std::ceil(g.rect.height * s));
    if (!sprites_.knownOpaque(*image.sprite, pw, ph)) return false;
  } else if (image.cornerRadius > 0) {
    return false;
  }
  const Rect& r = g.rect;
  const Vec2 topLeft = toPixels.apply({r.x, r.y + r.height});
  const Vec2 bottomRight = toPixels.apply({r.x + r.width, r.y});
  return std::round(topLeft.x) <= static_cast<float>(canvas.x) &&
         std::round(topLeft.y) <= static_cast<float>(canvas.y) &&
         std::round(bottomRight.x) >= static_cast<float>(canvas.x + canvas.w) &&
         std::round(bottomRight.y) >= static_cast<float>(canvas.y + canvas.h);
}

void SceneRenderer::prefetch(const Target& target, const engine::Image& image, const ObjectGeometry& g) {
  if (!image.sprite || g.showsBack || g.rect.width <= 0 || g.rect.height <= 0) return;
  const float s = target.mapping.scale();
  sprites_.prefetch(*image.sprite, static_cast<int>(std::ceil(g.rect.width * s)),
                    static_cast<int>(std::ceil(g.rect.height * s)), toSdl(tintOf(target, image)));
}

bool SceneRenderer::drawImage(Target& target, const engine::Image& image, const ObjectGeometry& g,
                              const Affine& toPixels, const SDL_Rect& clip) {
  const Color colour = tintOf(target, image);
  if (colour.a <= 0.002f || image.fillAmount <= 0 || g.rect.width <= 0 || g.rect.height <= 0) return false;
  const SDL_Rect bounds = boundsOf(toPixels, g.rect);
  if (!SDL_HasIntersection(&bounds, &clip)) return false;
  ++stats_.images;
  Rect rect = g.rect;
  const float s = target.mapping.scale();
  SpriteLibrary::Texture texture;
  bool mirrored = false;
  if (image.sprite) {
    const engine::Sprite& sprite = *image.sprite;
    if (image.preserveAspect && sprite.width > 0 && sprite.height > 0) {
      const float aspect = sprite.width / sprite.height;
      if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        rect.x += (rect.width - w) / 2;
        rect.width = w;
      } else {
        const float h = rect.width / aspect;
        rect.y += (rect.height - h) / 2;
        rect.height = h;
      }
    }
    const int pw = static_cast<int>(std::ceil(rect.width * s)), ph = static_cast<int>(std::ceil(rect.height * s));
    // Barely seen now (zooming in, turning edge on, coming in over an edge):
    // it may show once painted (ahead), a frame or two on.
    const SDL_Rect seen = intersect(bounds, clip);
    const bool barelyShown = 4 * static_cast<long>(seen.w) * seen.h < static_cast<long>(pw) * ph;
    if (g.showsBack) {
      texture = sprites_.back(sprite, pw, ph, barelyShown);
      if (texture.pending) return true;       // the back, once painted: the front's parts stay hidden
      mirrored = texture.texture != nullptr;  // the back design reads the right way round
    }
    if (!texture.texture) texture = sprites_.get(sprite, pw, ph, toSdl(colour), barelyShown);
    if (texture.pending) return false;  // shown once painted, a frame or two on
  }
  const SDL_Color c = texture.tinted ? SDL_Color{255, 255, 255, 255} : toSdl(colour);
  float u0 = mirrored ? 1.0f : 0.0f, u1 = mirrored ? 0.0f : 1.0f, v0 = 0, v1 = 1;
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  switch (image.fillMethod) {
    case engine::FillMethod::Horizontal:
      rect.width *= fill;
      u1 = u0 + (u1 - u0) * fill;
      break;
    case engine::FillMethod::Vertical:
      rect.height *= fill;
      v0 = 1 - fill;
      break;
    case engine::FillMethod::Radial360:
      if (fill < 1) {
        radial(sprites_.whole(texture), toPixels, rect, fill, image.fillClockwise, c);
        return mirrored;
      }
      break;
    case engine::FillMethod::None: break;
  }
  if (rect.width <= 0 || rect.height <= 0) return mirrored;
  if (!texture.texture && image.cornerRadius > 0) {
    roundedRect(toPixels, rect, image.cornerRadius, s, c);
    return false;
  }
  quad(texture.texture, texture.width, texture.height, toPixels, rect, u0, v0, u1, v1, c, false, &texture);
  return mirrored;
}

Color SceneRenderer::labelColour(const engine::World& world, const engine::Text& text) {
  const engine::Appearance& look = world.appearance();
  const Color colour = look.shown(text.color);
  if (look.leastTextContrast <= 0) return colour;
  // The face: the last image drawn before the label under its middle, looked
  // for from the label outwards (its own, the siblings before it, its
  // parent's, ...) among images that mostly hide what is behind them. A sprite
  // (a card, a pack's art) has colours of its own: the label is left alone.
  const engine::GameObject& self = text.gameObject();
  const engine::ObjectGeometry g = engine::geometryOf(self);
  const engine::Vec2 middle = g.toCanvas.apply(g.rect.center());
  enum class Found { None, Sprite, Face };
  Color face;
  auto faceOf = [&](const engine::GameObject& o, bool mustContain) {
    const auto* image = o.getComponent<engine::Image>();
    if (!image || !o.activeInHierarchy()) return Found::None;
    if (mustContain && !engine::containsCanvasPoint(o, middle)) return Found::None;
    if (image->sprite) return Found::Sprite;
    face = look.shown(image->color);
    // A button tints its own face (as drawImage does).
    if (const auto* button = o.getComponent<engine::Button>();
        button && (!button->targetGraphic || button->targetGraphic.get() == image))
      face = multiply(face, button->interactable ? button->normalColor : button->disabledColor);
    return face.a < 0.6f ? Found::None : Found::Face;
  };
  for (const engine::GameObject* o = &self; o; o = o->parent()) {
    Found found = faceOf(*o, o != &self);
    if (found == Found::None && o->parent()) {
      const auto& siblings = o->parent()->children();
      auto at = std::find_if(siblings.begin(), siblings.end(), [o](const auto& c) { return c.get() == o; });
      while (found == Found::None && at != siblings.begin()) found = faceOf(**--at, true);
    }
    if (found == Found::Sprite) return colour;
    if (found == Found::Face) return engine::readableOn(colour, face.withAlpha(1), look.leastTextContrast);
  }
  return colour;
}

const TextBlock& SceneRenderer::layoutOf(const engine::World& world, const engine::Text& text,
                                         const ObjectGeometry& g, const CanvasMapping& mapping) {
  const float s = mapping.scale();
  return text_.layout(text, g.rect.width * s, g.rect.height * s, s, world.appearance().textScale);
}

void SceneRenderer::drawText(Target& target, const engine::Text& text, const ObjectGeometry& g,
                             const Affine& toPixels, const SDL_Rect& clip) {
  if (g.showsBack || text.text.empty() || text.color.a <= 0.002f || !fonts_.available()) return;
  const SDL_Rect bounds = boundsOf(toPixels, g.rect);
  // Labels may overflow their rectangle a little (descenders, long words): test a grown box.
  const SDL_Rect grown{bounds.x - bounds.w / 2 - 8, bounds.y - bounds.h / 2 - 8, bounds.w * 2 + 16,
                       bounds.h * 2 + 16};
  if (!SDL_HasIntersection(&grown, &clip)) return;
  const float s = target.mapping.scale();
  const TextBlock& block =
      text_.layout(text, g.rect.width * s, g.rect.height * s, s, target.world.appearance().textScale);
  if (block.lines.empty()) return;
  ++stats_.labels;
  // Lines are rasterised in the label's colour, so drawing them needs no colour modulation.
  const SDL_Color c = toSdl(labelProbe ? *labelProbe : labelColour(target.world, text));
  const SDL_Color alphaOnly{255, 255, 255, c.a};
  const float lineSkip = static_cast<float>(block.lineSkip) / s;
  const float blockHeight = lineSkip * static_cast<float>(block.lines.size());
  const Rect& r = g.rect;
  using A = engine::TextAlign;
  const A a = text.alignment;
  float top = r.y + r.height / 2 + blockHeight / 2;  // middle rows
  if (a == A::TopLeft || a == A::Top || a == A::TopRight) top = r.y + r.height;
  if (a == A::BottomLeft || a == A::Bottom || a == A::BottomRight) top = r.y + blockHeight;
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const TextCache::LineTexture line = text_.line(text.fontStyle, block.pixelSize, block.lines[i], c);
    if (!line.texture) continue;
    const float w = static_cast<float>(line.width) / s, h = static_cast<float>(line.height) / s;
    float x = r.x + (r.width - w) / 2;
    if (a == A::TopLeft || a == A::Left || a == A::BottomLeft) x = r.x;
    if (a == A::TopRight || a == A::Right || a == A::BottomRight) x = r.x + r.width - w;
    const float lineTop = top - lineSkip * static_cast<float>(i);
    quad(line.texture, line.width, line.height, toPixels, {x, lineTop - h, w, h}, 0, 0, 1, 1, alphaOnly, true);
  }
  // The caret of a focused input field, blinking, after the last line.
  if (const engine::InputField* field = target.focused;
      field && field->textComponent.get() == &text && std::fmod(target.world.time().unscaledTime, 1.0) < 0.5) {
    const float lastWidth = static_cast<float>(block.widths.back()) / s;
    float x = r.x + (r.width + lastWidth) / 2;
    if (a == A::TopLeft || a == A::Left || a == A::BottomLeft) x = r.x + lastWidth;
    if (a == A::TopRight || a == A::Right || a == A::BottomRight) x = r.x + r.width;
    const float lineTop = top - lineSkip * static_cast<float>(block.lines.size() - 1);
    quad(nullptr, 0, 0, toPixels, {x + 2, lineTop - lineSkip * 0.9f, 3, lineSkip * 0.8f}, 0, 0, 1, 1, c);
  }
}

void SceneRenderer::quad(SDL_Texture* texture, int tw, int th, const Affine& m, const Rect& r, float u0, float v0,
                         float u1, float v1, SDL_Color c, bool snapToTexture,
                         const SpriteLibrary::Texture* sprite) {
  ++stats_.drawCalls;
  // Mirrored left to right with its texture mirrored too (a back design past
  // the half turn): the upright copy it equals, which the software renderer
  // draws many times faster than textured triangles.
  const bool mirroredTwice = isMirrored(m) && u0 > u1;
  if ((isUpright(m) && u0 <= u1 && v0 <= v1) || (mirroredTwice && v0 <= v1)) {
    Vec2 topLeft = m.apply({r.x, r.y + r.height});
    Vec2 bottomRight = m.apply({r.x + r.width, r.y});
    if (mirroredTwice) {
      std::swap(topLeft.x, bottomRight.x);
      std::swap(u0, u1);
    }
    SDL_FRect dst{std::round(topLeft.x), std::round(topLeft.y), std::round(bottomRight.x) - std::round(topLeft.x),
                  std::round(bottomRight.y) - std::round(topLeft.y)};
    if (!texture) {
      fillRect(dst, c);
      return;
    }
    const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                       static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw)))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th))))};
    // Text at its own size is copied pixel for pixel, so it stays sharp.
    if (snapToTexture && std::fabs(dst.w - static_cast<float>(src.w)) < 1.5f &&
        std::fabs(dst.h - static_cast<float>(src.h)) < 1.5f) {
      dst.w = static_cast<float>(src.w);
      dst.h = static_cast<float>(src.h);
    }
    if (sprite && sprite->inset > 0 && src.x == 0 && src.y == 0 && src.w == tw && src.h == th &&
        dst.w == static_cast<float>(tw) && dst.h == static_cast<float>(th)) {
      copyInPieces(*sprite, dst, c);
      return;
    }
    if (sprite && sprite->columns && !(texture = sprites_.whole(*sprite))) return;
    list_.copy(texture, src, dst, c, blendFor(texture, c));
    return;
  }
  const Vec2 corners[4] = {{r.x, r.y + r.height},
                           {r.x + r.width, r.y + r.height},
                           {r.x + r.width, r.y},
                           {r.x, r.y}};
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = m.apply(corners[i]);
    vertices[i] = {{p.x, p.y}, c, uv[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  if (sprite && sprite->columns && !(texture = sprites_.whole(*sprite))) return;
  // Blended: the edges of a turned quad.
  list_.geometry(texture, SDL_Color{255, 255, 255, 254}, SDL_BLENDMODE_BLEND, vertices, 4, indices, 6);
}

void SceneRenderer::copyInPieces(const SpriteLibrary::Texture& sprite, const SDL_FRect& dst, SDL_Color c) {
  // A shadow's or an outline's middle is one colour (or nothing): copying it
  // pixel by pixel through the blender costs far more than a fill.
  const int w = sprite.width, h = sprite.height, e = sprite.inset;
  const float fe = static_cast<float>(e);
  const SDL_BlendMode blend = blendFor(sprite.texture, c);
  // From the full image, or from the edges it is kept as (the same pixels).
  SDL_Texture* const from[4] = {sprite.texture, sprite.texture, sprite.columns ? sprite.columns : sprite.texture,
                                sprite.columns ? sprite.columns : sprite.texture};
  const bool edges = sprite.columns != nullptr;
  const SDL_Rect src[4] = {{0, 0, w, e},
                           {0, edges ? e : h - e, w, e},
                           {0, edges ? 0 : e, e, h - 2 * e},
                           {edges ? e : w - e, edges ? 0 : e, e, h - 2 * e}};
  const SDL_FRect to[4] = {{dst.x, dst.y, dst.w, fe},
                           {dst.x, dst.y + dst.h - fe, dst.w, fe},
                           {dst.x, dst.y + fe, fe, dst.h - 2 * fe},
                           {dst.x + dst.w - fe, dst.y + fe, fe, dst.h - 2 * fe}};
  for (int i = 0; i < 4; ++i) {
    if (src[i].w > 0 && src[i].h > 0) list_.copy(from[i], src[i], to[i], c, blend);
  }
  auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
  const SDL_Color middle{times(sprite.interior.r, c.r), times(sprite.interior.g, c.g),
                         times(sprite.interior.b, c.b), times(sprite.interior.a, c.a)};
  if (middle.a > 0 && w > 2 * e && h > 2 * e)
    fillRect({dst.x + fe, dst.y + fe, dst.w - 2 * fe, dst.h - 2 * fe}, middle);
  stats_.drawCalls += 4;
}

SDL_BlendMode SceneRenderer::blendFor(SDL_Texture* texture, SDL_Color c) {
  // Opaque textures copy without blending while fully opaque.
  return SpriteLibrary::isOpaque(texture) && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void SceneRenderer::fillRect(const SDL_FRect& rect, SDL_Color c) { list_.fill(rect, c); }

void SceneRenderer::roundedRect(const Affine& m, const Rect& r, float radius, float pixelsPerUnit, SDL_Color c) {
  radius = std::min({radius, r.width / 2, r.height / 2});
  const int pixelRadius = std::max(1, static_cast<int>(std::lround(radius * pixelsPerUnit)));
  // Discs are made in the fill's colour, so corners blit without colour modulation.
  SDL_Texture* disc = discTexture(pixelRadius, c);
  const SDL_Color alphaOnly{255, 255, 255, c.a};
  if (!disc || radius * pixelsPerUnit < 0.75f) {
    quad(nullptr, 0, 0, m, r, 0, 0, 1, 1, c);
    return;
  }
  const float xs[4] = {r.x, r.x + radius, r.x + r.width - radius, r.x + r.width};
  const float ys[4] = {r.y + r.height, r.y + r.height - radius, r.y + radius, r.y};  // top to bottom
  const float us[4] = {0, 0.5f, 0.5f, 1};
  if (std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f) {
    // Corners from the disc texture, the cross between them as three filled bands,
    // all on whole pixels so neighbouring pieces neither overlap nor gap. A
    // mirrored one (a card turning) is the same shape: drawn as upright, not as
    // textured triangles, which the software renderer fills many times slower.
    float px[4], py[4];
    for (int i = 0; i < 4; ++i) {
      px[i] = std::round(m.apply({xs[i], 0}).x);
      py[i] = std::round(m.apply({0, ys[i]}).y);
    }
    if (px[0] > px[3]) std::reverse(px, px + 4);
    if (py[0] > py[3]) std::reverse(py, py + 4);
    const int d = 2 * pixelRadius;
    const SDL_Rect src[4] = {{0, 0, pixelRadius, pixelRadius},
                             {d - pixelRadius, 0, pixelRadius, pixelRadius},
                             {0, d - pixelRadius, pixelRadius, pixelRadius},
                             {d - pixelRadius, d - pixelRadius, pixelRadius, pixelRadius}};
    const SDL_FRect dst[4] = {{px[0], py[0], px[1] - px[0], py[1] - py[0]},
                              {px[2], py[0], px[3] - px[2], py[1] - py[0]},
                              {px[0], py[2], px[1] - px[0], py[3] - py[2]},
                              {px[2], py[2], px[3] - px[2], py[3] - py[2]}};
    for (int i = 0; i < 4; ++i) {
      if (dst[i].w > 0 && dst[i].h > 0) list_.copy(disc, src[i], dst[i], alphaOnly, SDL_BLENDMODE_BLEND);
    }
    const SDL_FRect bands[3] = {{px[1], py[0], px[2] - px[1], py[1] - py[0]},
                                {px[0], py[1], px[3] - px[0], py[2] - py[1]},
                                {px[1], py[2], px[2] - px[1], py[3] - py[2]}};
    for (const SDL_FRect& band : bands) {
      if (band.w > 0 && band.h > 0) fillRect(band, c);
    }
    stats_.drawCalls += 7;
    return;
  }
  // Turned: a 4 x 4 grid of vertices, nine cells, one geometry call.
  vertices_.clear();
  indices_.clear();
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = m.apply({xs[i], ys[j]});
      vertices_.push_back({{p.x, p.y}, alphaOnly, {us[i], us[j]}});
    }
  }
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const int a = j * 4 + i, b = a + 1, d = a + 4, e = d + 1;
      indices_.insert(indices_.end(), {a, b, e, a, e, d});
    }
  }
  ++stats_.drawCalls;
  list_.geometry(disc, SDL_Color{255, 255, 255, 255}, SDL_BLENDMODE_BLEND, vertices_.data(),
                 static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
}

void SceneRenderer::radial(SDL_Texture* texture, const Affine& m, const Rect& r, float amount, bool clockwise,
                           SDL_Color c) {
  // A fan from the centre, starting at twelve o'clock, along the rectangle's edge.
  const Vec2 centre = r.center();
  const float hw = r.width / 2, hh = r.height / 2;
  auto edgePoint = [&](float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                             std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
    return Vec2{centre.x + dx * t, centre.y + dy * t};
  };
  constexpr float kPi = std::numbers::pi_v<float>;
  const float start = kPi / 2;
  const float sweep = (clockwise ? -1.0f : 1.0f) * amount * 2 * kPi;
  const int steps = std::max(2, static_cast<int>(std::ceil(amount * 64)));
  vertices_.clear();
  indices_.clear();
  auto vertex = [&](Vec2 p) {
    const Vec2 px = m.apply(p);
    const SDL_FPoint uv{(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height};
    vertices_.push_back({{px.x, px.y}, c, uv});
  };
  vertex(centre);
  for (int i = 0; i <= steps; ++i)
    vertex(edgePoint(start + sweep * static_cast<float>(i) / static_cast<float>(steps)));
  for (int i = 1; i <= steps; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  ++stats_.drawCalls;
  list_.geometry(texture, SDL_Color{255, 255, 255, 255}, blendFor(texture, c), vertices_.data(),
                 static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace front
