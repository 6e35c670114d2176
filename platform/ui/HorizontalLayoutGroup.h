#pragma once
// Lays its children out in a row, left to right, `spacing` apart; each child
// sits in the row's height by the alignment.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  static void Fields(FieldList& f);
  void Apply() override;
};

}  // namespace engine
