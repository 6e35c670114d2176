#pragma once
// The arrow at the screen's edge that shows where the wolf is while it is off
// screen: on the right edge when the wolf is ahead, on the left when behind.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace Running {

class WolfIndicator : public engine::Component {
 public:
  engine::Ref<engine::Object> _wolf;
  engine::Ref<engine::Object> _leftIndicator, _rightIndicator;
  float _leftViewport = 0.06f, _rightViewport = 0.94f;
  bool _right = false;
  static void Fields(engine::FieldList& f);

  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace Running
