/*
 * Describes a circle as one round piece in the host body's frame, scaled by the larger axis so
 * that it stays round under uneven scale.
 */
#include "platform/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

namespace engine {

void CircleCollider::Fields(FieldList& f) {
  Collider::Fields(f);
  f.Add("radius", &CircleCollider::radius);
}

float CircleCollider::WorldRadius() const {
  Vec2 s = obj().LossyScale();
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

void CircleCollider::BuildPieces(const Affine& toHost, std::vector<ColliderPiece>& out) const {
  ColliderPiece p;
  p.circle = true;
  p.center = toHost.Apply(offset);
  // Radius 0.5 under scale (2, 3) becomes 1.5. Lengths of mapped unit vectors are positive, so
  // mirroring does no harm here.
  float sx = toHost.ApplyVector({1, 0}).Length(), sy = toHost.ApplyVector({0, 1}).Length();
  p.radius = std::fabs(radius) * std::max(sx, sy);
  out.push_back(p);
}

void CircleCollider::HashShape(std::size_t& h) const { Mix(h, radius); }

ENGINE_REGISTER_COMPONENT(engine::CircleCollider)

}  // namespace engine
