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
  return out;
}

std::vector<LabelProblem> unreadableLabels(const engine::World& world, front::SceneRenderer& renderer,
                                           front::Offscreen& target, float minContrast) {
  const front::CanvasMapping mapping = target.mapping();
  // Where the glyphs are: labels in one colour that stands out from anything
  // (a label the colour of its ground still shows there), and the ground alone.
  renderer.labelProbe = Color::rgba8(0xFF, 0x00, 0xFF);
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
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& d = drawn[i];
    if (!d.text || d.text->text.empty() || d.text->color.a < 0.05f || d.box.empty()) continue;
    // Behind something drawn after it (a panel, a dim): not meant to be read now.
    const float cx = (d.box.left + d.box.right) / 2.0f, cy = (d.box.top + d.box.bottom) / 2.0f;
    const bool behind =
        std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(i) + 1, drawn.end(),
                    [&](const Drawn& o) { return !o.text && o.alpha >= 0.3f && o.box.contains(cx, cy); });
    if (behind) continue;
    // The glyphs: where the probed frame differs from the one without labels.
    const Color colour = front::SceneRenderer::labelColour(world, *d.text);
    std::vector<float> ratios;
    for (int y = d.box.top; y < d.box.bottom; ++y) {
      for (int x = d.box.left; x < d.box.right; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
        if (withLabels[at] == ground[at]) continue;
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
    p.overflows = !renderer.layoutOf(world, *d.text, d.geometry, mapping).fits;
    if (p.lowContrast || p.overflows) problems.push_back(std::move(p));
  }
  return problems;
}

}  // namespace pqtest
