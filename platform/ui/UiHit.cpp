/*
 * Decides whether a screen point hits an interface rectangle and how that hit ranks. Test works in
 * the element's own space, through the inverse screen matrix, so turned and scaled elements need
 * no special case; only then does it walk up the parents for masks.
 */
#include "platform/ui/UiHit.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float UiHit::PixelsPerWorldUnit() { return Vec2::Distance(View::WorldToScreen({0, 0}), View::WorldToScreen({1, 0})); }

bool UiHit::Clipped(const Object* o, Vec2 screen) {
  // The walk starts at the object itself, so its own RectMask counts too; disabled masks do not
  // clip.
  for (const Object* p = o; p; p = p->Parent())
    if (auto* m = p->GetComponent<RectMask>(); m && m->IsActiveAndEnabled())
      if (auto* rt = p->GetComponent<RectTransform>(); rt && !rt->ContainsScreenPoint(screen)) return true;
  return false;
}

bool UiHit::Test(const RectTransform& rt, Vec2 screen, float minWorldSize) {
  if (!rt.GetCanvas()) return false;
  Affine m = rt.ScreenMatrix();
  Rect r = rt.LocalRect();
  if (minWorldSize > 0) {
    // Local units per screen pixel along each axis of the element.
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    float px = minWorldSize * PixelsPerWorldUnit();
    // Width 20 at 2 pixels per unit with px = 100 becomes 50, and x moves back 15 to keep the
    // centre. The guard avoids dividing by a collapsed scale.
    if (sx > 1e-6f && r.w * sx < px) r.x -= (px / sx - r.w) / 2, r.w = px / sx;
    if (sy > 1e-6f && r.h * sy < px) r.y -= (px / sy - r.h) / 2, r.h = px / sy;
  }
  if (!r.Contains(m.Inverse().Apply(screen))) return false;
  return !Clipped(rt.object(), screen);
}

HitRank UiHit::RankOf(const RectTransform& rt, Vec2 screen) {
  HitRank rank;
  Canvas* c = rt.GetCanvas();
  // Without a canvas the rank keeps its defaults.
  if (!c) return rank;
  rank.centreDistance = (rt.ScreenMatrix().Apply(rt.LocalRect().Center()) - screen).Length();
  if (c->IsScreenSpace()) {
    rank.plane = 1;
    rank.layer = c->sortingOrder;
    rank.order = rt.drawIndex;
  } else {
    SortKey key;
    c->GetSortKey(key);
    rank.layer = key.layer;
    rank.order = key.order;
    // Later in the canvas's draw order is nearer.
    rank.depth = c->object()->Position().z - rt.drawIndex * 1e-4f;
  }
  return rank;
}

}  // namespace engine
