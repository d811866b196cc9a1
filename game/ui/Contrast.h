// Whether the labels on screen can be read: the contrast (WCAG 2) of each
// label's colour against the ground it is drawn on, worked out from the scene
// the way the renderer draws it (flat images in drawing order, button tints,
// alpha), so a test or a tool can check every label of a built screen in any
// palette. Grounds the scene cannot tell (photos, card faces) are reported
// apart rather than guessed.
//
//   for (const ui::LabelContrast& l : ui::lowContrastLabels(world)) ADD_FAILURE() << ui::describe(l);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Colour.h"
#include "engine/ui/Appearance.h"
#include "engine/ui/Image.h"
#include "game/ui/Style.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace game::ui {

// The least contrast body text needs (WCAG 2, level AA).
inline constexpr double kReadableContrast = 4.5;

// WCAG 2's ratio of two opaque colours (1 to 21), the engine's.
using engine::contrastRatio;
using engine::relativeLuminance;
// `top` drawn over an opaque `under` (source over).
engine::Color over(engine::Color top, engine::Color under);

// The text colour to write on `ground`: `preferred` when it reads at 4.5 : 1,
// else white, the card text's dark grey or black, whichever reads first (the
// one that reads best when none does).
engine::Color readableOn(engine::Color ground, engine::Color preferred = colour::kPrimaryText);

// What a sprite stands for behind a label: the colours its ground runs between
// (the extremes of a gradient), none when it says nothing of the ground (an icon,
// a shadow, a border), nullopt when its colours cannot be told from the scene.
using SpriteGround = std::function<std::optional<std::vector<engine::Color>>(const engine::Sprite&)>;
// The game's sprites: the pitch backdrop runs between the background's two
// greens; icons, shadows and outlines leave the ground as it is; anything else
// (cards, photos, flags, crests, pack art) is unknown.
std::optional<std::vector<engine::Color>> gameSpriteGround(const engine::Sprite& sprite);

struct LabelContrast {
  std::string path;  // the label's object, from its root ("Menu/panelGDPR/Tarjeta/Titulo")
  std::string text;
  engine::Color colour;  // the label's own colour
  engine::Color ground;  // the ground of the worst case, opaque
  double ratio = 0;      // the worst over the points sampled and the ground's colours
};

struct ContrastSurvey {
  std::vector<LabelContrast> labels;  // every shown label whose ground is known
  std::vector<std::string> unknown;   // the paths of shown labels on a ground that cannot be told
};

// Every active label with text that is on the canvas at a size, in the colours
// the world is drawn in (its appearance's palette). `canvas` is what the frame
// is cleared to. The renderer's own last resort for a label under the
// appearance's least contrast (white or black) is not applied: the survey
// checks the colours the screens choose.
ContrastSurvey surveyLabelContrast(const engine::World& world, engine::Color canvas = colour::kBackgroundBottom,
                                   const SpriteGround& sprites = gameSpriteGround);
// The surveyed labels under `minimum`.
std::vector<LabelContrast> lowContrastLabels(const engine::World& world, double minimum = kReadableContrast,
                                             engine::Color canvas = colour::kBackgroundBottom,
                                             const SpriteGround& sprites = gameSpriteGround);
// "Menu/x/Titulo \"TEXT\" #FFFFFF on #3DDC84: 1.9:1", for a failure message.
std::string describe(const LabelContrast& label);

}  // namespace game::ui
