#pragma once
// Tells layout groups how to treat an element: leave it where it is, or use a
// preferred size instead of its rectangle's (negative: not set).
#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace engine {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1, preferredHeight = -1;
  static void Fields(FieldList& f) {
    f.Add("ignoreLayout", &LayoutElement::ignoreLayout)
        .Add("preferredWidth", &LayoutElement::preferredWidth)
        .Add("preferredHeight", &LayoutElement::preferredHeight);
  }
};

}  // namespace engine
