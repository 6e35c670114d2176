/*
 * Keeps plain pointers to the enabled renderers and masks, which must be removed before they die,
 * and draws the renderers back to front. Draw first tells Sprite if the SDL renderer or the size
 * has changed, then builds the camera mapping, and lets what overlaps the screen draw itself or go
 * through the mask compositor. LateUpdate compares world bounds with the camera's view and sends
 * notices on a change. The last renderer and size are static, so all runtimes share them.
 */
#include "platform/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Check.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlConvert.h"
#include "platform/render/SoftCanvas.h"
#include "platform/render/SoftSource.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/runtime/Runtime.h"

namespace engine {

RenderSystem& RenderSystem::Instance() { return Runtime::Current().Render(); }

void RenderSystem::Add(Renderer* r) { renderers_.push_back(r); }
void RenderSystem::Remove(Renderer* r) { renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), r), renderers_.end()); }
void RenderSystem::AddMask(SpriteMask* m) { masks_.push_back(m); }
void RenderSystem::RemoveMask(SpriteMask* m) { masks_.erase(std::remove(masks_.begin(), masks_.end(), m), masks_.end()); }

namespace {
struct Key {
  int layer, order;
  float depth;
  const void* group;  // keeps a sorting group's renderers together
  int innerLayer, innerOrder;
  float innerDepth;
  size_t seq;
};
bool Before(const Key& a, const Key& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;  // farther (larger z) first
  // Two groups at the same place must not mix their renderers. The address order has no meaning of
  // its own; std::less makes it a valid order for unrelated pointers, which plain < does not
  // promise.
  if (a.group != b.group) return std::less<const void*>()(a.group, b.group);
  if (a.innerLayer != b.innerLayer) return a.innerLayer < b.innerLayer;
  if (a.innerOrder != b.innerOrder) return a.innerOrder < b.innerOrder;
  if (a.innerDepth != b.innerDepth) return a.innerDepth > b.innerDepth;
  // Settles full ties by position in renderers_, since std::sort alone does not keep equal items
  // in order.
  return a.seq < b.seq;
}
}  // namespace

std::vector<Renderer*> RenderSystem::DrawOrder() const {
  std::vector<std::pair<Key, Renderer*>> keyed;
  keyed.reserve(renderers_.size());
  size_t seq = 0;
  for (Renderer* r : renderers_) {
    float z = r->object()->Position().z;
    Key k{r->LayerIndex(), r->sortingOrder, z, nullptr, 0, 0, 0, seq++};
    if (const SortingGroup* g = SortingGroup::OutermostOf(r->object())) {
      // The group's place goes in front and the renderer's own sorting becomes the inner part: in
      // a group of order 5, a child of order -1 still draws over a lone renderer of order 0 in the
      // same layer.
      k = {g->LayerIndex(), g->sortingOrder, g->object()->Position().z, g, r->LayerIndex(), r->sortingOrder, z, k.seq};
    }
    keyed.push_back({k, r});
  }
  std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return Before(a.first, b.first); });
  std::vector<Renderer*> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(k.second);
  ENGINE_CHECK(out.size() == renderers_.size(), "the draw order holds every renderer");
  return out;
}

RenderContext RenderSystem::MakeContext(SDL_Renderer* r, int w, int h) {
  RenderContext ctx;
  ctx.renderer = r;
  ctx.width = w;
  ctx.height = h;
  Camera* cam = Camera::Main();
  float hh = cam ? cam->halfHeight : View::kDefaultHalfHeight;
  ctx.worldToScreen = cam ? cam->WorldToScreenMatrix(w, h) : Camera::Matrix({0, 0}, 0, hh, w, h);
  // A height of 1080 pixels with a half height of 5 units gives 108.
  ctx.pixelsPerUnit = static_cast<float>(h) / (2 * hh);
  return ctx;
}

void RenderSystem::ForgetRenderer() {
  Sprite::RendererChanged();
  SoftSource::Clear();
  // Detach needs the old pointer, so it is cleared afterwards. With lastRenderer_ null, Draw takes
  // the next renderer as new even at the same address.
  if (lastRenderer_) SoftCanvas::Detach(lastRenderer_);
  compositor_.Forget();
  lastRenderer_ = nullptr;
}

void RenderSystem::LateUpdate(float) {
  Rect view;
  if (Camera* cam = Camera::Main()) view = cam->ViewRect();
  else {
    float hh = View::kDefaultHalfHeight, hw = hh * View::Aspect();
    view = {-hw, -hh, 2 * hw, 2 * hh};
  }
  // Copy: a notice may enable or disable renderers.
  for (Renderer* r : std::vector<Renderer*>(renderers_)) {
    // An earlier notice in this loop may have disabled a renderer that is still in the copy.
    if (!r->IsActiveAndEnabled()) continue;
    Rect b;
    bool visible = r->WorldBounds(b) && b.Overlaps(view);
    if (visible == r->visible_) continue;
    r->visible_ = visible;
    for (auto& c : r->object()->Components()) {
      if (visible) c->OnBecameVisible();
      else c->OnBecameInvisible();
    }
  }
}

const std::vector<SpriteMask*>& RenderSystem::MasksOf(const std::string& group) {
  groupMasks_.clear();
  for (SpriteMask* m : masks_)
    if (m->group == group) groupMasks_.push_back(m);
  return groupMasks_;
}

void RenderSystem::Draw(DrawTarget target) {
  SDL_Renderer* renderer = SdlRendererOf(target);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (renderer != lastRenderer_) {
    if (lastRenderer_) Sprite::RendererChanged();
    compositor_.Forget();
    lastRenderer_ = renderer;
  }
  if (w != lastW_ || h != lastH_) {
    if (lastW_) Sprite::ScreenChanged();
    lastW_ = w, lastH_ = h;
  }
  if (w != View::ScreenWidth() || h != View::ScreenHeight()) View::SetScreenSize(w, h);
  // Moves the canvas on by one frame, by which it ages its kept pictures, so this comes once and
  // before the drawing.
  if (SoftCanvas* soft = SoftCanvas::For(renderer)) soft->BeginFrame();
  RenderContext ctx = MakeContext(renderer, w, h);
  Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
  for (Renderer* r : DrawOrder()) {
    Rect b;
    if (!r->WorldBounds(b)) continue;
    Rect sb = Draw2D::ScreenBounds(ctx.worldToScreen, b);
    if (!sb.Overlaps(screen)) continue;
    if (r->maskInteraction == MaskInteraction::None) r->Draw(ctx);
    else compositor_.DrawMasked(ctx, *r, sb, MasksOf(r->maskGroup));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
