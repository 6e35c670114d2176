/*
 * Finds the group that decides where an object is drawn and turns that group's layer name into a
 * sort index.
 */
#include "platform/render/SortingGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/SortingLayers.h"

namespace engine {

void SortingGroup::Fields(FieldList& f) {
  f.Add("sortingLayer", &SortingGroup::sortingLayer).Add("sortingOrder", &SortingGroup::sortingOrder);
}

int SortingGroup::LayerIndex() const { return SortingLayers::IndexOf(sortingLayer); }

const SortingGroup* SortingGroup::OutermostOf(const Object* o) {
  const SortingGroup* found = nullptr;
  // Starts at o itself and climbs to the root. Later finds replace earlier ones, and inactive or
  // disabled groups are passed over.
  for (; o; o = o->Parent())
    if (auto* g = o->GetComponent<SortingGroup>())
      if (g->IsActiveAndEnabled()) found = g;
  return found;
}

ENGINE_REGISTER_COMPONENT(engine::SortingGroup)

}  // namespace engine
