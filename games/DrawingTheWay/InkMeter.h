#pragma once
// The ink left for the puzzle's lines, shown as a pencil with a bar that
// empties from the right as the child draws and fills again when the lines
// are cleared: a child sees why a stroke stops.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace DrawingTheWay {

class InkMeter : public engine::Component {
 public:
  engine::Ref<engine::Object> _fill;  // the bar, its left end at _left, full width _width
  float _left = -0.9f;
  float _width = 2.2f;
  float Shown = 1;  // the part of the ink shown as left
  float _fullScale = 0;
  static void Fields(engine::FieldList& f);

  void LateUpdate() override;
};

}  // namespace DrawingTheWay
