#pragma once
// Stretches its sprite horizontally, on the first frame, to span the screen's width exactly.
#include "platform/core/Component.h"

namespace engine {
class FieldList;
}

class HorizontalBackground : public engine::Component {
 public:
  static void Fields(engine::FieldList&) {}
  void Start() override;
};
