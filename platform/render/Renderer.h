#pragma once
// Base of everything drawn in the world: sorting layer and order, mask
// interaction (and the mask group it obeys) and blending. The render system sorts all enabled renderers by
// layer, order, then depth (larger z first), and tells them when they enter
// or leave the main camera's view.
#include <string>

#include "platform/core/Component.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderTypes.h"

namespace engine {

class FieldList;

class Renderer : public Component {
 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  std::string maskGroup;  // with an interaction set: only masks of this group cut it
  BlendMode blend = BlendMode::Normal;
  static void Fields(FieldList& f);

  void SetSortingLayer(const std::string& name) { sortingLayer = name; }
  int LayerIndex() const;
  bool IsVisible() const { return visible_; }

  // Draws with the context's mapping; blending through ctx.Blend(own mode).
  virtual void Draw(const RenderContext& ctx) = 0;
  // World-space bounds; false when there is nothing to draw.
  virtual bool WorldBounds(Rect& out) const = 0;
  // True when everything it draws goes through Draw2D::Quad, so that it can
  // be drawn into a scratch picture of the software path (masks cut it there).
  virtual bool DrawsOnlyQuads() const { return false; }

  bool GetSortKey(SortKey& key) const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  bool visible_ = false;
  mutable std::string cachedLayerName_;
  mutable int cachedLayer_ = 0;
};

}  // namespace engine
