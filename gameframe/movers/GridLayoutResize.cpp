/*
 * Fits grid cells to a container's width while keeping their proportions. Awake finds the
 * rectangle and the grid, records the cell aspect and calls UpdateSize, which can be called again
 * later and reuses that aspect.
 */
#include "gameframe/movers/GridLayoutResize.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(GridLayoutResize)

void GridLayoutResize::Fields(engine::FieldList& f) {
  f.Add("_rows", &GridLayoutResize::_rows)
      .Add("_cols", &GridLayoutResize::_cols)
      .Add("_resizeWidthChildren", &GridLayoutResize::_resizeWidthChildren)
      .Add("_vertical", &GridLayoutResize::_vertical)
      .Add("_horizontal", &GridLayoutResize::_horizontal)
      .Add("_rt", &GridLayoutResize::_rt)
      .Add("_layout", &GridLayoutResize::_layout)
      .Add("_ra", &GridLayoutResize::_ra);
}

void GridLayoutResize::Awake() {
  if (!_rt) _rt = GetComponent<engine::RectTransform>();
  if (!_layout) _layout = GetComponent<engine::GridLayoutGroup>();
  if (!_rt || !_layout) {
    engine::Log::Error("GridLayoutResize needs a rectangle and a grid layout on " + obj().name);
    return;
  }
  const engine::Vec2 cell = _layout->cellSize;
  // Taken before UpdateSize overwrites the cell size; a cell of zero height counts as square.
  _ra = cell.y != 0 ? cell.x / cell.y : 1;
  engine::Log::Warning("GridLayoutResize " + std::to_string(cell.x) + " " + std::to_string(cell.y) + " " +
                       std::to_string(_ra));
  UpdateSize();
}

void GridLayoutResize::UpdateSize() {
  // Zero columns or a zero aspect would divide by zero below, so the grid is then left as it is.
  if (!_rt || !_layout || _cols <= 0 || _ra == 0) return;
  const engine::Vec2 spacing = _layout->spacing;
  engine::Vec2 size = _rt->Size();
  // A container 400 wide with 4 columns and spacing 10 gives cells 90 wide; at aspect 1.5 they are
  // 60 high, and 8 children then need a height of (10 + 60) * 8 / 4 = 140.
  const float width = size.x / static_cast<float>(_cols) - spacing.x;
  const float height = width / _ra;
  _layout->cellSize = engine::Vec2(width, height);
  if (!_resizeWidthChildren) return;
  const float children = static_cast<float>(obj().Children().size());
  if (_vertical) size.y = (spacing.y + height) * children / static_cast<float>(_cols);
  if (_horizontal && _rows > 0) size.x = (spacing.x + width) * children / static_cast<float>(_rows);
  _rt->SetSize(size);
}
