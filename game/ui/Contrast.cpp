// Label contrast over a built scene.
#include "game/ui/Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game::ui {

using engine::Color;
using engine::ObjectGeometry;
using engine::Vec2;

// Measures how well labels read against what is drawn behind them, and picks readable text
// colours. surveyLabelContrast walks the world once, recording images and texts in drawing order;
// each label then remembers how many layers came before it. Layers below that index make up its
// ground, and those from it onwards may cover it. The SpriteGround callback tells which colours a
// sprite can show, and lowContrastLabels filters the survey's result.
Color over(Color top, Color under) {
  const float t = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * t + under.r * (1 - t), top.g * t + under.g * (1 - t), top.b * t + under.b * (1 - t), 1};
}

// Tries the preferred colour first, then the stock text colours in order, and returns the first
// that reaches kReadableContrast. When none does, the one with the highest ratio wins, and a tie
// keeps the earlier one. A see-through ground is first laid over the bottom background colour, so
// the ratio is taken against an opaque colour.
Color readableOn(Color ground, Color preferred) {
  const Color solid = over(ground, colour::kBackgroundBottom);
  Color best = preferred;
  for (Color c : {preferred, colour::kPrimaryText, colour::kCardText, colour::kBlack}) {
    const double ratio = contrastRatio(over(c, solid), solid);
    if (ratio >= kReadableContrast) return c;
    if (ratio > contrastRatio(over(best, solid), solid)) best = c;
  }
  return best;
}

// The three kinds of answer differ: a list holds the colours that may lie under a label, an empty
// list means the sprite is ignored as ground, and nullopt means its colours cannot be told.
std::optional<std::vector<Color>> gameSpriteGround(const engine::Sprite& sprite) {
  if (sprite.kind == "backdrop") return std::vector<Color>{colour::kBackgroundTop, colour::kBackgroundBottom};
  if (sprite.kind == "icon" || sprite.kind == "shadow" || sprite.kind == "outline") return std::vector<Color>{};
  return std::nullopt;
}

namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// One image as drawn: where, in what colour, inside which masks.
struct Layer {
  ObjectGeometry geometry;
  const engine::Image* image;
  Color tint;
  std::vector<ObjectGeometry> clips;
};

struct Label {
  ObjectGeometry geometry;
  const engine::Text* text;
  std::size_t layersBefore;  // the layers drawn before it
  std::vector<ObjectGeometry> clips;
  std::string path;
};

// Collects layers and labels depth first, a parent before its children and siblings in order. look
// and tints must be filled before the first visit, since each layer's final tint is worked out as
// it is recorded.
struct Walk {
  const engine::Appearance* look = nullptr;  // the palette the world is drawn in
  std::unordered_map<const engine::Image*, Color> tints;
  std::vector<Layer> layers;
  std::vector<Label> labels;

  void visit(const engine::GameObject& object, const ObjectGeometry& parent, std::vector<ObjectGeometry>& clips,
             const std::string& parentPath) {
    if (!object.activeSelf() || object.isMarkedForDestroy()) return;
    const ObjectGeometry g = engine::childGeometry(parent, object);
    const std::string path = parentPath.empty() ? object.name() : parentPath + "/" + object.name();
    if (g.showsBack) return;  // the renderer hides what lies on a turned card's front
    if (const auto* image = object.getComponent<engine::Image>()) {
      Color tint = look->shown(image->color);
      if (auto it = tints.find(image); it != tints.end()) tint = multiply(tint, it->second);
      layers.push_back({g, image, tint, clips});
    }
    // The object's own image was pushed just above, so it counts as ground for its own text.
    if (const auto* text = object.getComponent<engine::Text>())
      labels.push_back({g, text, layers.size(), clips, path});
    const bool masks = object.getComponent<engine::RectMask>() != nullptr;
    // The mask is pushed after the object's own image and text are recorded, so it clips its
    // descendants but not itself. The matching pop keeps it away from the siblings that follow.
    if (masks) clips.push_back(g);
    for (const auto& child : object.children()) visit(*child, g, clips, path);
    if (masks) clips.pop_back();
  }
};

bool inside(const std::vector<ObjectGeometry>& clips, Vec2 p) {
  return std::all_of(clips.begin(), clips.end(), [p](const ObjectGeometry& c) { return engine::contains(c, p); });
}

// The determinant gives the transform's area scale, so a label shrunk or flattened to nothing
// measures near zero whatever its rect says.
float area(const ObjectGeometry& g) {
  return std::fabs(g.toCanvas.a * g.toCanvas.d - g.toCanvas.b * g.toCanvas.c) * g.rect.width * g.rect.height;
}

// The colours the ground at p may have, or nullopt when it cannot be told.
std::optional<std::vector<Color>> groundAt(const Walk& walk, const Label& label, Vec2 p, Color canvas,
                                           const SpriteGround& sprites) {
  // Holds each colour the point may have so far, beginning with the canvas. Every layer that
  // counts replaces the list with each of its faces over each old colour, so a two-colour backdrop
  // gives two entries and another two-colour sprite above it gives four.
  std::vector<Color> ground{canvas};
  bool known = true;
  for (std::size_t i = 0; i < label.layersBefore; ++i) {
    const Layer& layer = walk.layers[i];
    if (layer.tint.a <= 0.002f || !engine::contains(layer.geometry, p) || !inside(layer.clips, p)) continue;
    const engine::Image& image = *layer.image;
    if (image.fillMethod != engine::FillMethod::None && image.fillAmount < 1) continue;  // a bar's fill: partial
    std::vector<Color> faces{layer.tint};
    if (image.sprite) {
      const std::optional<std::vector<Color>> painted = sprites(*image.sprite);
      if (!painted) {
        known = false;
        continue;
      }
      if (painted->empty()) continue;
      faces.clear();
      for (Color c : *painted) faces.push_back(multiply(c, layer.tint));
    }
    std::vector<Color> next;
    for (Color face : faces) {
      for (Color under : ground) next.push_back(over(face, under));
    }
    ground = std::move(next);
    // An opaque flat face hides whatever could not be told under it.
    if (!image.sprite && layer.tint.a >= 0.999f) known = true;
  }
  if (!known) return std::nullopt;
  return ground;
}

// Whether something drawn after the label hides or dims it (a dialog's backdrop,
// a panel over it): such a label is not there to be read.
bool covered(const Walk& walk, const Label& label, Vec2 p, const SpriteGround& sprites) {
  // Starts at the first layer recorded after the label, which includes images on its own children.
  // A sprite whose colours cannot be told still counts as a cover.
  for (std::size_t i = label.layersBefore; i < walk.layers.size(); ++i) {
    const Layer& layer = walk.layers[i];
    if (layer.tint.a < 0.5f || !engine::contains(layer.geometry, p) || !inside(layer.clips, p)) continue;
    if (layer.image->sprite) {
      const std::optional<std::vector<Color>> painted = sprites(*layer.image->sprite);
      if (painted && painted->empty()) continue;  // an icon or a shadow beside it
    }
    return true;
  }
  return false;
}

}  // namespace

ContrastSurvey surveyLabelContrast(const engine::World& world, Color canvas, const SpriteGround& sprites) {
  Walk walk;
  walk.look = &world.appearance();
  canvas = world.appearance().shown(canvas);
  // A button tints its target graphic, or the image on its own object when it has none. These
  // tints are gathered before the walk, which multiplies them into the image colours.
  for (const engine::Button* button : world.findObjectsOfType<engine::Button>()) {
    const engine::Image* graphic = button->targetGraphic.get();
    if (!graphic) graphic = button->gameObject().getComponent<engine::Image>();
    if (graphic) walk.tints[graphic] = button->interactable ? button->normalColor : button->disabledColor;
  }
  std::vector<ObjectGeometry> clips;
  for (const auto& root : world.roots()) walk.visit(*root, engine::rootGeometry(), clips, "");
  // Text on a button that cannot be pressed is exempt (WCAG 1.4.3: inactive components).
  auto inactive = [](const engine::Text& text) {
    for (const engine::GameObject* o = &text.gameObject(); o; o = o->parent()) {
      // The nearest button up the tree decides, even if one further up is disabled.
      if (const auto* button = o->getComponent<engine::Button>()) return !button->interactable;
    }
    return false;
  };

  const engine::Rect screen = engine::canvasRect();
  ContrastSurvey survey;
  for (const Label& label : walk.labels) {
    const engine::Text& text = *label.text;
    if (text.text.empty() || text.color.a <= 0.002f || area(label.geometry) < 1 || inactive(text)) continue;
    const engine::Rect& r = label.geometry.rect;
    const Vec2 centre = label.geometry.toCanvas.apply({r.x + r.width / 2, r.y + r.height / 2});
    // A label dropped here appears in neither list of the survey: it is not on show, which differs
    // from having an unknown ground.
    if (!screen.contains(centre) || !inside(label.clips, centre) || covered(walk, label, centre, sprites))
      continue;
    // The middle and four points around it, so a label half over a panel's edge is seen.
    LabelContrast worst{label.path, text.text, text.color, {}, 99};
    bool known = true;
    for (const Vec2 at :
         {Vec2{0.5f, 0.5f}, Vec2{0.25f, 0.3f}, Vec2{0.75f, 0.3f}, Vec2{0.25f, 0.7f}, Vec2{0.75f, 0.7f}}) {
      const Vec2 p = label.geometry.toCanvas.apply({r.x + r.width * at.x, r.y + r.height * at.y});
      if (!inside(label.clips, p)) continue;
      const std::optional<std::vector<Color>> ground = groundAt(walk, label, p, canvas, sprites);
      if (!ground) {
        // One point that cannot be told makes the whole label unknown, even if the other points
        // gave a ratio.
        known = false;
        break;
      }
      const Color colour = world.appearance().shown(text.color);
      for (Color g : *ground) {
        const double ratio = contrastRatio(over(colour, g), g);
        // Keeps the lowest ratio over all points and possible grounds, so a label that reads well
        // on one end of a gradient is still judged by the other.
        if (ratio < worst.ratio) {
          worst.ratio = ratio;
          worst.ground = g;
        }
      }
    }
    if (known) survey.labels.push_back(std::move(worst));
    else survey.unknown.push_back(label.path);
  }
  return survey;
}

// A ratio equal to the minimum passes. Labels with an unknown ground are left out, so an empty
// result does not cover them; the survey's unknown list names them.
std::vector<LabelContrast> lowContrastLabels(const engine::World& world, double minimum, Color canvas,
                                             const SpriteGround& sprites) {
  std::vector<LabelContrast> low;
  for (LabelContrast& l : surveyLabelContrast(world, canvas, sprites).labels) {
    if (l.ratio < minimum) low.push_back(std::move(l));
  }
  return low;
}

std::string describe(const LabelContrast& label) {
  auto hex = [](Color c) {
    // Room for "#", six hex digits and the terminator; the clamp in byte keeps each channel to two
    // digits, so 0.5 becomes 128 and prints as 80.
    char out[8];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return std::string(out);
  };
  char ratio[16];
  std::snprintf(ratio, sizeof ratio, "%.2f", label.ratio);
  return label.path + " \"" + label.text + "\" " + hex(label.colour) + " on " + hex(label.ground) + ": " + ratio +
         ":1";
}

}  // namespace game::ui
