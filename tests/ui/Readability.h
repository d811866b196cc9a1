// Whether the labels on screen can be read: each label that shows (active, with
// text, on the canvas, not behind a panel or dim drawn after it) must fit its
// rectangle as drawn, and its colour must stand out from what is drawn behind
// it by a contrast ratio of at least 4.5 : 1 (the relative-luminance ratio). The
// ground is taken from a frame drawn without labels, at the pixels the label's
// glyphs cover; 90 % of them must reach the ratio (engine::contrastRatio). Works on any world and any
// palette: the colours compared are the ones drawn (the world's appearance).
// Nor may two labels' glyphs overlap: the glyphs of each, found in the block of
// lines it draws (less the lines' leading), must keep out of every other's.
//
//   for (const LabelProblem& p : unreadableLabels(world, renderer, target)) ADD_FAILURE() << describe(p);
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Colour.h"
#include "front/sdl/platform/Offscreen.h"
#include "front/sdl/render/SceneRenderer.h"

namespace pqtest {

struct LabelProblem {
  std::string path;  // the label's object, from its scene root
  std::string text;
  bool overflows = false;  // runs out of its rectangle even at its least size
  float contrast = 0;      // the ratio 90 % of its glyphs' ground reaches
  bool lowContrast = false;
  std::string overlaps;  // the path of a label drawn over this one, if any
};
std::string describe(const LabelProblem& problem);

// Draws the world twice on `target` (with and without labels) and returns the
// labels that show and overflow, stand out less than `minContrast` or overlap another.
std::vector<LabelProblem> unreadableLabels(const engine::World& world, front::SceneRenderer& renderer,
                                           front::Offscreen& target, float minContrast = 4.5f);

}  // namespace pqtest
