/*
 * Draws flat quads through SDL's geometry call. A component joins the current runtime's list when
 * enabled and leaves it when disabled; the list holds raw pointers, so OnDisable has to run before
 * a rectangle is freed. Draw sorts a copy of that list, then takes each rectangle's corners from
 * local to world to screen space.
 */
#include "platform/core/DebugRect.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/render/SdlConvert.h"
#include "platform/runtime/Runtime.h"

namespace engine {

void DebugRect::Fields(FieldList& f) {
  f.Add("size", &DebugRect::size).Add("color", &DebugRect::color).Add("order", &DebugRect::order);
}
void DebugRect::OnEnable() { DebugRectSystem::Instance().Add(this); }
void DebugRect::OnDisable() { DebugRectSystem::Instance().Remove(this); }

DebugRectSystem& DebugRectSystem::Instance() { return Runtime::Current().DebugRects(); }

void DebugRectSystem::Remove(DebugRect* r) { rects_.erase(std::remove(rects_.begin(), rects_.end(), r), rects_.end()); }

void DebugRectSystem::Draw(DrawTarget target) {
  SDL_Renderer* renderer = SdlRendererOf(target);
  std::vector<DebugRect*> sorted = rects_;
  std::stable_sort(sorted.begin(), sorted.end(), [](DebugRect* a, DebugRect* b) {
    if (a->order != b->order) return a->order < b->order;
    // Larger z is drawn first, so at equal order z 1 covers z 5; full ties keep the order in which
    // they were enabled.
    return a->object()->Position().z > b->object()->Position().z;
  });
  for (DebugRect* r : sorted) {
    const Affine& m = r->object()->LocalToWorld();
    Vec2 h = r->size * 0.5f;
    Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    SDL_Vertex v[4];
    // Clamped first because converting a float outside the Uint8 range is undefined; the fraction
    // is dropped, so 0.5 gives 127.
    SDL_Color c{static_cast<Uint8>(Clamp01(r->color.r) * 255), static_cast<Uint8>(Clamp01(r->color.g) * 255),
                static_cast<Uint8>(Clamp01(r->color.b) * 255), static_cast<Uint8>(Clamp01(r->color.a) * 255)};
    for (int i = 0; i < 4; ++i) {
      Vec2 s = View::WorldToScreen(m.Apply(corners[i]));
      v[i].position = {s.x, s.y};
      v[i].color = c;
      v[i].tex_coord = {0, 0};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, v, 4, idx, 6);
  }
}

ENGINE_REGISTER_COMPONENT(engine::DebugRect)

}  // namespace engine
