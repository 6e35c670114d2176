/*
 * Arranges children in equal cells. Apply asks GridShape for columns and rows, measures the block
 * those cells really occupy, lets AlignBlock position it, and then places each child by its index.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Fields(FieldList& f) {
  LayoutGroup::Fields(f);
  f.Add("cellSize", &GridLayoutGroup::cellSize)
      .Add("spacing", &GridLayoutGroup::spacing)
      .Add("startAxis", &GridLayoutGroup::startAxis)
      .Add("constraint", &GridLayoutGroup::constraint)
      .Add("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::GridShape(int n, int& cols, int& rows) const {
  n = std::max(n, 1);
  int fixed = std::max(constraintCount, 1);
  if (constraint == GridConstraint::FixedColumnCount) {
    cols = fixed;
    // Division rounded up: 7 children in 3 columns need 3 rows.
    rows = (n + cols - 1) / cols;
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = fixed;
    cols = (n + rows - 1) / rows;
  } else {
    auto* rt = object()->GetComponent<RectTransform>();
    float w = rt->Size().x - padding.left - padding.right;
    // A row has one gap fewer than cells, so one spacing is added to the width first: (320 + 10) /
    // (100 + 10) gives 3 columns. The small constant keeps rounding error from losing a column
    // that fits exactly.
    cols = std::max(1, static_cast<int>(std::floor((w + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
    if (fitToContent) cols = std::min(cols, n);
    rows = (n + cols - 1) / cols;
  }
}

void GridLayoutGroup::Apply() {
  auto kids = LaidOutChildren();
  int n = static_cast<int>(kids.size());
  int cols = 1, rows = 1;
  GridShape(n, cols, rows);
  int usedCols = std::min(cols, std::max(n, 1)), usedRows = std::min(rows, std::max(n, 1));
  // Counts the lines actually filled: 4 children with 3 fixed columns, filled vertically, make 2
  // rows and use only 2 columns, so alignment ignores the empty third.
  if (startAxis == GridAxis::Horizontal) usedRows = (n + cols - 1) / std::max(cols, 1);
  else usedCols = (n + rows - 1) / std::max(rows, 1);
  Vec2 block{usedCols * cellSize.x + std::max(usedCols - 1, 0) * spacing.x,
             usedRows * cellSize.y + std::max(usedRows - 1, 0) * spacing.y};
  Vec2 at = AlignBlock(block);
  for (int i = 0; i < n; ++i) {
    int c = startAxis == GridAxis::Horizontal ? i % cols : i / rows;
    int r = startAxis == GridAxis::Horizontal ? i / cols : i % rows;
    Place(*kids[i], at.x + c * (cellSize.x + spacing.x), at.y + r * (cellSize.y + spacing.y), cellSize);
  }
}

ENGINE_REGISTER_COMPONENT(engine::GridLayoutGroup)

}  // namespace engine
