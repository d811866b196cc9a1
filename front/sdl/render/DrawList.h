// A frame's drawing as a list of renderer calls (copies, fills, triangles and
// clip changes, each with the texture state it needs), recorded first and
// played afterwards, so that frames can be compared: only the places where
// the calls differ from the last frame's need drawing again.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "front/sdl/render/FillBlender.h"

namespace front {

class DrawList {
 public:
  void clear();
  std::size_t size() const { return ops_.size(); }

  // The clip rectangle from here on (null: none).
  void clip(const SDL_Rect* rect);
  // A copy of part of a texture drawn with this modulation and blend mode.
  void copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color modulation,
            SDL_BlendMode blend);
  // A filled rectangle (blended unless opaque).
  void fill(const SDL_FRect& rect, SDL_Color colour);
  // Triangles; a texture with this modulation and blend mode.
  void geometry(SDL_Texture* texture, SDL_Color modulation, SDL_BlendMode blend, const SDL_Vertex* vertices,
                int vertexCount, const int* indices, int indexCount);

  // Large translucent fills blended by `blender` into `target` (the
  // renderer's current target), or into `surface` when the renderer draws
  // straight on that, instead of by the renderer.
  struct OwnFills {
    FillBlender* blender = nullptr;
    SDL_Texture* target = nullptr;
    SDL_Surface* surface = nullptr;
  };
  // Draws ops [from, to) with the clip rectangle in force at `from`, all of
  // it inside `limit` when given.
  void play(SDL_Renderer* renderer, std::size_t from, std::size_t to, const SDL_Rect* limit = nullptr,
            const OwnFills* own = nullptr) const;

  // Ops [0, count) moved by (-origin.x, -origin.y), to draw a part of the
  // frame at a texture's corner. Ops on whole pixels land on the same pixels
  // moved; so do ops on fractional ones (triangles) while their coordinates
  // stay positive, which holdsFractions tells how far to keep.
  DrawList movedBy(std::size_t count, SDL_Point origin) const;
  // `box` grown left and up (not past 0) over the ops of [0, count) that lie
  // on fractional pixels and reach into it: drawn moved to its corner, those
  // then keep their coordinates positive, so they round as they do in place.
  SDL_Rect holdsFractions(std::size_t count, SDL_Rect box) const;

  // How many ops from the start are the same as `other`'s.
  std::size_t commonPrefix(const DrawList& other) const;

  // Where drawing this list can differ from drawing `before`: a few rectangles
  // (within `bounds`) covering every op that differs, as it was and as it is.
  std::vector<SDL_Rect> damage(const DrawList& before, const SDL_Rect& bounds) const;

 private:
  enum class Kind : Uint8 { Clip, NoClip, Copy, Fill, Geometry };
  struct Op {
    Kind kind = Kind::Copy;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color colour{0, 0, 0, 0};  // a copy's modulation, a fill's colour, a triangle texture's modulation
    SDL_Texture* texture = nullptr;
    SDL_Rect src{0, 0, 0, 0};  // a copy's source; a clip's rectangle
    SDL_FRect dst{0, 0, 0, 0};
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };
  bool same(const Op& a, const DrawList& other, const Op& b) const;
  // The clip rectangle each op draws under (none: a very large one).
  std::vector<SDL_Rect> clipsInForce() const;
  // The pixels an op may touch (a clip change: its rectangle).
  SDL_Rect extent(const Op& op) const;
  static void applyTextureState(const Op& op);
  // A blended fill done by the blender; false: left to the renderer.
  static bool ownFill(SDL_Renderer* renderer, const OwnFills& own, const Op& op, const SDL_Rect& drawable);

  std::vector<Op> ops_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace front
