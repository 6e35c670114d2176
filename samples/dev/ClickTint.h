#pragma once
// Development helper: a rectangle that changes colour when it is clicked and
// counts the clicks. Used by the engine demo scene and its scenario test.
#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace Dev {

class ClickTint : public engine::Component {
 public:
  int clicks = 0;
  int presses = 0;
  static void Fields(engine::FieldList& f);
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerClick(const engine::PointerEvent&) override;
};

}  // namespace Dev
