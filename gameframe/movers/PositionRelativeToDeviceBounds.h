#pragma once
// Keeps an object at a fixed offset from a screen corner or edge of the main
// camera's view, when created and again whenever the screen changes size.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"

class PositionRelativeToDeviceBounds : public engine::Component {
 public:
  enum class AnchorX : int32_t { Left = 0, Center = 1, Right = 2 };
  enum class AnchorY : int32_t { Top = 0, Center = 1, Bottom = 2 };
  AnchorX _anchorX = AnchorX::Center;
  AnchorY _anchorY = AnchorY::Center;
  engine::Vec3 _position{0, 0, 0};
  engine::Event<> _onResizeScreen;  // run after each move on a resize
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Apply();

 private:
  int _resizeId = 0;
};

ENGINE_ENUM_NAMES(PositionRelativeToDeviceBounds::AnchorX, "Left", "Center", "Right")
ENGINE_ENUM_NAMES(PositionRelativeToDeviceBounds::AnchorY, "Top", "Center", "Bottom")
