// Simplified designs of national flags, written in a small drawing language
// read by the flag painter (FlagPainter.cpp). Commands are separated by ";",
// coordinates are fractions of the flag's width (x) and height (y, downwards),
// radii and widths fractions of its height, colours six hex digits:
//   fill C                       the whole flag
//   h C1[*w] C2[*w] ...          horizontal bands, top to bottom, with weights
//   v C1[*w] C2[*w] ...          vertical bands, left to right
//   rect X0 Y0 X1 Y1 C           a rectangle
//   tri X0 Y0 X1 Y1 X2 Y2 C      a triangle
//   disc X Y R C | oval X Y RX RY C | semi X Y R C (lower half disc)
//   ring X Y R W C               a circle outline
//   star X Y R C                 a five-pointed star
//   stars COLS ROWS X0 Y0 X1 Y1 R C   a grid of stars
//   crescent X Y R C BG          a crescent opening to the right
//   cross W C | nordic W C | saltire W C   crosses of this width
//   band X0 Y0 X1 Y1 W C         a straight band between two points
//   diamond C                    a rhombus touching the four sides' middles, inset
//   union X0 Y0 X1 Y1            a simplified union flag in this box
//   checks X0 Y0 X1 Y1 COLS ROWS C1 C2   a chequered shield
#pragma once

#include <string_view>
#include <vector>

namespace front {

// The design of a nationality as written in the database, or empty when none is known.
std::string_view flagDesign(std::string_view nationality);
// Every nationality that has a design.
std::vector<std::string_view> flagDesignNames();

class Raster;
// Draws a design over the whole raster; false when a command is malformed.
bool drawFlagDesign(Raster& raster, std::string_view design);

}  // namespace front
