/*
 * Converts points through the provider when one is set, and otherwise through a default view
 * centred on the origin.
 */
#include "platform/core/View.h"

namespace engine {

Vec2 View::ScreenToWorld(Vec2 s) {
  if (provider_) return provider_->ScreenToWorld(s);
  float unitsPerPixel = 2 * kDefaultHalfHeight / static_cast<float>(height_);
  // Screen y grows downwards: at height 720 the top edge maps to world y 3.75.
  return {(s.x - width_ * 0.5f) * unitsPerPixel, (height_ * 0.5f - s.y) * unitsPerPixel};
}

Vec2 View::WorldToScreen(Vec2 w) {
  if (provider_) return provider_->WorldToScreen(w);
  float pixelsPerUnit = static_cast<float>(height_) / (2 * kDefaultHalfHeight);
  return {w.x * pixelsPerUnit + width_ * 0.5f, height_ * 0.5f - w.y * pixelsPerUnit};
}

}  // namespace engine
