// National flags: the known designs drawn from their description, a pattern in
// colours derived from the name (with its initials) for the rest, and a rounded
// outline so flags sit well on dark panels.
#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "front/sdl/sprites/FlagDesigns.h"
#include "front/sdl/sprites/SpritePainters.h"

namespace front {

using engine::Color;
using engine::Vec2;

namespace {

// Paints a flag sprite into a raster, either from its design text or, when there is none or it
// fails, as a pattern derived from the name. FlagDrawer cuts the text at each ";" and runs the
// commands in order straight onto the raster, turning fractions into pixels as it goes. Errors in
// a command are thrown or returned up to paintFlag, which then paints the fallback over whatever
// was already drawn. Both kinds of flag end with the same rounded corners and darkened edge.
Color hexColour(std::string_view hex) {
  // Starts at zero because from_chars leaves it untouched when it finds no hex digit, and such a
  // word then gives black.
  unsigned value = 0;
  std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // The highest byte is red: FFCE00 gives 255, 206, 0.
  return Color::rgba8(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                      static_cast<int>(value & 0xFF));
}

class FlagDrawer {
 public:
  // Keeps a reference and reads the size once, so the raster must outlive the drawer and keep its
  // size.
  FlagDrawer(Raster& raster)
      : r_(raster), w_(static_cast<float>(raster.width())), h_(static_cast<float>(raster.height())) {}

  // Returns false on a malformed command (a mistake in the design table).
  bool run(std::string_view design) {
    std::size_t start = 0;
    // With "<=" a text ending in ";" yields one last empty command, which command() accepts. After
    // the final piece start is size + 1, which ends the loop.
    while (start <= design.size()) {
      const std::size_t end = std::min(design.find(';', start), design.size());
      // Stops at the first bad command; the earlier ones stay on the raster.
      if (!command(design.substr(start, end - start))) return false;
      start = end + 1;
    }
    return true;
  }

 private:
  Vec2 at(float x, float y) const { return {x * w_, y * h_}; }

  // Draws stripes whose share is weight / total. "v 046A38*2 DA291C*3" has a total of 5, so the
  // first band covers 0 to .4 of the width and the second .4 to 1. args[0] is the command word and
  // is skipped.
  void bands(const std::vector<std::string>& args, bool horizontal) {
    std::vector<std::pair<Color, float>> parts;
    float total = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
      const std::string& a = args[i];
      const std::size_t star = a.find('*');
      const float weight = star == std::string::npos ? 1.0f : std::stof(a.substr(star + 1));
      // Without a star the position is npos, and substr then takes the whole word.
      parts.push_back({hexColour(a.substr(0, star)), weight});
      total += weight;
    }
    float offset = 0;
    for (const auto& [colour, weight] : parts) {
      const float a = offset / total, b = (offset + weight) / total;
      Path p;
      // Bands overlap their neighbour by a pixel so no seam shows between them.
      if (horizontal) p.rect(0, a * h_, w_, (b - a) * h_ + 1);
      else p.rect(a * w_, 0, (b - a) * w_ + 1, h_);
      r_.fill(p, colour);
      offset += weight;
    }
  }

  void unionFlag(float x0, float y0, float x1, float y1) {
    const float x = x0 * w_, y = y0 * h_, bw = (x1 - x0) * w_, bh = (y1 - y0) * h_;
    const Color blue = hexColour("012169"), red = hexColour("C8102E"), white = Color::white();
    r_.fill(Path().rect(x, y, bw, bh), blue);
    auto diagonal = [&](float width, Color c) {
      Path p;
      // Runs one box size past each corner so that the line's ends fall outside and the clipping
      // leaves clean edges.
      p.line({x - bw, y - bh}, {x + 2 * bw, y + 2 * bh}, width);
      p.line({x - bw, y + 2 * bh}, {x + 2 * bw, y - bh}, width);
      r_.fill(p.clippedTo(x, y, bw, bh), c);
    };
    // White goes before red, and the diagonals before the upright cross, so each layer covers the
    // middle of the one below.
    diagonal(bh * 0.2f, white);
    diagonal(bh * 0.07f, red);
    r_.fill(Path().rect(x + bw * 0.42f, y, bw * 0.16f, bh).rect(x, y + bh * 0.38f, bw, bh * 0.24f), white);
    r_.fill(Path().rect(x + bw * 0.46f, y, bw * 0.08f, bh).rect(x, y + bh * 0.42f, bw, bh * 0.16f), red);
  }

  bool command(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> args;
    for (std::string word; in >> word;) args.push_back(word);
    if (args.empty()) return true;
    const std::string& op = args[0];
    // at() throws on a missing word and stof on one that is not a number; the catch below turns
    // both into false. Surplus words are ignored.
    auto num = [&](std::size_t i) { return std::stof(args.at(i)); };
    auto col = [&](std::size_t i) { return hexColour(args.at(i)); };
    try {
      if (op == "fill") {
        r_.fill(Path().rect(0, 0, w_, h_), col(1));
      } else if (op == "h" || op == "v") {
        bands(args, op == "h");
      } else if (op == "rect") {
        r_.fill(Path().rect(num(1) * w_, num(2) * h_, (num(3) - num(1)) * w_, (num(4) - num(2)) * h_), col(5));
      } else if (op == "tri") {
        r_.fill(Path().polygon({at(num(1), num(2)), at(num(3), num(4)), at(num(5), num(6))}), col(7));
      } else if (op == "disc") {
        r_.fill(Path().circle(num(1) * w_, num(2) * h_, num(3) * h_), col(4));
      } else if (op == "oval") {
        // Both radii scale with the height, so equal values give a true circle on any flag shape.
        r_.fill(Path().ellipse(num(1) * w_, num(2) * h_, num(3) * h_, num(4) * h_), col(5));
      } else if (op == "semi") {
        const float cx = num(1) * w_, cy = num(2) * h_, rr = num(3) * h_;
        // y grows downwards, so a clip box starting at the centre keeps the lower half.
        r_.fill(Path().circle(cx, cy, rr).clippedTo(cx - rr, cy, 2 * rr, rr), col(4));
      } else if (op == "ring") {
        // The width straddles the radius: .09 with width .02 gives an outer edge at .1 and a hole
        // of .08.
        const float cx = num(1) * w_, cy = num(2) * h_, rr = num(3) * h_, half = num(4) * h_ / 2;
        r_.fill(Path().circle(cx, cy, rr + half).circle(cx, cy, rr - half, true), col(5));
      } else if (op == "star") {
        r_.fill(Path().star(num(1) * w_, num(2) * h_, num(3) * h_), col(4));
      } else if (op == "stars") {
        const int cols = static_cast<int>(num(1)), rows = static_cast<int>(num(2));
        Path p;
        for (int j = 0; j < rows; ++j) {
          for (int i = 0; i < cols; ++i) {
            // The first and last stars sit on the box's ends. A single column or row goes to the
            // middle, which also avoids dividing by zero.
            const float fx = cols > 1 ? static_cast<float>(i) / static_cast<float>(cols - 1) : 0.5f;
            const float fy = rows > 1 ? static_cast<float>(j) / static_cast<float>(rows - 1) : 0.5f;
            p.star((num(3) + (num(5) - num(3)) * fx) * w_, (num(4) + (num(6) - num(4)) * fy) * h_, num(7) * h_);
          }
        }
        r_.fill(p, col(8));
      } else if (op == "crescent") {
        const float cx = num(1) * w_, cy = num(2) * h_, rr = num(3) * h_;
        r_.fill(Path().circle(cx, cy, rr), col(4));
        // The bite reaches from -.55 to 1.05 of the radius, past the right edge, so the shape
        // opens there. It is painted, not cut out, so its colour must match what lies underneath.
        r_.fill(Path().circle(cx + rr * 0.25f, cy, rr * 0.8f), col(5));
      } else if (op == "cross") {
        const float t = num(1) * h_;
        r_.fill(Path().rect((w_ - t) / 2, 0, t, h_).rect(0, (h_ - t) / 2, w_, t), col(2));
      } else if (op == "nordic") {
        // Both bars take their thickness from the height; the upright is centred at .375 of the
        // width.
        const float t = num(1) * h_;
        r_.fill(Path().rect(w_ * 0.375f - t / 2, 0, t, h_).rect(0, (h_ - t) / 2, w_, t), col(2));
      } else if (op == "saltire") {
        const float t = num(1) * h_;
        Path p;
        p.line({-w_ * 0.1f, -h_ * 0.1f}, {w_ * 1.1f, h_ * 1.1f}, t)
            .line({-w_ * 0.1f, h_ * 1.1f}, {w_ * 1.1f, -h_ * 0.1f}, t);
        r_.fill(p, col(2));
      } else if (op == "band") {
        r_.fill(Path().line(at(num(1), num(2)), at(num(3), num(4)), num(5) * h_), col(6));
      } else if (op == "diamond") {
        r_.fill(Path().polygon({at(0.5f, 0.08f), at(0.93f, 0.5f), at(0.5f, 0.92f), at(0.07f, 0.5f)}), col(1));
      } else if (op == "union") {
        unionFlag(num(1), num(2), num(3), num(4));
      } else if (op == "checks") {
        const float x0 = num(1) * w_, y0 = num(2) * h_, x1 = num(3) * w_, y1 = num(4) * h_;
        const int cols = static_cast<int>(num(5)), rows = static_cast<int>(num(6));
        const float cw = (x1 - x0) / static_cast<float>(cols), ch = (y1 - y0) / static_cast<float>(rows);
        for (int j = 0; j < rows; ++j) {
          // An even i + j takes the first colour, so a 5 by 5 shield has it in all four corners.
          for (int i = 0; i < cols; ++i)
            r_.fill(Path().rect(x0 + cw * static_cast<float>(i), y0 + ch * static_cast<float>(j), cw, ch),
                    (i + j) % 2 ? col(8) : col(7));
        }
      } else {
        return false;
      }
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }

  Raster& r_;
  float w_, h_;
};

// Two colours from the name split the flag diagonally; the initials sit on a disc.
void paintFallback(std::string_view name, PaintContext& context) {
  Raster& r = context.raster;
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const std::uint32_t hash = nameHash(name);
  // The two hues use different parts of the hash: 1000000 gives 280 from the remainder and 2777 %
  // 360 = 257 from the quotient.
  const Color first = hsv(static_cast<float>(hash % 360), 0.65f, 0.75f);
  const Color second = hsv(static_cast<float>((hash / 360) % 360), 0.55f, 0.55f);
  r.fill(Path().rect(0, 0, w, h), first);
  r.fill(Path().polygon({{w, 0}, {w, h}, {0, h}}), second);
  r.fill(Path().circle(w / 2, h / 2, h * 0.3f), Color::white().withAlpha(0.92f));
  // Without a text drawer the disc stays blank.
  if (context.text) {
    context.text->draw(r, initialsOf(name, 3), true, h * 0.28f, {w / 2, h / 2}, h * 0.5f, shade(second, -0.3f));
  }
}

}  // namespace

bool drawFlagDesign(Raster& raster, std::string_view design) { return FlagDrawer(raster).run(design); }

void paintFlag(const engine::Sprite& sprite, PaintContext& context) {
  Raster& r = context.raster;
  const std::string_view design = flagDesign(sprite.name);
  if (design.empty() || !drawFlagDesign(r, design)) {
    // Only a design that exists but fails is logged; an unknown nationality is an ordinary case.
    if (!design.empty()) engine::log::warning("flag design of " + sprite.name + " is malformed");
    paintFallback(sprite.name, context);
  }
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const float radius = h * 0.08f;
  // Comes after the drawing, because the designs fill the raster up to its square corners.
  r.mask(Path().roundedRect(0, 0, w, h, radius));
  const float edge = std::max(1.0f, h * 0.02f);
  // The second rectangle is cut out of the first, leaving a translucent dark rim. At a height of
  // 100 it is 2 pixels wide, with radius 8 outside and 6 inside.
  r.fill(Path()
             .roundedRect(0, 0, w, h, radius)
             .roundedRect(edge, edge, w - 2 * edge, h - 2 * edge, radius - edge, true),
         Color{0, 0, 0, 0.22f});
}

}  // namespace front
