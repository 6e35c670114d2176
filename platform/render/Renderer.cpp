/*
 * Registers a renderer with the RenderSystem while it is enabled and works out its place in the
 * draw order, from its own layer and order or from its outermost sorting group. The layer index is
 * looked up again only when the layer's name has changed.
 */
#include "platform/render/Renderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"

namespace engine {

void Renderer::Fields(FieldList& f) {
  f.Add("sortingLayer", &Renderer::sortingLayer)
      .Add("sortingOrder", &Renderer::sortingOrder)
      .Add("maskInteraction", &Renderer::maskInteraction)
      .Add("maskGroup", &Renderer::maskGroup)
      .Add("blend", &Renderer::blend);
}

int Renderer::LayerIndex() const {
  if (cachedLayerName_ != sortingLayer) {
    cachedLayerName_ = sortingLayer;
    cachedLayer_ = SortingLayers::IndexOf(sortingLayer);
  }
  return cachedLayer_;
}

bool Renderer::GetSortKey(SortKey& key) const {
  // Inside a sorting group the group's place decides what is on top.
  if (const SortingGroup* g = SortingGroup::OutermostOf(object())) {
    key.layer = g->LayerIndex();
    key.order = g->sortingOrder;
    return true;
  }
  key.layer = LayerIndex();
  key.order = sortingOrder;
  return true;
}

void Renderer::OnEnable() { RenderSystem::Instance().Add(this); }
void Renderer::OnDisable() {
  RenderSystem::Instance().Remove(this);
  // LateUpdate no longer reaches a removed renderer, so the closing notice has to be sent here.
  if (visible_) {
    visible_ = false;
    for (auto& c : object()->Components()) c->OnBecameInvisible();
  }
}

}  // namespace engine
