// The eleven card looks and the card back. Each look is a base (a gradient or a
// flat metal), a motif, a border (ornate on rare cards, plain on common ones, a
// coloured rim on special ones) and the name band and attribute panel under the
// labels: light panels behind the dark labels of metal cards, dark ones behind
// the yellow or cyan labels of special cards, so the labels stay readable.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/platform/Colour.h"
#include "front/sdl/sprites/CardPainters.h"
#include "game/cards/CardLayout.h"
#include "game/cards/CardSprites.h"

using namespace game;

namespace front {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

enum class Motif { MetalRare, MetalCommon, Special, RuleBreaker, FinalRun, RisingStar, Hero, Unknown };

struct Look {
  Color light, dark;  // the base: from the top left (light) to the bottom right (dark)
  Motif motif;
  Color rim;
  bool darkPanels;  // panels behind light labels
};

Color hex(std::string_view literal) { return engine::htmlColor(literal); }

Look lookOf(std::string_view name) {
  // A deep bronze with dark panels, for screens that put light labels on a
  // bronze card (higher-or-lower's yellow labels on common bronze cards).
  if (name == cardsprites::kBronzeNightName) {
    return {hex("#70432A"), hex("#3E2412"), Motif::MetalCommon, hex("#C68E5F"), true};
  }
  const auto& names = cardsprites::kBackgroundNames;
  const auto at = std::find(names.begin(), names.end(), name);
  const int code = at == names.end() ? -1 : static_cast<int>(at - names.begin());
  const Color gold = hex("#FFC83D");
  switch (code) {
    case 0: return {hex("#F3DC8B"), hex("#B8932F"), Motif::MetalRare, hex("#8A6A1C"), false};
    case 1: return {hex("#E6E9EC"), hex("#9EA3A8"), Motif::MetalRare, hex("#6E7378"), false};
    case 2: return {hex("#E2B48C"), hex("#8E5A34"), Motif::MetalRare, hex("#6B3F20"), false};
    case 3: return {hex("#E3C770"), hex("#E3C770"), Motif::MetalCommon, hex("#A88B35"), false};
    case 4: return {hex("#C9CDD1"), hex("#C9CDD1"), Motif::MetalCommon, hex("#8C9196"), false};
    case 5: return {hex("#C68E5F"), hex("#C68E5F"), Motif::MetalCommon, hex("#8A5A34"), false};
    case 6: return {hex("#3A2868"), hex("#2B1B4F"), Motif::Special, gold, true};
    case 7: return {hex("#3A1C71"), hex("#D76D77"), Motif::RuleBreaker, hex("#F4A3B0"), true};
    case 8: return {hex("#0B4F8A"), hex("#061A40"), Motif::FinalRun, hex("#00FFFF"), true};
    case 9: return {hex("#242424"), hex("#141414"), Motif::RisingStar, hex("#FF7A00"), true};
    case 10: return {hex("#B3122E"), hex("#5A0F1C"), Motif::Hero, gold, true};
    default: return {hex("#5B6670"), hex("#3A434B"), Motif::Unknown, hex("#B8C4CE"), true};
  }
}

// The card's outline in a w x h box at (x, y): a raised top with rounded
// shoulders, straight sides and a bottom that curves to a soft point.
Path::Contour outline(float x, float y, float w, float h) {
  Path::Contour c;
  auto quad = [&c](Vec2 p0, Vec2 p1, Vec2 p2, int steps) {
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      const float u = 1 - t;
      c.push_back(
          {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
    }
  };
  auto at = [&](float fx, float fy) { return Vec2{x + w * fx, y + h * fy}; };
  constexpr int kSteps = 14;
  c.push_back(at(0.5f, 0.0f));
  quad(at(0.5f, 0.0f), at(0.78f, 0.036f), at(0.9f, 0.03f), kSteps);    // top, right half
  quad(at(0.9f, 0.03f), at(1.0f, 0.026f), at(1.0f, 0.095f), kSteps);   // right shoulder
  c.push_back(at(1.0f, 0.84f));                                        // right side
  quad(at(1.0f, 0.84f), at(1.0f, 0.925f), at(0.78f, 0.955f), kSteps);  // bottom right
  quad(at(0.78f, 0.955f), at(0.58f, 0.975f), at(0.5f, 1.0f), kSteps);
  quad(at(0.5f, 1.0f), at(0.42f, 0.975f), at(0.22f, 0.955f), kSteps);  // bottom left
  quad(at(0.22f, 0.955f), at(0.0f, 0.925f), at(0.0f, 0.84f), kSteps);
  c.push_back(at(0.0f, 0.095f));                                      // left side
  quad(at(0.0f, 0.095f), at(0.0f, 0.026f), at(0.1f, 0.03f), kSteps);  // left shoulder
  quad(at(0.1f, 0.03f), at(0.22f, 0.036f), at(0.5f, 0.0f), kSteps - 1);
  return c;
}

// The outline inset by `d` on every side.
Path::Contour inset(float w, float h, float d) { return outline(d, d * 1.1f, w - 2 * d, h - 2.2f * d); }

Path ring(float w, float h, float outer, float inner) {
  return Path().polygon(inset(w, h, outer)).polygon(inset(w, h, inner), true);
}

// Scale of card units to raster pixels, and a box in pixels.
struct Frame {
  float k;
  float x(const cardlayout::Box& b) const { return b.left() * k; }
  float y(const cardlayout::Box& b) const { return b.top() * k; }
  float w(const cardlayout::Box& b) const { return b.width * k; }
  float h(const cardlayout::Box& b) const { return b.height * k; }
};

void paintBase(Raster& r, const Look& look) {
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  r.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, look.light, {w, h}, look.dark));
}

void paintMotif(Raster& r, const Look& look, bool mini) {
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const float s = w / 300;  // motif strokes in full-card units
  switch (look.motif) {
    case Motif::MetalRare: {
      // Fine diagonal engraving on the top half, a soft sheen from the top, and
      // a broad diagonal shine.
      if (!mini) {
        Path hatch;
        for (float d = -h; d < w; d += 9 * s) hatch.line({d, 0}, {d + h * 0.55f, h * 0.55f}, 1.2f * s);
        r.fill(hatch.clippedTo(0, 0, w, h * 0.56f), Color{1, 1, 1, 0.10f});
      }
      r.fill(Path().rect(0, 0, w, h),
             Paint::radial({w * 0.5f, h * 0.12f}, Color{1, 1, 1, 0.45f}, h * 0.6f, Color{1, 1, 1, 0}));
      r.fill(Path().polygon({{w * 0.58f, 0}, {w * 0.80f, 0}, {w * 0.28f, h}, {w * 0.06f, h}}),
             Paint::linear({w * 0.3f, 0}, Color{1, 1, 1, 0.0f}, {w * 0.7f, h}, Color{1, 1, 1, 0.22f}));
      break;
    }
    case Motif::MetalCommon:
      // Flat metal with a faint lighter top.
      r.fill(Path().rect(0, 0, w, h * 0.5f),
             Paint::linear({0, 0}, Color{1, 1, 1, 0.18f}, {0, h * 0.5f}, Color{1, 1, 1, 0}));
      break;
    case Motif::Special: {
      // Gold rays from behind the photo.
      const Vec2 c{w * 0.62f, h * 0.33f};
      Path rays;
      for (int i = 0; i < 18; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / 18, a1 = a0 + kPi / 36;
        rays.polygon({c,
                      {c.x + 2 * h * std::cos(a0), c.y + 2 * h * std::sin(a0)},
                      {c.x + 2 * h * std::cos(a1), c.y + 2 * h * std::sin(a1)}});
      }
      r.fill(rays, Color{1.0f, 0.78f, 0.24f, 0.10f});
      r.fill(Path().rect(0, 0, w, h),
             Paint::radial(c, Color{0.55f, 0.4f, 0.95f, 0.35f}, h * 0.45f, Color{0.55f, 0.4f, 0.95f, 0}));
      break;
    }
    case Motif::RuleBreaker: {
      // Broken shards and a bold slash across the card.
      r.fill(Path().polygon({{w * 0.55f, 0}, {w, 0}, {w, h * 0.18f}}), Color{1, 1, 1, 0.10f});
      r.fill(Path().polygon({{0, h * 0.62f}, {w * 0.42f, h * 0.50f}, {0, h * 0.88f}}), Color{0, 0, 0, 0.16f});
      r.fill(Path().polygon({{w * 0.70f, h * 0.40f}, {w, h * 0.30f}, {w, h * 0.62f}}), Color{1, 1, 1, 0.08f});
      r.fill(Path().line({w * 1.05f, h * 0.02f}, {w * 0.25f, h * 0.62f}, 10 * s), Color{1, 1, 1, 0.16f});
      r.fill(Path().line({w * 1.05f, h * 0.10f}, {w * 0.35f, h * 0.64f}, 3 * s),
             Color{0.96f, 0.64f, 0.69f, 0.45f});
      break;
    }
    case Motif::FinalRun: {
      // Light trails running to a vanishing point, like a road to the final.
      const Vec2 v{w * 0.62f, h * 0.22f};
      Path trails;
      for (int i = 0; i < 9; ++i) {
        const float bx = w * (-0.3f + 0.2f * static_cast<float>(i));
        trails.polygon({v, {bx - 4 * s, h}, {bx + 4 * s, h}});
      }
      r.fill(trails, Color{0, 1, 1, 0.09f});
      r.fill(Path().rect(0, 0, w, h), Paint::radial(v, Color{0.4f, 0.9f, 1, 0.35f}, h * 0.4f, Color{0, 1, 1, 0}));
      break;
    }
    case Motif::RisingStar: {
      // Orange bands rising to the top right, and a star.
      const Color orange = hex("#FF7A00");
      r.fill(Path().polygon({{0, h * 0.78f}, {w, h * 0.18f}, {w, h * 0.30f}, {0, h * 0.90f}}),
             orange.withAlpha(0.85f));
      r.fill(Path().polygon({{0, h * 0.68f}, {w, h * 0.08f}, {w, h * 0.12f}, {0, h * 0.72f}}),
             orange.withAlpha(0.55f));
      r.fill(Path().polygon({{0, h * 0.94f}, {w, h * 0.34f}, {w, h * 0.36f}, {0, h * 0.96f}}),
             orange.withAlpha(0.4f));
      r.fill(Path().star(w * 0.86f, h * 0.075f, 16 * s), orange);
      break;
    }
    case Motif::Hero: {
      // A crimson glow with laurel arcs around the portrait.
      const Vec2 c{w * 0.62f, h * 0.34f};
      r.fill(Path().rect(0, 0, w, h),
             Paint::radial(c, Color{1, 0.35f, 0.4f, 0.35f}, h * 0.5f, Color{1, 0.3f, 0.3f, 0}));
      const Color gold = hex("#FFC83D").withAlpha(0.4f);
      const float rr = h * 0.26f;
      r.fill(Path().arc(c.x, c.y, rr, 100, 250, 3 * s).arc(c.x, c.y, rr, 290, 440, 3 * s), gold);
      Path leaves;
      for (int i = 0; i < 7; ++i) {
        for (int side = -1; side <= 1; side += 2) {
          const float a =
              (side < 0 ? 115.0f + 20.0f * static_cast<float>(i) : 65.0f - 20.0f * static_cast<float>(i)) * kPi /
              180;
          leaves.ellipse(c.x + rr * std::cos(a), c.y + rr * std::sin(a), 6 * s, 3 * s);
        }
      }
      r.fill(leaves, gold);
      break;
    }
    case Motif::Unknown: break;
  }
}

void paintBorder(Raster& r, const Look& look, bool mini) {
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const float s = w / (mini ? 120.0f : 300.0f) * (mini ? 0.8f : 1.0f);
  switch (look.motif) {
    case Motif::MetalRare: {
      // Ornate: a heavy outer rim, a fine light line inside it, and a thin dark
      // one further in, with diamonds on the shoulders and a star at the point.
      r.fill(ring(w, h, 0, 5 * s), Paint::linear({0, 0}, shade(look.rim, 0.25f), {w, h}, look.rim));
      r.fill(ring(w, h, 5 * s, 6.5f * s), Color{1, 1, 1, 0.75f});
      r.fill(ring(w, h, 10 * s, 11 * s), look.rim.withAlpha(0.6f));
      const float d = 6 * s;
      for (float fx : {0.1f, 0.9f}) {
        const Vec2 c{w * fx, h * 0.055f + 4 * s};
        r.fill(Path().polygon({{c.x, c.y - d}, {c.x + d, c.y}, {c.x, c.y + d}, {c.x - d, c.y}}), look.rim);
        r.fill(Path().polygon({{c.x, c.y - d / 2}, {c.x + d / 2, c.y}, {c.x, c.y + d / 2}, {c.x - d / 2, c.y}}),
               Color{1, 1, 1, 0.8f});
      }
      r.fill(Path().star(w * 0.5f, h * 0.955f, 7 * s), look.rim);
      r.fill(Path().polygon({{w * 0.44f, 6.5f * s}, {w * 0.5f, 13 * s}, {w * 0.56f, 6.5f * s}}), look.rim);
      break;
    }
    case Motif::MetalCommon: r.fill(ring(w, h, 0, 4 * s), look.rim); break;
    case Motif::Special:
    case Motif::Hero:
      // A gold rim with a bright inner edge.
      r.fill(ring(w, h, 0, 6 * s), Paint::linear({0, 0}, hex("#FFE79A"), {w, h}, hex("#B8932F")));
      r.fill(ring(w, h, 6 * s, 7.5f * s), Color{0, 0, 0, 0.35f});
      r.fill(ring(w, h, 10 * s, 11 * s), hex("#FFC83D").withAlpha(0.7f));
      break;
    default:
      r.fill(ring(w, h, 0, 5 * s), look.rim);
      r.fill(ring(w, h, 8 * s, 9 * s), look.rim.withAlpha(0.45f));
      break;
  }
}

// The panels the labels sit on, and the frame around the photo.
void paintPanels(Raster& r, const Look& look, bool mini) {
  const float w = static_cast<float>(r.width());
  const Frame f{w / (mini ? cardlayout::mini::kWidth : cardlayout::full::kWidth)};
  const Color panel = look.darkPanels ? Color{0, 0, 0, 0.34f} : Color{1, 1, 1, 0.40f};
  const Color line = look.darkPanels ? look.rim.withAlpha(0.55f) : shade(look.rim, -0.1f).withAlpha(0.55f);
  const cardlayout::Box& band = mini ? cardlayout::mini::kNameBand : cardlayout::full::kNameBand;
  const cardlayout::Box& photo = mini ? cardlayout::mini::kPhoto : cardlayout::full::kPhoto;
  const float lineWidth = std::max(1.0f, 1.5f * f.k);

  // The photo's frame: a thin line a little outside the portrait, and a shadow under it
  // (around the portrait only: the photo's ground is clear, the card's face shows through).
  const float m = 3 * f.k;
  r.fill(Path()
             .roundedRect(f.x(photo) - m, f.y(photo) - m + 2 * f.k, f.w(photo) + 2 * m, f.h(photo) + 2 * m,
                          4 * f.k)
             .rect(f.x(photo), f.y(photo), f.w(photo), f.h(photo), true),
         Color{0, 0, 0, 0.22f});
  r.fill(Path()
             .roundedRect(f.x(photo) - m, f.y(photo) - m, f.w(photo) + 2 * m, f.h(photo) + 2 * m, 4 * f.k)
             .rect(f.x(photo), f.y(photo), f.w(photo), f.h(photo), true),
         line.withAlpha(0.9f));

  r.fill(Path().roundedRect(f.x(band), f.y(band), f.w(band), f.h(band), f.h(band) / 2), panel);
  if (mini) return;

  const cardlayout::Box& attributes = cardlayout::full::kAttributes;
  r.fill(Path().roundedRect(f.x(attributes), f.y(attributes), f.w(attributes), f.h(attributes), 10 * f.k), panel);
  // A rule between the columns and short rules under the band's ends.
  const float cx = attributes.cx * f.k;
  r.fill(Path().line({cx, f.y(attributes) + 10 * f.k}, {cx, f.y(attributes) + f.h(attributes) - 10 * f.k},
                     lineWidth),
         line);
  const float under = band.bottom() * f.k + 4 * f.k;
  r.fill(Path().line({f.x(band) + 30 * f.k, under}, {f.x(band) + f.w(band) - 30 * f.k, under}, lineWidth), line);
}

void paintLook(const engine::Sprite& sprite, PaintContext& context, bool mini) {
  Raster& r = context.raster;
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const Look look = lookOf(sprite.name);
  paintBase(r, look);
  paintMotif(r, look, mini);
  paintPanels(r, look, mini);
  paintBorder(r, look, mini);
  r.mask(Path().polygon(outline(0, 0, w, h)));
}

}  // namespace

void paintCard(const engine::Sprite& sprite, PaintContext& context) { paintLook(sprite, context, false); }

void paintMiniCard(const engine::Sprite& sprite, PaintContext& context) { paintLook(sprite, context, true); }

void paintCardBack(const engine::Sprite& /*sprite*/, PaintContext& context) {
  // Navy and pitch green with a gold rim and a gold ball emblem.
  Raster& r = context.raster;
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const float s = w / 300;
  r.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, hex("#12253A"), {w, h}, hex("#0B3D2E")));
  Path stripes;
  for (float d = -h; d < w; d += 24 * s) stripes.line({d, 0}, {d + h, h}, 6 * s);
  r.fill(stripes, Color{1, 1, 1, 0.04f});
  const Vec2 c{w / 2, h * 0.47f};
  const float rr = std::min(w, h) * 0.24f;
  const Color gold = hex("#FFC83D");
  r.fill(Path().circle(c.x, c.y, rr * 1.25f),
         Paint::radial(c, gold.withAlpha(0.25f), rr * 1.25f, gold.withAlpha(0)));
  r.fill(Path().circle(c.x, c.y, rr).circle(c.x, c.y, rr - 5 * s, true), gold);
  // The ball's patches: a pentagon in the middle and five spokes.
  Path::Contour pentagon;
  for (int i = 0; i < 5; ++i) {
    const float a = -kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
    pentagon.push_back({c.x + rr * 0.32f * std::cos(a), c.y + rr * 0.32f * std::sin(a)});
  }
  Path ball = Path().polygon(pentagon);
  for (int i = 0; i < 5; ++i) {
    const float a = -kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
    ball.line({c.x + rr * 0.32f * std::cos(a), c.y + rr * 0.32f * std::sin(a)},
              {c.x + (rr - 4 * s) * std::cos(a), c.y + (rr - 4 * s) * std::sin(a)}, 4 * s);
  }
  r.fill(ball, gold);
  r.fill(ring(w, h, 0, 6 * s), Paint::linear({0, 0}, hex("#FFE79A"), {w, h}, hex("#B8932F")));
  r.fill(ring(w, h, 10 * s, 11 * s), gold.withAlpha(0.6f));
  if (context.text) {
    context.text->draw(r, "PITCH QUIZ", true, 26 * s, {w / 2, h * 0.78f}, w * 0.7f, gold);
  }
  r.mask(Path().polygon(outline(0, 0, w, h)));
}

}  // namespace front
