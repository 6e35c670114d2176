#pragma once
// Clips everything below its object to its rectangle, in drawing and in
// pointer hits (the viewport of a scroll view). Axis-aligned on screen: a
// turned mask clips to its bounding box.
#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace engine {

class RectMask : public Component {
 public:
  static void Fields(FieldList&) {}
};

}  // namespace engine
