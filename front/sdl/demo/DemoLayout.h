// The demo scene's layout: its named boxes, its colours and the object names
// scripts and tests use (docs/scenes.md, scene 100). One edit here renames or
// moves a part.
#pragma once

#include "game/ui/Box.h"
#include "game/ui/Style.h"

namespace front::demolayout {

using game::ui::Anchor;
using game::ui::Box;
using game::ui::centred;

inline constexpr const char* kRoot = "demo";

// Top bar: the kit's bar with the countdown dial on its right.
inline constexpr Box kTopBar{"topBar", Anchor::Top, {0, -24}, {672, 112}};
inline constexpr Box kDial = centred("dial", {278, 0}, {76, 76});
inline constexpr Box kDialHole = centred("hole", {}, {56, 56});
inline constexpr Box kTitle{"title", Anchor::Top, {0, -144}, {672, 56}};

// The hero panel: a turning card, a heading, a body line, a countdown bar and a text field.
inline constexpr Box kHero = centred("hero", {0, 308}, {672, 240});
inline constexpr Box kHeroCard = centred("card", {-248, 0}, {132, 184});
inline constexpr Box kHeading = centred("heading", {84, 78}, {440, 44});
inline constexpr Box kBody = centred("body", {84, 28}, {440, 64});
inline constexpr Box kCountdown = centred("countdown", {84, -22}, {440, 14});
inline constexpr Box kNameField = centred("name", {84, -76}, {440, 60});

inline constexpr Box kNations = centred("nations", {0, 66}, {672, 220});
inline constexpr Box kList = centred("list", {0, -226}, {672, 340});
inline constexpr Box kListViewport = centred("viewport", {0, -16}, {648, 284});
inline constexpr float kRowHeight = 76;

inline constexpr Box kButtons = centred("buttons", {0, -456}, {672, 96});
inline constexpr Box kPlay = centred("play", {-186, 0}, {300, 96});
inline constexpr Box kFlip = centred("hint", {65, 0}, {170, 96});
inline constexpr Box kShop = centred("shop", {251, 0}, {170, 96});

inline constexpr Box kMenu{"menu", Anchor::Bottom, {0, 0}, {720, 128}};

// Panels start off screen and slide in.
inline constexpr float kOffScreen = 820;

}  // namespace front::demolayout
