#pragma once
// Lays its children out in a column, top to bottom, `spacing` apart; each child
// sits in the column's width by the alignment.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  static void Fields(FieldList& f);
  void Apply() override;
};

}  // namespace engine
