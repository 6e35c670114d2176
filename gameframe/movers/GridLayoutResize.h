#pragma once
// Sizes the cells of an interface grid to its container's width: when
// created it takes the cell aspect from the grid's cell size, then
// UpdateSize() makes the cells fill `_cols` columns across the container and,
// with _resizeWidthChildren, grows the container to hold all its children
// (_vertical: the height, _horizontal: the width).
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

class GridLayoutResize : public engine::Component {
 public:
  int _rows = 1, _cols = 1;
  bool _resizeWidthChildren = false, _vertical = false, _horizontal = false;
  engine::Ref<engine::RectTransform> _rt;      // the rectangle on this object when unset
  engine::Ref<engine::GridLayoutGroup> _layout;  // the grid on this object when unset
  float _ra = 1;  // cell width / cell height
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void UpdateSize();
};
