// A grid layout whose cells stretch to fill the panel: the number of rows and
// columns follows from the child count (or is fixed on one side), and the cell
// width and height are computed from the panel's rectangle when asked to.
// Driven by the world's layout pass each frame.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace game {

enum class FitType : std::int32_t {
  Uniform = 0,       // rows = columns = ceil(sqrt(children))
  Width = 1,         // square first, then rows from the columns
  Height = 2,        // square first, then columns from the rows
  FixedRows = 3,     // rows as set; columns from them
  FixedColumns = 4,  // columns as set; rows from them
};

class FlexibleGridLayout : public engine::LayoutGroup {
 public:
  // Set in the scene; the layout writes rows, columns and cellSize back.
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  engine::Vec2 cellSize;
  engine::Vec2 spacing;
  FitType fitType = FitType::Uniform;
  bool fitX = false;  // compute the cell width from the rectangle
  bool fitY = false;  // compute the cell height from the rectangle

  // Does the whole layout: grid size, cell size, then every child's place.
  // A grid without children, or one left with no rows or no columns, is not
  // touched at all.
  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override {}
  void setLayoutHorizontal() override {}
  void setLayoutVertical() override {}
};

}  // namespace game
