/*
 * Pointer hit tests for a box and a circle: each shape is listed with the pointer router while
 * enabled, and a hit reports the object's world rank and the world distance to the shape's centre.
 */
#include "platform/core/HitArea.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/input/PointerRouter.h"

namespace engine {

void BoxHitArea::Fields(FieldList& f) {
  f.Add("size", &BoxHitArea::size).Add("offset", &BoxHitArea::offset);
}
void BoxHitArea::OnEnable() { PointerRouter::Add(this); }
void BoxHitArea::OnDisable() { PointerRouter::Remove(this); }
bool BoxHitArea::HitTest(Vec2, Vec2 world, HitRank& rank) const {
  // Bringing the point into the object's space lets a plain axis-aligned test cover rotation and
  // scale. size is the full extent: with size.x 1, a local x of 0.5 hits and 0.6 misses.
  Vec2 local = object()->InverseTransformPoint(world) - offset;
  if (std::fabs(local.x) > size.x / 2 || std::fabs(local.y) > size.y / 2) return false;
  rank = WorldRankOf(object());
  rank.centreDistance = (object()->TransformPoint(offset) - world).Length();
  return true;
}

void CircleHitArea::Fields(FieldList& f) {
  f.Add("radius", &CircleHitArea::radius).Add("offset", &CircleHitArea::offset);
}
void CircleHitArea::OnEnable() { PointerRouter::Add(this); }
void CircleHitArea::OnDisable() { PointerRouter::Remove(this); }
bool CircleHitArea::HitTest(Vec2, Vec2 world, HitRank& rank) const {
  if ((object()->InverseTransformPoint(world) - offset).Length() > radius) return false;
  rank = WorldRankOf(object());
  rank.centreDistance = (object()->TransformPoint(offset) - world).Length();
  return true;
}

ENGINE_REGISTER_COMPONENT(engine::BoxHitArea)
ENGINE_REGISTER_COMPONENT(engine::CircleHitArea)

}  // namespace engine
