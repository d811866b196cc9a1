// Recording and playing renderer calls.
#include "front/sdl/render/DrawList.h"

#include <algorithm>

namespace front {

namespace {

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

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

void DrawList::geometry(SDL_Texture* texture, SDL_Color modulation, SDL_BlendMode blend, const SDL_Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount) {
  Op op;
  op.kind = Kind::Geometry;
  op.texture = texture;
  op.colour = modulation;
  op.blend = blend;
  op.firstVertex = static_cast<int>(vertices_.size());
  op.vertexCount = vertexCount;
  op.firstIndex = static_cast<int>(indices_.size());
  op.indexCount = indexCount;
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  indices_.insert(indices_.end(), indices, indices + indexCount);
  ops_.push_back(op);
}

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

void DrawList::play(SDL_Renderer* renderer, std::size_t from, std::size_t to) const {
  to = std::min(to, ops_.size());
  // The clip rectangle in force where the playing starts.
  const Op* clipOp = nullptr;
  for (std::size_t i = from; i-- > 0;) {
    if (ops_[i].kind == Kind::Clip || ops_[i].kind == Kind::NoClip) {
      clipOp = &ops_[i];
      break;
    }
  }
  SDL_RenderSetClipRect(renderer, clipOp && clipOp->kind == Kind::Clip ? &clipOp->src : nullptr);
  for (std::size_t i = from; i < to; ++i) {
    const Op& op = ops_[i];
    switch (op.kind) {
      case Kind::Clip: SDL_RenderSetClipRect(renderer, &op.src); break;
      case Kind::NoClip: SDL_RenderSetClipRect(renderer, nullptr); break;
      case Kind::Copy:
        applyTextureState(op);
        SDL_RenderCopyF(renderer, op.texture, &op.src, &op.dst);
        break;
      case Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer, op.blend);
        SDL_SetRenderDrawColor(renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
        SDL_RenderFillRectF(renderer, &op.dst);
        break;
      case Kind::Geometry:
        if (op.texture) applyTextureState(op);
        SDL_RenderGeometry(renderer, op.texture, vertices_.data() + op.firstVertex, op.vertexCount,
                           indices_.data() + op.firstIndex, op.indexCount);
        break;
    }
  }
}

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
  return std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                    other.indices_.begin() + b.firstIndex);
}

std::size_t DrawList::commonPrefix(const DrawList& a, const DrawList& b) {
  const std::size_t n = std::min(a.ops_.size(), b.ops_.size());
  std::size_t i = 0;
  while (i < n && a.same(a.ops_[i], b, b.ops_[i])) ++i;
  return i;
}

DrawList DrawList::prefix(std::size_t count) const {
  DrawList out;
  count = std::min(count, ops_.size());
  out.ops_.assign(ops_.begin(), ops_.begin() + static_cast<std::ptrdiff_t>(count));
  out.vertices_ = vertices_;
  out.indices_ = indices_;
  return out;
}

}  // namespace front
