// Labels checked for fitting their rectangles and for contrast against their ground.
#include "tests/ui/Readability.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pqtest {

namespace {

using engine::Color;

Color fromRgb(Uint32 rgb) {
  return Color::rgba8(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                      static_cast<int>(rgb & 0xFF));
}

// The pixel rectangle an object's rectangle covers on the target.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
};

PixelBox boxOf(const engine::ObjectGeometry& g, const front::CanvasMapping& mapping) {
  const float s = mapping.scale();
  const engine::Rect& r = g.rect;
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (engine::Vec2 corner : {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.width, r.y},
                              engine::Vec2{r.x, r.y + r.height}, engine::Vec2{r.x + r.width, r.y + r.height}}) {
    const engine::Vec2 c = g.toCanvas.apply(corner);
    // Canvas (centre origin, y up) to pixels (top-left origin, y down).
    const float px = mapping.viewport().x + (c.x + engine::kCanvasWidth / 2) * s;
    const float py = mapping.viewport().y + (engine::kCanvasHeight / 2 - c.y) * s;
    minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
  }
  PixelBox box{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
               static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))};
  box.left = std::max(box.left, 0), box.top = std::max(box.top, 0);
  box.right = std::min(box.right, mapping.pixelWidth()), box.bottom = std::min(box.bottom, mapping.pixelHeight());
  return box;
}

std::string pathOf(const engine::GameObject& o) {
  std::string path = o.name();
  for (const engine::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// What is drawn, in drawing order: images (as covers) and labels.
struct Drawn {
  const engine::GameObject* object;
  const engine::Text* text;  // null for an image
  engine::ObjectGeometry geometry;
  PixelBox box;
  float alpha = 0;  // an image's
};

void walk(const engine::GameObject& object, const engine::ObjectGeometry& parent,
          const front::CanvasMapping& mapping, std::vector<Drawn>& out) {
  if (!object.activeSelf() || object.isMarkedForDestroy()) return;
  const engine::ObjectGeometry g = engine::childGeometry(parent, object);
  if (g.showsBack) return;  // what is on a card's front is hidden while its back shows
  if (const auto* image = object.getComponent<engine::Image>())
    out.push_back({&object, nullptr, g, boxOf(g, mapping), image->color.a});
  if (const auto* text = object.getComponent<engine::Text>()) out.push_back({&object, text, g, boxOf(g, mapping)});
  for (const auto& child : object.children()) walk(*child, g, mapping, out);
}

// The lines a label draws, in its own space (as the renderer places them), less
// the leading above and below the glyphs.
engine::Rect linesOf(const front::TextBlock& block, const engine::Text& text, const engine::Rect& r, float scale) {
  using A = engine::TextAlign;
  const A a = text.alignment;
  const float lineSkip = static_cast<float>(block.lineSkip) / scale;
  const float height = lineSkip * static_cast<float>(block.lines.size());
  float top = r.y + r.height / 2 + height / 2;
  if (a == A::TopLeft || a == A::Top || a == A::TopRight) top = r.y + r.height;
  if (a == A::BottomLeft || a == A::Bottom || a == A::BottomRight) top = r.y + height;
  int widest = 0;
  for (int w : block.widths) widest = std::max(widest, w);
  const float width = static_cast<float>(widest) / scale;
  float x = r.x + (r.width - width) / 2;
  if (a == A::TopLeft || a == A::Left || a == A::BottomLeft) x = r.x;
  if (a == A::TopRight || a == A::Right || a == A::BottomRight) x = r.x + r.width - width;
  const float leading = lineSkip * 0.15f;
  return {x, top - height + leading, width, std::max(0.0f, height - 2 * leading)};
}

bool overlap(const PixelBox& a, const PixelBox& b) {
  const int w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w >= 2 && h >= 2;
}

// How much of the probe colour a pixel of the probed frame shows over the
// frame without labels (0 to 1), on the channel where the two differ most. A
// label drawn on top shows it fully in its glyphs' cores; one seen through a
// dim or a veil drawn after it shows only a trace of it.
float probeCoverage(Uint32 probed, Uint32 ground, Uint32 probe) {
  float best = 0, coverage = 0;
  for (int shift : {16, 8, 0}) {
    const float p = static_cast<float>((probe >> shift) & 0xFF), g = static_cast<float>((ground >> shift) & 0xFF);
    const float w = static_cast<float>((probed >> shift) & 0xFF);
    if (std::abs(p - g) > best) best = std::abs(p - g), coverage = (w - g) / (p - g);
  }
  return coverage;
}

std::vector<Uint32> pixelsOf(const front::Offscreen& target) {
  const SDL_Surface* s = target.surface();
  std::vector<Uint32> out(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) + x] = target.rgbAt(x, y);
  return out;
}

}  // namespace

std::string describe(const LabelProblem& p) {
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%.2f", p.contrast);
  std::string out = p.path + " \"" + p.text + "\":";
  if (p.overflows) out += " runs out of its box";
  if (p.lowContrast) out += std::string(" contrast ") + ratio + " : 1";
  if (!p.overlaps.empty()) out += " overlaps " + p.overlaps;
  return out;
}

std::vector<LabelProblem> unreadableLabels(const engine::World& world, front::SceneRenderer& renderer,
                                           front::Offscreen& target, float minContrast) {
  const front::CanvasMapping mapping = target.mapping();
  // Where the glyphs are: labels in one colour that stands out from anything
  // (a label the colour of its ground still shows there), and the ground alone.
  constexpr Uint32 kProbe = 0xFF00FF;
  renderer.labelProbe = fromRgb(kProbe);
  renderer.draw(world, mapping);
  SDL_RenderPresent(target.renderer());
  const std::vector<Uint32> withLabels = pixelsOf(target);
  renderer.labelProbe.reset();
  renderer.drawLabels = false;
  renderer.draw(world, mapping);
  SDL_RenderPresent(target.renderer());
  const std::vector<Uint32> ground = pixelsOf(target);
  renderer.drawLabels = true;
  const int width = target.surface()->w;

  std::vector<Drawn> drawn;
  for (const auto& root : world.roots()) walk(*root, engine::rootGeometry(), mapping, drawn);

  std::vector<LabelProblem> problems;
  struct Ink {
    const engine::GameObject* object;
    PixelBox box;  // around its glyphs
  };
  std::vector<Ink> inks;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& d = drawn[i];
    if (!d.text || d.text->text.empty() || d.text->color.a < 0.05f || d.box.empty()) continue;
    // Behind something drawn after it (a panel, a dim): not meant to be read now.
    const float cx = (d.box.left + d.box.right) / 2.0f, cy = (d.box.top + d.box.bottom) / 2.0f;
    const bool behind =
        std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(i) + 1, drawn.end(),
                    [&](const Drawn& o) { return !o.text && o.alpha >= 0.3f && o.box.contains(cx, cy); });
    if (behind) continue;
    // The glyphs: where the probed frame shows the probe at least half over
    // the one without labels (the labels of a screen dimmed behind this one
    // show through its ground only faintly, and are not its glyphs).
    const Color colour = front::SceneRenderer::labelColour(world, *d.text);
    std::vector<float> ratios;
    for (int y = d.box.top; y < d.box.bottom; ++y) {
      for (int x = d.box.left; x < d.box.right; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
        if (withLabels[at] == ground[at] || probeCoverage(withLabels[at], ground[at], kProbe) < 0.5f) continue;
        const Color under = fromRgb(ground[at]);
        const float a = colour.a;
        const Color seen{colour.r * a + under.r * (1 - a), colour.g * a + under.g * (1 - a),
                         colour.b * a + under.b * (1 - a), 1};
        ratios.push_back(engine::contrastRatio(seen, under));
      }
    }
    if (ratios.empty()) continue;  // nothing of it shows (clipped by a list, covered)
    std::sort(ratios.begin(), ratios.end());
    LabelProblem p;
    p.path = pathOf(*d.object);
    p.text = d.text->text;
    p.contrast = ratios[ratios.size() / 10];
    p.lowContrast = p.contrast < minContrast;
    const front::TextBlock& block = renderer.layoutOf(world, *d.text, d.geometry, mapping);
    p.overflows = !block.fits;
    // Its glyphs: the pixels that changed within the lines it draws.
    engine::ObjectGeometry lines = d.geometry;
    lines.rect = linesOf(block, *d.text, d.geometry.rect, mapping.scale());
    const PixelBox area = boxOf(lines, mapping);
    PixelBox ink{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
        if (withLabels[at] == ground[at]) continue;
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x + 1);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y + 1);
      }
    if (!ink.empty()) {
      for (const Ink& other : inks)
        if (overlap(ink, other.box)) p.overlaps = pathOf(*other.object);
      inks.push_back({d.object, ink});
    }
    if (p.lowContrast || p.overflows || !p.overlaps.empty()) problems.push_back(std::move(p));
  }
  return problems;
}

}  // namespace pqtest
