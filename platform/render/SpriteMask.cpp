/*
 * Describes the area a mask covers, in its object's space, and answers point tests against it;
 * enabling and disabling add it to and remove it from the render system.
 */
#include "platform/render/SpriteMask.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void SpriteMask::Fields(FieldList& f) {
  f.Add("sprite", &SpriteMask::sprite).Add("size", &SpriteMask::size).Add("alphaCutoff", &SpriteMask::alphaCutoff)
      .Add("group", &SpriteMask::group);
}

Rect SpriteMask::LocalRect() const {
  if (sprite) {
    Vec2 s = sprite->Size(), p = sprite->Pivot();
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
  }
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

bool SpriteMask::IsSolidRect() const { return !sprite || sprite->IsOpaqueRect(); }

bool SpriteMask::IsEmpty() const {
  Rect r = LocalRect();
  return alphaCutoff >= 1.f || r.w <= 0 || r.h <= 0;
}

bool SpriteMask::CoversLocal(Vec2 p) const {
  Rect r = LocalRect();
  if (alphaCutoff >= 1.f || !r.Contains(p)) return false;
  if (!sprite) return true;
  // Local y runs upwards but AlphaAt counts v from the top, so the bottom edge maps to v = 1.
  // Alpha equal to the cut-off is not covered.
  return sprite->AlphaAt((p.x - r.x) / r.w, 1.f - (p.y - r.y) / r.h) > alphaCutoff;
}

void SpriteMask::OnEnable() { RenderSystem::Instance().AddMask(this); }
void SpriteMask::OnDisable() { RenderSystem::Instance().RemoveMask(this); }

ENGINE_REGISTER_COMPONENT(engine::SpriteMask)

}  // namespace engine
