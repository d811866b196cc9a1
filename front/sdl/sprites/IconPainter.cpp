// Icons: white shapes (tinted by the image's colour) on a square, except the
// coin, which has its own gold. Names: coin, lock, unlock, check, cross, home,
// cards, trophy, chart, user, play, star, back, next, pack, hint, video,
// question, settings, plus, minus, ball, sound, mute, clock, up, down, menu,
// disc (a filled circle, for dials).
// An unknown name draws a question mark in a ring (and is logged once).
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>
#include <set>

#include "engine/platform/Colour.h"
#include "engine/platform/Log.h"
#include "front/sdl/sprites/SpritePainters.h"

namespace front {

using engine::Color;
using engine::Vec2;

namespace {

// Draws a named icon as vector shapes in a square centred on the raster. paintIcon sets up a Pen
// that maps unit coordinates to pixels, looks the name up in a table of drawing functions and
// hands the pen to the one it finds. Those functions stack fills in order, so later shapes lie on
// top, and cut holes by adding a contour with a final true. Angles passed to Path::arc are in
// degrees, while the cos and sin calls need radians, which is where this constant comes in.
constexpr float kPi = std::numbers::pi_v<float>;

// Drawing in unit coordinates (0..1 over the icon's square, y down).
struct Pen {
  Raster& r;
  // The square's top left corner and its side, in pixels.
  float ox, oy, s;
  Vec2 at(float x, float y) const { return {ox + x * s, oy + y * s}; }
  float len(float v) const { return v * s; }
  // White by default, so that the image's colour can tint the shape later.
  void fill(const Path& p, Color c = Color::white()) { r.fill(p, c); }
  // The shape helpers take unit values but return a Path in pixels. Anything chained onto the
  // result must therefore go through at() and len() first.
  Path rect(float x, float y, float w, float h, float radius = 0) const {
    return Path().roundedRect(ox + x * s, oy + y * s, w * s, h * s, radius * s);
  }
  Path circle(float x, float y, float radius) const { return Path().circle(ox + x * s, oy + y * s, radius * s); }
  Path ring(float x, float y, float radius, float width) const {
    return Path()
        .circle(ox + x * s, oy + y * s, (radius + width / 2) * s)
        .circle(ox + x * s, oy + y * s, (radius - width / 2) * s, true);
  }
  Path line(float x0, float y0, float x1, float y1, float width) const {
    return Path().line(at(x0, y0), at(x1, y1), width * s);
  }
  Path poly(std::initializer_list<Vec2> unit) const {
    Path::Contour c;
    for (Vec2 p : unit) c.push_back(at(p.x, p.y));
    return Path().polygon(std::move(c));
  }
};

void coin(Pen& p) {
  const Color gold = engine::htmlColor("#FFC83D"), dark = engine::htmlColor("#C9901A");
  // The dark disc sits .03 lower than the face, so a thin crescent of it shows below as the coin's
  // thickness.
  p.fill(p.circle(0.5f, 0.53f, 0.42f), dark);
  // Goes to the raster directly because Pen::fill takes a plain colour, not a gradient.
  p.r.fill(p.circle(0.5f, 0.5f, 0.42f),
           Paint::linear(p.at(0.2f, 0.1f), engine::htmlColor("#FFE08A"), p.at(0.8f, 0.9f), gold));
  p.fill(p.ring(0.5f, 0.5f, 0.32f, 0.05f), dark);
  // A star stamped in the middle.
  p.fill(Path().star(p.at(0.5f, 0.5f).x, p.at(0.5f, 0.52f).y, p.len(0.2f)), dark);
  p.fill(Path().ellipse(p.at(0.36f, 0.3f).x, p.at(0.36f, 0.3f).y, p.len(0.08f), p.len(0.04f)),
         Color{1, 1, 1, 0.5f});
}

void lock(Pen& p, bool open) {
  Path shackle;
  const float cx = 0.5f, cy = 0.42f;
  // The shackle is an arch over the body; opened, it lifts and swings right.
  const float lift = open ? 0.1f : 0;
  // Angles start at the right and run clockwise on screen, as y points down, so 180 to 360 is the
  // upper half.
  shackle.arc(p.at(cx, cy - lift).x, p.at(cx, cy - lift).y, p.len(0.2f), 180, 360, p.len(0.09f));
  // Closed, this leg reaches .5 and ends inside the body, whose top is at .45. Open, it stops at
  // .3 and leaves a gap above the body.
  shackle.line(p.at(cx - 0.2f, cy - lift), p.at(cx - 0.2f, open ? 0.3f : 0.5f), p.len(0.09f));
  // Reaches into the body in both states, so the shackle stays attached on this side.
  shackle.line(p.at(cx + 0.2f, cy - lift), p.at(cx + 0.2f, 0.5f), p.len(0.09f));
  p.fill(shackle);
  Path body = p.rect(0.2f, 0.45f, 0.6f, 0.45f, 0.08f);
  // The circle and the slot below it are both cut out and together form the keyhole.
  body.circle(p.at(0.5f, 0.62f).x, p.at(0.5f, 0.62f).y, p.len(0.06f), true);
  body.rect(p.at(0.475f, 0.62f).x, p.at(0.475f, 0.62f).y, p.len(0.05f), p.len(0.14f), true);
  p.fill(body);
}

void trophy(Pen& p) {
  Path cup = p.poly({{0.25f, 0.15f}, {0.75f, 0.15f}, {0.72f, 0.4f}, {0.6f, 0.56f}, {0.4f, 0.56f}, {0.28f, 0.4f}});
  // 90 to 270 is the left half of a circle and -90 to 90 the right half, which makes the two
  // handles.
  cup.arc(p.at(0.25f, 0.3f).x, p.at(0.25f, 0.3f).y, p.len(0.1f), 90, 270, p.len(0.06f));
  cup.arc(p.at(0.75f, 0.3f).x, p.at(0.75f, 0.3f).y, p.len(0.1f), -90, 90, p.len(0.06f));
  // The stem runs from .55 to .73, overlapping the cup's bottom at .56 and the base's top at .72
  // so that no gap shows.
  cup.rect(p.at(0.45f, 0.55f).x, p.at(0.45f, 0.55f).y, p.len(0.1f), p.len(0.18f));
  p.fill(cup);
  p.fill(p.rect(0.3f, 0.72f, 0.4f, 0.12f, 0.03f));
}

void cards(Pen& p) {
  Path back = p.rect(0.18f, 0.2f, 0.42f, 0.58f, 0.06f);
  // Half transparent, so the rear card still stands apart from the front one after both are tinted
  // alike.
  p.fill(back, Color{1, 1, 1, 0.55f});
  p.fill(p.rect(0.38f, 0.14f, 0.44f, 0.62f, 0.06f));
  p.fill(p.rect(0.45f, 0.22f, 0.3f, 0.22f, 0.03f), Color{0, 0, 0, 0.25f});
}

void chart(Pen& p) {
  // The three bars share a bottom edge at .85: .55 + .3, .35 + .5 and .15 + .7.
  p.fill(p.rect(0.18f, 0.55f, 0.16f, 0.3f, 0.03f));
  p.fill(p.rect(0.42f, 0.35f, 0.16f, 0.5f, 0.03f));
  p.fill(p.rect(0.66f, 0.15f, 0.16f, 0.7f, 0.03f));
}

void gear(Pen& p) {
  Path g;
  Path::Contour teeth;
  // Sixteen steps of 22.5 degrees alternate between radius .4 and .3, giving eight teeth.
  for (int i = 0; i < 16; ++i) {
    const float a0 = static_cast<float>(i) * kPi / 8;
    const float r = i % 2 == 0 ? 0.4f : 0.3f;
    // Three points at 0, 7.5 and 15 degrees round off each step; the remaining 7.5 degrees form
    // the flank to the next one.
    for (int k = 0; k < 3; ++k) {
      const float a = a0 + static_cast<float>(k) * kPi / 24;
      teeth.push_back(p.at(0.5f + r * std::cos(a), 0.5f + r * std::sin(a)));
    }
  }
  g.polygon(std::move(teeth));
  g.circle(p.at(0.5f, 0.5f).x, p.at(0.5f, 0.5f).y, p.len(0.13f), true);
  p.fill(g);
}

void question(Pen& p) {
  Path q;
  // Sweeps 220 degrees from the left over the top and ends at 40 degrees, below the right side.
  q.arc(p.at(0.5f, 0.36f).x, p.at(0.5f, 0.36f).y, p.len(0.16f), 180, 400, p.len(0.1f));
  // Starts exactly where the arc ends, at about (.62, .46), and leads back to the middle.
  q.line(p.at(0.5f + 0.16f * std::cos(40 * kPi / 180), 0.36f + 0.16f * std::sin(40 * kPi / 180)), p.at(0.5f, 0.6f),
         p.len(0.1f));
  q.circle(p.at(0.5f, 0.8f).x, p.at(0.5f, 0.8f).y, p.len(0.065f));
  p.fill(q);
}

using IconFn = std::function<void(Pen&)>;

// Built once on first use and only read afterwards. std::less<> also allows lookups by other
// string types without making a std::string.
const std::map<std::string, IconFn, std::less<>>& icons() {
  static const std::map<std::string, IconFn, std::less<>> table = {
      {"coin", coin},
      {"lock", [](Pen& p) { lock(p, false); }},
      {"unlock", [](Pen& p) { lock(p, true); }},
      {"check",
       [](Pen& p) {
         p.fill(
             p.line(0.2f, 0.52f, 0.42f, 0.74f, 0.13f).line(p.at(0.42f, 0.74f), p.at(0.8f, 0.28f), p.len(0.13f)));
       }},
      {"cross",
       [](Pen& p) {
         p.fill(
             p.line(0.24f, 0.24f, 0.76f, 0.76f, 0.13f).line(p.at(0.76f, 0.24f), p.at(0.24f, 0.76f), p.len(0.13f)));
       }},
      {"home",
       [](Pen& p) {
         p.fill(p.poly({{0.5f, 0.14f}, {0.88f, 0.48f}, {0.12f, 0.48f}}));
         Path body = p.rect(0.22f, 0.44f, 0.56f, 0.42f, 0.04f);
         // The door ends at .87, just below the body's edge at .86, so no sliver of wall is left
         // under it.
         body.rect(p.at(0.42f, 0.6f).x, p.at(0.42f, 0.6f).y, p.len(0.16f), p.len(0.27f), true);
         p.fill(body);
       }},
      {"cards", cards},
      {"trophy", trophy},
      {"chart", chart},
      {"user",
       [](Pen& p) {
         p.fill(p.circle(0.5f, 0.33f, 0.17f));
         // The ellipse is centred on the line where it is cut, so its upper half remains as
         // shoulders. The clip box is in pixels, with a width large enough never to matter.
         p.fill(Path()
                    .ellipse(p.at(0.5f, 0.86f).x, p.at(0.5f, 0.86f).y, p.len(0.32f), p.len(0.26f))
                    .clippedTo(0, 0, 1e6f, p.at(0, 0.86f).y));
       }},
      {"play",
       [](Pen& p) {
         p.fill(p.poly({{0.3f, 0.18f}, {0.82f, 0.5f}, {0.3f, 0.82f}}));
       }},
      {"star", [](Pen& p) { p.fill(Path().star(p.at(0.5f, 0.5f).x, p.at(0.5f, 0.54f).y, p.len(0.42f))); }},
      {"back",
       [](Pen& p) {
         p.fill(p.line(0.62f, 0.18f, 0.3f, 0.5f, 0.13f).line(p.at(0.3f, 0.5f), p.at(0.62f, 0.82f), p.len(0.13f)));
       }},
      {"next",
       [](Pen& p) {
         p.fill(p.line(0.38f, 0.18f, 0.7f, 0.5f, 0.13f).line(p.at(0.7f, 0.5f), p.at(0.38f, 0.82f), p.len(0.13f)));
       }},
      {"up",
       [](Pen& p) {
         p.fill(p.poly({{0.5f, 0.18f}, {0.84f, 0.62f}, {0.16f, 0.62f}}));
         // Starts at .55, inside the arrow head that ends at .62, so the two parts join.
         p.fill(p.rect(0.4f, 0.55f, 0.2f, 0.28f));
       }},
      {"down",
       [](Pen& p) {
         p.fill(p.poly({{0.5f, 0.82f}, {0.16f, 0.38f}, {0.84f, 0.38f}}));
         p.fill(p.rect(0.4f, 0.17f, 0.2f, 0.28f));
       }},
      {"pack",
       [](Pen& p) {
         p.fill(p.rect(0.2f, 0.12f, 0.6f, 0.76f, 0.08f));
         // Translucent black rather than a colour, so the strip remains a darker shade of whatever
         // tint is applied.
         p.fill(p.rect(0.2f, 0.3f, 0.6f, 0.06f), Color{0, 0, 0, 0.3f});
         p.fill(Path().star(p.at(0.5f, 0.6f).x, p.at(0.5f, 0.6f).y, p.len(0.16f)), Color{0, 0, 0, 0.3f});
       }},
      {"hint",
       [](Pen& p) {
         p.fill(p.circle(0.5f, 0.4f, 0.26f));
         p.fill(p.rect(0.38f, 0.6f, 0.24f, 0.14f, 0.02f));
         p.fill(p.rect(0.41f, 0.77f, 0.18f, 0.08f, 0.03f));
       }},
      {"video",
       [](Pen& p) {
         p.fill(p.rect(0.12f, 0.28f, 0.52f, 0.44f, 0.08f));
         p.fill(p.poly({{0.66f, 0.5f}, {0.9f, 0.3f}, {0.9f, 0.7f}}));
       }},
      {"question", question},
      {"settings", gear},
      {"plus",
       [](Pen& p) {
         p.fill(p.line(0.5f, 0.2f, 0.5f, 0.8f, 0.14f).line(p.at(0.2f, 0.5f), p.at(0.8f, 0.5f), p.len(0.14f)));
       }},
      {"minus", [](Pen& p) { p.fill(p.line(0.2f, 0.5f, 0.8f, 0.5f, 0.14f)); }},
      {"ball",
       [](Pen& p) {
         p.fill(p.circle(0.5f, 0.5f, 0.4f));
         const Color ink = engine::htmlColor("#12253A");
         Path::Contour pent;
         for (int i = 0; i < 5; ++i) {
           // Starts at -90 degrees, which points up with y downwards, and moves on by 72 degrees
           // for each corner.
           const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
           pent.push_back(p.at(0.5f + 0.13f * std::cos(a), 0.5f + 0.13f * std::sin(a)));
         }
         p.fill(Path().polygon(pent), ink);
         for (int i = 0; i < 5; ++i) {
           const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
           // Uses the same angles as the pentagon, so each seam leaves from a corner and ends at
           // .3, within the patch that begins at .29.
           p.fill(p.line(0.5f + 0.13f * std::cos(a), 0.5f + 0.13f * std::sin(a), 0.5f + 0.3f * std::cos(a),
                         0.5f + 0.3f * std::sin(a), 0.035f),
                  ink);
           p.fill(p.circle(0.5f + 0.36f * std::cos(a), 0.5f + 0.36f * std::sin(a), 0.07f), ink);
         }
       }},
      {"sound",
       [](Pen& p) {
         p.fill(p.poly(
             {{0.14f, 0.38f}, {0.3f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.3f, 0.62f}, {0.14f, 0.62f}}));
         Path waves;
         // Both waves are centred on the speaker's mouth at x = .52 and span 45 degrees to either
         // side of straight right.
         waves.arc(p.at(0.52f, 0.5f).x, p.at(0.52f, 0.5f).y, p.len(0.16f), -45, 45, p.len(0.06f));
         waves.arc(p.at(0.52f, 0.5f).x, p.at(0.52f, 0.5f).y, p.len(0.3f), -45, 45, p.len(0.06f));
         p.fill(waves);
       }},
      {"mute",
       [](Pen& p) {
         p.fill(p.poly(
             {{0.14f, 0.38f}, {0.3f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.3f, 0.62f}, {0.14f, 0.62f}}));
         p.fill(
             p.line(0.64f, 0.38f, 0.86f, 0.62f, 0.07f).line(p.at(0.86f, 0.38f), p.at(0.64f, 0.62f), p.len(0.07f)));
       }},
      {"clock",
       [](Pen& p) {
         p.fill(p.ring(0.5f, 0.5f, 0.34f, 0.09f));
         p.fill(p.line(0.5f, 0.5f, 0.5f, 0.3f, 0.08f).line(p.at(0.5f, 0.5f), p.at(0.65f, 0.58f), p.len(0.08f)));
       }},
      {"disc", [](Pen& p) { p.fill(p.circle(0.5f, 0.5f, 0.5f)); }},
      {"menu",
       [](Pen& p) {
         // The corner radius is half the bar's height, so the ends are fully round.
         p.fill(p.rect(0.18f, 0.24f, 0.64f, 0.1f, 0.05f));
         p.fill(p.rect(0.18f, 0.45f, 0.64f, 0.1f, 0.05f));
         p.fill(p.rect(0.18f, 0.66f, 0.64f, 0.1f, 0.05f));
       }},
  };
  return table;
}

}  // namespace

void paintIcon(const engine::Sprite& sprite, PaintContext& context) {
  Raster& r = context.raster;
  const float s = static_cast<float>(std::min(r.width(), r.height()));
  // A raster of 200 by 100 gives a side of 100 and a left margin of 50, so icons are centred and
  // never stretched.
  Pen pen{r, (static_cast<float>(r.width()) - s) / 2, (static_cast<float>(r.height()) - s) / 2, s};
  auto it = icons().find(sprite.name);
  if (it != icons().end()) {
    it->second(pen);
    return;
  }
  // Shared by all calls, so the mutex guards the set when icons are painted from several threads.
  static std::mutex mutex;
  static std::set<std::string> reported;
  {
    std::lock_guard lock(mutex);
    // insert reports true only for a new name, which limits the warning to one per name however
    // often the icon is painted.
    if (reported.insert(sprite.name).second) engine::log::warning("no icon named \"" + sprite.name + "\"");
  }
  pen.fill(pen.ring(0.5f, 0.5f, 0.4f, 0.08f));
  question(pen);
}

}  // namespace front
