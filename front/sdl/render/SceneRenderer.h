// Draws the engine's scene graph with an SDL renderer (a window's, or a software
// renderer on a surface): the active hierarchy depth first, parent before
// children, siblings in order; on each object its image, then its label.
// Images: sprite or flat colour (rounded corners), tint and alpha, fill amount
// (horizontal, vertical, radial), rotation, scale, and the card turn about the
// vertical axis (narrowing, and past 90 degrees the back design of the sprite's
// kind, which hides the children on its front; without a back design the image
// shows mirrored). Labels are not drawn on a back. Objects with a RectMask clip their children. Buttons tint
// their target graphic with their normal or disabled colour. The bars around
// the letterboxed canvas stay dark. The keyboard's focus ring goes over everything.
// A frame is recorded first (DrawList) and drawn only where it differs from the
// last one; nothing under the last opaque image covering the whole canvas is drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Colour.h"
#include "engine/ui/Geometry.h"
#include "front/sdl/render/CanvasMapping.h"
#include "front/sdl/render/DrawList.h"
#include "front/sdl/render/FillBlender.h"
#include "front/sdl/render/Fonts.h"
#include "front/sdl/render/TextCache.h"
#include "front/sdl/sprites/SpriteLibrary.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace front {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, Fonts& fonts, SpriteLibrary& sprites);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the target and draws one frame of the world (does not present).
  void draw(const engine::World& world, const CanvasMapping& mapping);

  // The renderer draws on `surface` (a headless target of ours, ARGB8888),
  // which keeps its pixels from one frame to the next and on which nothing
  // else draws: frames are then redrawn in it where they differ, without a
  // kept copy of the last frame. Null: the renderer's target is not to be
  // relied on (a window's), so the last frame is kept in a texture of its own.
  void drawStraightInto(SDL_Surface* surface);

  // The renderer's targets lost their pixels (a driver's SDL_RENDER_TARGETS_RESET):
  // the next frame is drawn whole, the kept layer made again.
  void targetsLost();
  // The kept frame and layer (null when there is none), for tests that spoil them as a reset does.
  std::vector<SDL_Texture*> keptTargets() const { return {frame_.texture, base_.texture}; }

  // Off: everything but the labels (what is behind each label, for checks of its contrast).
  bool drawLabels = true;
  // Set: every label drawn in this one opaque colour (where each label's glyphs show, for checks).
  std::optional<engine::Color> labelProbe;
  // How a label is laid out when drawn (lines, sizes, whether they fit its rectangle), at the world's text scale.
  const TextBlock& layoutOf(const engine::World& world, const engine::Text& text, const engine::ObjectGeometry& g,
                            const CanvasMapping& mapping);

  // A label's colour as drawn: the world's palette, and with a least text
  // contrast, white or black where it would not stand out from its flat face.
  static engine::Color labelColour(const engine::World& world, const engine::Text& text);

  engine::Color barColour = engine::Color::rgba8(0x02, 0x0B, 0x08);
  engine::Color canvasColour = engine::Color::rgba8(0x06, 0x21, 0x1A);  // under everything

  struct Stats {
    int objects = 0;
    int images = 0;
    int labels = 0;
    int drawCalls = 0;
  };
  const Stats& lastFrame() const { return stats_; }

 private:
  struct Target;  // the state of one draw() call
  void visit(Target& target, const engine::GameObject& object, const engine::ObjectGeometry& parent,
             SDL_Rect clip);
  static engine::Color tintOf(const Target& target, const engine::Image& image);
  void findCover(Target& target, const engine::GameObject& object, const engine::ObjectGeometry& parent,
                 const SDL_Rect& canvas);
  bool covers(const Target& target, const engine::Image& image, const engine::ObjectGeometry& g,
              const SDL_Rect& canvas);
  void prefetch(const Target& target, const engine::Image& image, const engine::ObjectGeometry& g);
  // True when it drew a sprite's back design.
  bool drawImage(Target& target, const engine::Image& image, const engine::ObjectGeometry& g,
                 const engine::Affine& toPixels, const SDL_Rect& clip);
  void drawText(Target& target, const engine::Text& text, const engine::ObjectGeometry& g,
                const engine::Affine& toPixels, const SDL_Rect& clip);
  void quad(SDL_Texture* texture, int textureWidth, int textureHeight, const engine::Affine& toPixels,
            const engine::Rect& local, float u0, float v0, float u1, float v1, SDL_Color colour,
            bool snapToTexture = false, const SpriteLibrary::Texture* sprite = nullptr);
  // An unscaled copy of a sprite with a uniform middle: its edges, and the middle as a fill (or nothing).
  void copyInPieces(const SpriteLibrary::Texture& sprite, const SDL_FRect& dst, SDL_Color colour);
  void fillRect(const SDL_FRect& rect, SDL_Color colour);
  static SDL_BlendMode blendFor(SDL_Texture* texture, SDL_Color colour);
  void clearCanvas(const CanvasMapping& mapping);
  // Plays the recorded frame: where it differs from the last one, or whole.
  void compose(const CanvasMapping& mapping);
  void roundedRect(const engine::Affine& toPixels, const engine::Rect& local, float radius, float pixelsPerUnit,
                   SDL_Color colour);
  void radial(SDL_Texture* texture, const engine::Affine& toPixels, const engine::Rect& local, float amount,
              bool clockwise, SDL_Color colour);
  SDL_Texture* discTexture(int radius, SDL_Color colour);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  SpriteLibrary& sprites_;
  TextCache text_;
  std::map<std::uint64_t, SDL_Texture*> discs_;  // by radius and colour
  Stats stats_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::uint64_t discsFreed_ = 0;
  // Software drawing: large translucent fills into the frame are blended by us.
  bool ownFills_ = false;
  FillBlender fillBlender_;
  DrawList list_, previous_;  // this frame's drawing, the last frame's
  // The last frame as drawn (without the focus ring): the next one redraws
  // only where its drawing differs, then copies it to the target.
  struct Frame {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool valid = false;
    std::uint64_t freed = 0;  // textures freed when it was drawn
  };
  Frame frame_;
  // Set: the target surface itself holds the last frame (frame_ has no texture).
  SDL_Surface* surface_ = nullptr;
  SDL_Rect ringArea_{0, 0, 0, 0};  // where the last frame's focus ring went over it
  // The first ops of a frame that stay the same from frame to frame (a panel
  // over its backdrop, under a list that scrolls), drawn once: a redrawn area
  // starts from a copy of it and plays only the ops after them. It holds only
  // the part of the frame that is being redrawn (what moves, with a margin).
  struct Base {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of the target
    SDL_Rect box{0, 0, 0, 0};   // the part of the target it holds (its texture's size)
    DrawList ops;               // the frame it was drawn from
    std::size_t count = 0;      // how many of its ops it holds
    std::uint64_t freed = 0;
  };
  Base base_;
  std::size_t lastCommon_ = 0;  // ops the last frame shared with the one before
  bool heldBack_ = false;       // the last frame put off making a large base layer
  // A screen uncovered with much new text (a loading panel gone as a new scene
  // starts) shows a frame later: its labels are made while the last frame,
  // the cover, stays, and the next frame only plays them. Compared, never followed.
  const engine::GameObject* lastCover_ = nullptr;
  bool heldUncovered_ = false;  // the last frame did that
  static constexpr std::uint64_t kHoldFromNewLines = 16;
  static constexpr int kBaseMargin = 32;  // pixels round what moves, so it may move on a little
  // Where redrawing `areas` may start (0: from the beginning), making the base layer when it pays.
  std::size_t baseFor(const CanvasMapping& mapping, std::uint64_t freed, const std::vector<SDL_Rect>& areas);
};

}  // namespace front
