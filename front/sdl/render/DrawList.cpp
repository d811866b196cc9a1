// Recording and playing renderer calls.
#include "front/sdl/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace front {

namespace {

// Records a frame's renderer calls as ops, compares them with another frame's and replays any
// range of them. Triangle data sits in two shared arrays that each geometry op points into by
// offset, so ops, vertices and indices must be appended and cleared together. Clip changes are ops
// too: an op's effect depends on the last clip op before it, which play() finds by walking back
// and the comparisons get from clipsInForce(). damage() yields the rectangles to redraw, and
// play() can confine a replay to one of them through its limit.
bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Without a texture this gives plain white and no blending, the values SDL_Texture queries could
// not fill in.
SDL_Color textureState(SDL_Texture* texture, SDL_BlendMode& blend) {
  SDL_Color c{255, 255, 255, 255};
  blend = SDL_BLENDMODE_NONE;
  if (!texture) return c;
  SDL_GetTextureColorMod(texture, &c.r, &c.g, &c.b);
  SDL_GetTextureAlphaMod(texture, &c.a);
  SDL_GetTextureBlendMode(texture, &blend);
  return c;
}

}  // namespace

void DrawList::clear() {
  ops_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::clip(const SDL_Rect* rect) {
  Op op;
  // The rectangle is copied into the op, so the caller's may go away before playing.
  op.kind = rect ? Kind::Clip : Kind::NoClip;
  if (rect) op.src = *rect;
  ops_.push_back(op);
}

void DrawList::copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color modulation,
                    SDL_BlendMode blend) {
  Op op;
  op.kind = Kind::Copy;
  op.texture = texture;
  op.src = src;
  op.dst = dst;
  op.colour = modulation;
  op.blend = blend;
  ops_.push_back(op);
}

void DrawList::fill(const SDL_FRect& rect, SDL_Color colour) {
  Op op;
  op.kind = Kind::Fill;
  op.dst = rect;
  op.colour = colour;
  // Opaque fills are plain stores; the software renderer's blending fill is far slower.
  op.blend = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  ops_.push_back(op);
}

void DrawList::geometry(SDL_Texture* texture, SDL_Color modulation, SDL_BlendMode blend,
                        const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  Op op;
  op.kind = Kind::Geometry;
  op.texture = texture;
  op.colour = modulation;
  op.blend = blend;
  // Offsets, not pointers, because later inserts may move the arrays. The index values stay
  // relative to the op's own first vertex.
  op.firstVertex = static_cast<int>(vertices_.size());
  op.vertexCount = vertexCount;
  op.firstIndex = static_cast<int>(indices_.size());
  op.indexCount = indexCount;
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  indices_.insert(indices_.end(), indices, indices + indexCount);
  ops_.push_back(op);
}

// The state belongs to the texture and outlasts a play, so it is read back from SDL rather than
// assumed from the op before.
void DrawList::applyTextureState(const Op& op) {
  // Changing a texture's state makes the software renderer rebuild its blit
  // set-up: only change what differs.
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  const SDL_Color now = textureState(op.texture, blend);
  if (now.r != op.colour.r || now.g != op.colour.g || now.b != op.colour.b)
    SDL_SetTextureColorMod(op.texture, op.colour.r, op.colour.g, op.colour.b);
  if (now.a != op.colour.a) SDL_SetTextureAlphaMod(op.texture, op.colour.a);
  if (blend != op.blend) SDL_SetTextureBlendMode(op.texture, op.blend);
}

// Replays the ops in order, passing each clip change through setClip so that it stays within
// `limit`. `from` must not exceed size(); only `to` is cut to it. The renderer keeps the last clip
// rectangle, draw colour and blend mode when this returns.
void DrawList::play(SDL_Renderer* renderer, std::size_t from, std::size_t to, const SDL_Rect* limit,
                    const OwnFills* own) const {
  to = std::min(to, ops_.size());
  // The pixels drawing may touch now: the clip rectangle within the target.
  SDL_Rect targetBounds{0, 0, 0, 0};
  if (own && own->surface) targetBounds = {0, 0, own->surface->w, own->surface->h};
  else if (own) SDL_QueryTexture(own->target, nullptr, nullptr, &targetBounds.w, &targetBounds.h);
  // Follows the renderer's clip rectangle, because the blender's fills need the allowed pixels
  // worked out here. It is kept up to date only when `own` is given.
  SDL_Rect drawable = targetBounds;
  auto setClip = [&](const SDL_Rect* rect) {
    if (!limit) {
      SDL_RenderSetClipRect(renderer, rect);
      if (own && rect && !SDL_IntersectRect(rect, &targetBounds, &drawable)) drawable = {0, 0, 0, 0};
      if (own && !rect) drawable = targetBounds;
      return;
    }
    SDL_Rect inside = *limit;
    if (rect && !SDL_IntersectRect(rect, limit, &inside)) inside = {limit->x, limit->y, 0, 0};
    // An empty clip rectangle would switch clipping off: clip to one pixel off the target then.
    if (inside.w <= 0 || inside.h <= 0) inside = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer, &inside);
    // The off-target pixel meets no target pixel, so drawable becomes empty and ownFill() then
    // skips its fills.
    if (own && !SDL_IntersectRect(&inside, &targetBounds, &drawable)) drawable = {0, 0, 0, 0};
  };
  // The clip rectangle in force where the playing starts.
  const Op* clipOp = nullptr;
  // Counts down from the op before `from`; testing before decrementing lets the unsigned index
  // stop at 0.
  for (std::size_t i = from; i-- > 0;) {
    if (ops_[i].kind == Kind::Clip || ops_[i].kind == Kind::NoClip) {
      clipOp = &ops_[i];
      break;
    }
  }
  // Also called when no clip op was found: the renderer may still hold an older rectangle, and
  // `limit` has to apply from the first op.
  setClip(clipOp && clipOp->kind == Kind::Clip ? &clipOp->src : nullptr);
  for (std::size_t i = from; i < to; ++i) {
    const Op& op = ops_[i];
    switch (op.kind) {
      case Kind::Clip: setClip(&op.src); break;
      case Kind::NoClip: setClip(nullptr); break;
      case Kind::Copy:
        applyTextureState(op);
        SDL_RenderCopyF(renderer, op.texture, &op.src, &op.dst);
        break;
      case Kind::Fill:
        // A false result means the blender did not take the fill, and the renderer draws it below.
        if (own && op.blend == SDL_BLENDMODE_BLEND && ownFill(renderer, *own, op, drawable)) break;
        SDL_SetRenderDrawBlendMode(renderer, op.blend);
        SDL_SetRenderDrawColor(renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
        SDL_RenderFillRectF(renderer, &op.dst);
        break;
      case Kind::Geometry:
        // Without a texture there is no state to set; the vertex colours alone count.
        if (op.texture) applyTextureState(op);
        // Adding firstVertex to the pointer is what makes the op's own indices, counted from 0,
        // hit the right vertices.
        SDL_RenderGeometry(renderer, op.texture, vertices_.data() + op.firstVertex, op.vertexCount,
                           indices_.data() + op.firstIndex, op.indexCount);
        break;
    }
  }
}

// True means the fill needs nothing more, either because the blender did it or because no pixel of
// it is visible. False leaves it to the renderer, so both must cover the same pixels.
bool DrawList::ownFill(SDL_Renderer* renderer, const OwnFills& own, const Op& op, const SDL_Rect& drawable) {
  // The pixels the renderer's fill covers: its rectangle truncated to whole
  // pixels (at least one wide and high), within the clip rectangle.
  const SDL_Rect whole{static_cast<int>(op.dst.x), static_cast<int>(op.dst.y),
                       std::max(static_cast<int>(op.dst.w), 1), std::max(static_cast<int>(op.dst.h), 1)};
  SDL_Rect area{0, 0, 0, 0};
  if (!SDL_IntersectRect(&whole, &drawable, &area)) return true;  // nothing to draw
  // Measured after clipping: a large fill of which only a sliver shows goes to the renderer.
  if (area.w * area.h < FillBlender::kLeast) return false;
  // The surface wins when both are set, the same choice play() makes for its target bounds.
  return own.surface ? own.blender->fill(renderer, own.surface, area, op.colour)
                     : own.blender->fill(renderer, own.target, area, op.colour);
}

// Copies the first ops and shifts their positions; a fill at (100, 50) with origin (96, 48) ends
// at (4, 2). Both arrays are copied from their start, so the ops' offsets remain valid.
DrawList DrawList::movedBy(std::size_t count, SDL_Point origin) const {
  DrawList moved;
  count = std::min(count, ops_.size());
  moved.ops_.assign(ops_.begin(), ops_.begin() + static_cast<std::ptrdiff_t>(count));
  const float dx = static_cast<float>(origin.x), dy = static_cast<float>(origin.y);
  std::size_t vertexEnd = 0, indexEnd = 0;
  for (Op& op : moved.ops_) {
    switch (op.kind) {
      case Kind::Clip:
        op.src.x -= origin.x;
        op.src.y -= origin.y;
        break;
      case Kind::NoClip: break;
      case Kind::Copy:
      case Kind::Fill:
        // A copy's src stays as it is, being a place in the texture and not in the frame.
        op.dst.x -= dx;
        op.dst.y -= dy;
        break;
      case Kind::Geometry:
        // Geometry is appended in op order, so the last geometry op met has the furthest end, and
        // later data is not copied.
        vertexEnd = static_cast<std::size_t>(op.firstVertex + op.vertexCount);
        indexEnd = static_cast<std::size_t>(op.firstIndex + op.indexCount);
        break;
    }
  }
  moved.vertices_.assign(vertices_.begin(), vertices_.begin() + static_cast<std::ptrdiff_t>(vertexEnd));
  for (SDL_Vertex& v : moved.vertices_) {
    v.position.x -= dx;
    v.position.y -= dy;
  }
  moved.indices_.assign(indices_.begin(), indices_.begin() + static_cast<std::ptrdiff_t>(indexEnd));
  return moved;
}

// Truncation goes towards zero, which is why the sign matters: 3.5 gives 3, but moved by 5 it is
// -1.5 and gives -1, not the -2 that matches 3 - 5. The box therefore grows until its corner is no
// further right or down than the ops concerned, except at 0.
SDL_Rect DrawList::holdsFractions(std::size_t count, SDL_Rect box) const {
  auto whole = [](float v) { return v == std::floor(v); };
  count = std::min(count, ops_.size());
  const std::vector<SDL_Rect> clips = clipsInForce();
  // Growing may bring others in: until none does.
  for (bool grown = true; grown;) {
    grown = false;
    for (std::size_t i = 0; i < count; ++i) {
      const Op& op = ops_[i];
      if (op.kind == Kind::Clip || op.kind == Kind::NoClip) continue;
      // Geometry counts as fractional whatever its vertices hold; copies and fills only when some
      // edge value is not whole.
      if (op.kind != Kind::Geometry && whole(op.dst.x) && whole(op.dst.y) && whole(op.dst.w) && whole(op.dst.h))
        continue;
      SDL_Rect reach = extent(op);
      // Only the part visible under the op's clip rectangle can make the box grow.
      if (!SDL_IntersectRect(&reach, &clips[i], &reach) || !SDL_HasIntersection(&reach, &box)) continue;
      // The corner only moves left or up and stops at 0, so the loop ends.
      const int x = std::max(0, std::min(box.x, reach.x)), y = std::max(0, std::min(box.y, reach.y));
      if (x == box.x && y == box.y) continue;
      // The right and bottom edges stay put: a box at x = 100, 50 wide, that grows to x = 90
      // becomes 60 wide.
      box.w += box.x - x;
      box.h += box.y - y;
      box.x = x;
      box.y = y;
      grown = true;
    }
  }
  return box;
}

SDL_Rect DrawList::extent(const Op& op) const {
  auto around = [](float x0, float y0, float x1, float y1) {
    // A pixel of slack: scaled and turned copies reach into their neighbours.
    const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
    // Edges at 10 and 20 give a start of 9 and a width of 20 + 1 - 9 = 12, one pixel more on
    // either side.
    return SDL_Rect{ix0, iy0, static_cast<int>(std::ceil(x1)) + 1 - ix0,
                    static_cast<int>(std::ceil(y1)) + 1 - iy0};
  };
  switch (op.kind) {
    case Kind::Clip: return op.src;
    case Kind::NoClip: return {-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
    case Kind::Copy:
    case Kind::Fill: return around(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h);
    case Kind::Geometry: {
      // Start values beyond any real coordinate, so the first vertex replaces them; an op without
      // vertices gives an empty rectangle.
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (int i = 0; i < op.vertexCount; ++i) {
        const SDL_FPoint& p = vertices_[static_cast<std::size_t>(op.firstVertex + i)].position;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
      return op.vertexCount > 0 ? around(x0, y0, x1, y1) : SDL_Rect{0, 0, 0, 0};
    }
  }
  return {0, 0, 0, 0};
}

// Finds the ops that do not match between the two lists and gathers where they draw, both as they
// were, to clear the old pixels, and as they are. An empty result means that no unmatched op draws
// within bounds.
std::vector<SDL_Rect> DrawList::damage(const DrawList& before, const SDL_Rect& bounds) const {
  constexpr std::size_t kMostRects = 6;
  std::vector<SDL_Rect> rects;
  auto add = [&](SDL_Rect r) {
    if (!SDL_IntersectRect(&r, &bounds, &r)) return;
    // Rectangles that meet are joined, so none is drawn twice.
    for (bool joined = true; joined;) {
      joined = false;
      for (std::size_t i = 0; i < rects.size(); ++i) {
        if (SDL_HasIntersection(&rects[i], &r)) {
          // The union may now meet rectangles that r missed before, so the scan starts again
          // without the absorbed one.
          SDL_UnionRect(&rects[i], &r, &r);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
          joined = true;
          break;
        }
      }
    }
    rects.push_back(r);
    // A seventh rectangle folds them all into one bounding box, which keeps the number of replays
    // small at the price of a larger area.
    if (rects.size() > kMostRects) {
      SDL_Rect all = rects[0];
      for (const SDL_Rect& q : rects) SDL_UnionRect(&all, &q, &all);
      rects = {all};
    }
  };
  // Ops are matched from the start, then from the end (after rows scrolled
  // into or out of a list, the ops behind them line up again); an op is
  // unchanged when it is the same drawn under the same clip rectangle. Where no
  // unmatched op draws, every pixel sees the same ops as before.
  const std::vector<SDL_Rect> clips = clipsInForce(), clipsBefore = before.clipsInForce();
  const std::size_t n = ops_.size(), m = before.ops_.size();
  auto matches = [&](std::size_t i, std::size_t j) {
    // The clip rectangle is compared as well, since an identical op under another clip covers
    // other pixels.
    return sameRect(clips[i], clipsBefore[j]) && same(ops_[i], before, before.ops_[j]);
  };
  auto addOp = [&](const DrawList& list, const std::vector<SDL_Rect>& in, std::size_t i) {
    const Op& op = list.ops_[i];
    // A changed clip still shows up, through the ops drawn under it, which then fail to match.
    if (op.kind == Kind::Clip || op.kind == Kind::NoClip) return;  // draws nothing itself
    SDL_Rect r = list.extent(op);
    if (SDL_IntersectRect(&r, &in[i], &r)) add(r);
  };
  // With A B C D before and A X B C D now, head is 1 and tail is 3, so ends is 2, endsBefore is 1
  // and only X is added.
  std::size_t head = 0;
  while (head < std::min(n, m) && matches(head, head)) ++head;
  std::size_t tail = 0;
  while (tail < std::min(n, m) - head && matches(n - 1 - tail, m - 1 - tail)) ++tail;
  // The tail search stops short of the head, so no op is matched twice and both ends are at least
  // head.
  const std::size_t ends = n - tail, endsBefore = m - tail;
  const std::size_t common = std::min(ends, endsBefore);
  // Between head and tail, ops are paired by index; where one list is longer, the two loops below
  // add its remaining ops.
  for (std::size_t i = head; i < common; ++i) {
    if (matches(i, i)) continue;
    addOp(*this, clips, i);
    addOp(before, clipsBefore, i);
  }
  for (std::size_t i = common; i < ends; ++i) addOp(*this, clips, i);
  for (std::size_t i = common; i < endsBefore; ++i) addOp(before, clipsBefore, i);
  return rects;
}

std::vector<SDL_Rect> DrawList::clipsInForce() const {
  constexpr SDL_Rect kNone{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
  std::vector<SDL_Rect> clips(ops_.size());
  // A list starts unclipped, as play() does when it finds no earlier clip op. A clip op's own
  // entry is already the new rectangle.
  SDL_Rect now = kNone;
  for (std::size_t i = 0; i < ops_.size(); ++i) {
    if (ops_[i].kind == Kind::Clip) now = ops_[i].src;
    if (ops_[i].kind == Kind::NoClip) now = kNone;
    clips[i] = now;
  }
  return clips;
}

// Clip rectangles need no separate check here: clip ops are part of the prefix, so equal ops up to
// a point mean equal clips there.
std::size_t DrawList::commonPrefix(const DrawList& other) const {
  const std::size_t common = std::min(ops_.size(), other.ops_.size());
  std::size_t i = 0;
  while (i < common && same(ops_[i], other, other.ops_[i])) ++i;
  return i;
}

// Compares what the ops draw, not where their triangle data lies, so firstVertex and firstIndex
// are left out: the same triangles may sit at other offsets in the other list. Textures are
// compared by pointer, not by their pixels.
bool DrawList::same(const Op& a, const DrawList& other, const Op& b) const {
  if (a.kind != b.kind || a.texture != b.texture || a.blend != b.blend || !sameColour(a.colour, b.colour) ||
      !sameRect(a.src, b.src) || !sameRect(a.dst, b.dst) || a.vertexCount != b.vertexCount ||
      a.indexCount != b.indexCount)
    return false;
  if (a.kind != Kind::Geometry) return true;
  for (int i = 0; i < a.vertexCount; ++i) {
    const SDL_Vertex& u = vertices_[static_cast<std::size_t>(a.firstVertex + i)];
    const SDL_Vertex& v = other.vertices_[static_cast<std::size_t>(b.firstVertex + i)];
    if (u.position.x != v.position.x || u.position.y != v.position.y || !sameColour(u.color, v.color) ||
        u.tex_coord.x != v.tex_coord.x || u.tex_coord.y != v.tex_coord.y)
      return false;
  }
  // Reads as many of the other list's indices as this op has, which relies on the equal indexCount
  // checked above.
  return std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                    other.indices_.begin() + b.firstIndex);
}

}  // namespace front
