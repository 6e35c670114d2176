#pragma once
// Lays its children out in cells of one size, `spacing` apart, filling rows
// (or columns, with startAxis Vertical). The number of columns is as many as
// fit the width, or fixed by the constraint (a fixed row count fixes the
// rows instead). Children take the cell size.
#include "platform/ui/LayoutGroup.h"

namespace engine {

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  static void Fields(FieldList& f);

  // Columns and rows for a number of children.
  void GridShape(int children, int& columns, int& rows) const;
  void Apply() override;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::GridAxis, "Horizontal", "Vertical")
ENGINE_ENUM_NAMES(engine::GridConstraint, "Flexible", "FixedColumnCount", "FixedRowCount")
