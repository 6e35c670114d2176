/*
 * Draws filled shapes over the colliders of objects that carry an enabled view. Views join and
 * leave the current runtime's system as they are enabled and disabled. Draw goes through them by
 * ascending order, takes the world-space pieces of each active collider on the view's object, and
 * fills them as triangle fans in screen coordinates.
 */
#include "platform/physics/ColliderView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/physics/Collider.h"
#include "platform/render/SdlConvert.h"
#include "platform/runtime/Runtime.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color c) {
  // Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128.
  auto b = [](float f) { return static_cast<Uint8>(Clamp01(f) * 255.f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
void Fan(SDL_Renderer* r, const std::vector<Vec2>& pts, SDL_Color c) {
  if (pts.size() < 3) return;
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  for (Vec2 p : pts) {
    Vec2 s = View::WorldToScreen(p);
    v.push_back({{s.x, s.y}, c, {0, 0}});
  }
  // Triangles share point 0, which fills convex outlines only. Five points give (0,1,2), (0,2,3)
  // and (0,3,4).
  for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}
}  // namespace

void ColliderView::Fields(FieldList& f) { f.Add("color", &ColliderView::color).Add("order", &ColliderView::order); }
void ColliderView::OnEnable() { ColliderViewSystem::Instance().Add(this); }
void ColliderView::OnDisable() { ColliderViewSystem::Instance().Remove(this); }

ColliderViewSystem& ColliderViewSystem::Instance() { return Runtime::Current().ColliderViews(); }

void ColliderViewSystem::Remove(ColliderView* v) { views_.erase(std::remove(views_.begin(), views_.end(), v), views_.end()); }

void ColliderViewSystem::Draw(DrawTarget target) {
  SDL_Renderer* renderer = SdlRendererOf(target);
  // Sorting a copy leaves the registration order in views_ intact, and the stable sort uses it to
  // settle equal orders.
  std::vector<ColliderView*> sorted = views_;
  std::stable_sort(sorted.begin(), sorted.end(), [](ColliderView* a, ColliderView* b) { return a->order < b->order; });
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (ColliderView* view : sorted) {
    SDL_Color fill = ToSdl(view->color);
    SDL_Color spoke = ToSdl(Color(view->color.r * 0.5f, view->color.g * 0.5f, view->color.b * 0.5f, view->color.a));
    for (Collider* c : view->object()->GetComponents<Collider>()) {
      if (!c->IsActiveAndEnabled()) continue;
      float angle = c->obj().Rotation() * kDegToRad;
      // WorldPieces refreshes the collider first, so drawing can rebuild its fixtures.
      for (const ColliderPiece& piece : c->WorldPieces()) {
        if (!piece.circle) {
          Fan(renderer, piece.points, fill);
          continue;
        }
        std::vector<Vec2> ring;
        // The circle becomes 32 points, counted from angle 0; point 8 is a quarter turn on, at (0,
        // radius) from the centre.
        for (int i = 0; i < 32; ++i) {
          float a = static_cast<float>(i) / 32.f * 6.2831853f;
          ring.push_back(piece.center + Vec2{std::cos(a), std::sin(a)} * piece.radius);
        }
        Fan(renderer, ring, fill);
        // A darker bar from the centre along the object's rotation makes a circle's turning
        // visible. At radius 1 it is 0.9 long and 0.24 wide.
        Vec2 dir{std::cos(angle), std::sin(angle)}, side{-dir.y, dir.x};
        float w = piece.radius * 0.12f;
        Fan(renderer, {piece.center - side * w, piece.center + dir * piece.radius * 0.9f - side * w,
                       piece.center + dir * piece.radius * 0.9f + side * w, piece.center + side * w},
            spoke);
      }
    }
  }
}

ENGINE_REGISTER_COMPONENT(engine::ColliderView)

}  // namespace engine
