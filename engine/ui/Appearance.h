// How the world is shown, as the player chose it: a colour map that turns the
// colours the scenes are built with into the ones drawn, and a text scale.
// The scenes keep their own colours and sizes (tests and rules read those);
// whatever draws the world applies these on the way to the screen. The game
// sets them; an empty map and a scale of 1 draw the scenes as built.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/platform/Colour.h"

namespace engine {

struct Appearance {
  // 0xRRGGBB as built -> 0xRRGGBB as drawn; a colour keeps its own alpha.
  std::unordered_map<std::uint32_t, std::uint32_t> colours;
  // Text is drawn this much larger, shrinking back within its rectangle where it would not fit.
  float textScale = 1;
  // A label on a flat face (the nearest flat image under it, mostly opaque)
  // that it stands out from less than this ratio is drawn in white or black,
  // whichever stands out more; 0: labels keep their colours.
  float leastTextContrast = 0;

  // `c` as drawn.
  Color shown(Color c) const;
};

// 0xRRGGBB of a colour, each channel rounded to 8 bits.
std::uint32_t rgbOf(Color c);

// The relative luminance of an opaque colour, and the contrast ratio of two
// (1 to 21, the lighter's luminance + 0.05 over the darker's).
float relativeLuminance(Color c);
float contrastRatio(Color a, Color b);
// `text` as drawn on a face of colour `face` (both as drawn) under `leastContrast`.
Color readableOn(Color text, Color face, float leastContrast);

}  // namespace engine
