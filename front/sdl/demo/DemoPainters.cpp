// The demo's own card look (a gold card and its back), registered next to the
// built-in painters to show how a kind and its back design are added.
#include "front/sdl/demo/DemoPainters.h"

#include "engine/platform/Colour.h"

namespace front {

using engine::Color;
using engine::htmlColor;

namespace {

// Draws the two faces of a card with vector paths and registers them under their kind names.
// Measures are fractions of the raster's size, so the look scales with the sprite.
void paintDemoCard(const engine::Sprite&, PaintContext& context) {
  Raster& r = context.raster;
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const float radius = w * 0.1f;
  r.fill(Path().roundedRect(0, 0, w, h, radius),
         Paint::linear({0, 0}, htmlColor("#F3DC8B"), {w, h}, htmlColor("#B8932F")));
  // A diagonal shine and an inner rim.
  r.fill(Path()
             .polygon({{w * 0.15f, 0}, {w * 0.45f, 0}, {w * 0.05f, h * 0.55f}, {0, h * 0.55f}, {0, h * 0.2f}})
             .clippedTo(0, 0, w, h),
         Color{1, 1, 1, 0.22f});
  const float rim = w * 0.035f;
  // Each corner radius shrinks by its inset, which keeps the rim even around the corners. At w =
  // 200 the rim is 7 wide and the radii are 13 and 6.
  r.fill(Path()
             .roundedRect(rim, rim, w - 2 * rim, h - 2 * rim, radius - rim)
             .roundedRect(2 * rim, 2 * rim, w - 4 * rim, h - 4 * rim, radius - 2 * rim, true),
         Color{1, 1, 1, 0.45f});
  // Comes last, with the outline of the base fill, so that it also applies to the shine and the
  // rim.
  r.mask(Path().roundedRect(0, 0, w, h, radius));
}

void paintDemoCardBack(const engine::Sprite&, PaintContext& context) {
  Raster& r = context.raster;
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const float radius = w * 0.1f;
  r.fill(Path().roundedRect(0, 0, w, h, radius),
         Paint::linear({0, 0}, htmlColor("#1B3A5C"), {0, h}, htmlColor("#0B1726")));
  const float rim = w * 0.04f;
  // The band runs from 1 to 1.8 rims inside the edge: from 8 to 14.4 at w = 200.
  r.fill(Path()
             .roundedRect(rim, rim, w - 2 * rim, h - 2 * rim, radius - rim)
             .roundedRect(rim * 1.8f, rim * 1.8f, w - 3.6f * rim, h - 3.6f * rim, radius - 1.8f * rim, true),
         htmlColor("#FFC83D"));
  const float cx = w / 2, cy = h / 2;
  r.fill(Path().circle(cx, cy, w * 0.26f).circle(cx, cy, w * 0.22f, true), htmlColor("#FFC83D"));
  r.fill(Path().star(cx, cy + w * 0.01f, w * 0.16f), htmlColor("#FFC83D"));
}

}  // namespace

void registerDemoPainters(SpritePainters& painters) {
  // The hero card in DemoScene.cpp asks for this exact string, so rename it in both places.
  painters.add("demo-card", paintDemoCard);
  painters.add("demo-card-back", paintDemoCardBack);
}

}  // namespace front
