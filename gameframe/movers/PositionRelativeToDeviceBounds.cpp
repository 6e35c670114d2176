/*
 * Places the object in Awake and then again from a resize handler that lives only while the
 * component is enabled. _resizeId is non-zero while that handler is registered, which keeps a
 * repeated OnEnable from adding a second one.
 */
#include "gameframe/movers/PositionRelativeToDeviceBounds.h"

#include "app/scenes/ScreenResolution.h"
#include "gameframe/character/InGameCharacter.h"
#include "platform/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(PositionRelativeToDeviceBounds)

void PositionRelativeToDeviceBounds::Fields(engine::FieldList& f) {
  f.Add("_anchorX", &PositionRelativeToDeviceBounds::_anchorX)
      .Add("_anchorY", &PositionRelativeToDeviceBounds::_anchorY)
      .Add("_position", &PositionRelativeToDeviceBounds::_position);
}

void PositionRelativeToDeviceBounds::Awake() { Apply(); }

void PositionRelativeToDeviceBounds::OnEnable() {
  if (!_resizeId)
    _resizeId = ScreenResolution::OnResizeCamera.Add([this] {
      // Move first, so listeners of _onResizeScreen already see the new position.
      Apply();
      _onResizeScreen.Invoke();
    }, this);
}

void PositionRelativeToDeviceBounds::OnDisable() {
  ScreenResolution::OnResizeCamera.RemoveAll(this);
  // Without this reset the next OnEnable would skip registering.
  _resizeId = 0;
}

void PositionRelativeToDeviceBounds::Apply() {
  const engine::Vec3 o = InGameCharacter::AnchorOffset(static_cast<int>(_anchorX), static_cast<int>(_anchorY));
  // Only x and y are relative to the anchor: offset (-5, 3) with _position (1, -1, 2) gives (-4,
  // 2, 2).
  obj().SetPosition(engine::Vec3(o.x + _position.x, o.y + _position.y, _position.z));
}
