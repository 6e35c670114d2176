#pragma once
// Draws every renderer below its object as one unit at its own layer and
// order; inside, the renderers sort among themselves as usual. With nested
// groups the outermost one places the whole subtree.
#include <string>

#include "platform/core/Component.h"

namespace engine {

class FieldList;

class SortingGroup : public Component {
 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  static void Fields(FieldList& f);
  int LayerIndex() const;
  static const SortingGroup* OutermostOf(const Object* o);
};

}  // namespace engine
