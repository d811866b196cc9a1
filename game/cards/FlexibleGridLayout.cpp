// Grid size, cell size and child placement of the flexible grid.
#include "game/cards/FlexibleGridLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// Arranges children in a grid, doing all the work in the horizontal input step. It settles the row
// and column counts, then the cell size, then each child's place, and each stage uses the results
// of the one before. Counts and sizes are written back to the public fields, so a fixed count
// survives to the next pass while the derived one is worked out again. Division rounds up to make
// room for a partly filled last row or column: 7 children in 3 columns need 3 rows.
std::int32_t ceilDiv(std::int32_t n, std::int32_t d) {
  return static_cast<std::int32_t>(std::ceil(static_cast<float>(n) / static_cast<float>(d)));
}

}  // namespace

void FlexibleGridLayout::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();

  // Every child counts for the grid size, active or not; only the active ones
  // with a rectangle take a cell.
  const auto n = static_cast<std::int32_t>(gameObject().childCount());
  if (n == 0) return;

  std::int32_t r = rows;
  std::int32_t c = columns;
  if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Height) {
    // Width and Height start from this square and then refit one side: 5 children give 3 x 3,
    // which Width cuts to 2 rows.
    r = c = static_cast<std::int32_t>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  if (fitType == FitType::Width || fitType == FitType::FixedColumns) {
    if (c <= 0) return;
    r = ceilDiv(n, c);
  }
  if (fitType == FitType::Height || fitType == FitType::FixedRows) {
    if (r <= 0) return;
    c = ceilDiv(n, r);
  }
  if (r <= 0 || c <= 0) return;
  rows = r;
  columns = c;

  const engine::Rect area = engine::localRect(gameObject());
  const auto fr = static_cast<float>(rows);
  const auto fc = static_cast<float>(columns);
  if (fitX) {
    cellSize.x = area.width / fc - 2 * (spacing.x / fc) - padding.left / fc - padding.right / fc;
  }
  if (fitY) {
    cellSize.y = area.height / fr - 2 * (spacing.y / fr) - padding.top / fr - padding.bottom / fr;
  }

  const auto& children = rectChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    // Cells fill row by row: with 3 columns, index 5 goes to row 1, column 2.
    const std::int32_t row = index / columns;
    const std::int32_t column = index - row * columns;
    const float x = cellSize.x * static_cast<float>(column) + spacing.x * static_cast<float>(column) +
                    padding.left;
    const float y = cellSize.y * static_cast<float>(row) + spacing.y * static_cast<float>(row) + padding.top;
    setChildAlongAxis(*children[i], 0, x, cellSize.x);
    setChildAlongAxis(*children[i], 1, y, cellSize.y);
  }
}

}  // namespace game
