/*
 * Turns an offset rectangle into one four-point polygon in the host body's frame, and hashes its
 * size so that an edit leads to a rebuild.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"

namespace engine {

void BoxCollider::Fields(FieldList& f) {
  Collider::Fields(f);
  f.Add("size", &BoxCollider::size);
}

void BoxCollider::BuildPieces(const Affine& toHost, std::vector<ColliderPiece>& out) const {
  // Absolute halves keep the corners in counter-clockwise order when a size is negative.
  Vec2 h{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  ColliderPiece p;
  p.points = {toHost.Apply(offset + Vec2{-h.x, -h.y}), toHost.Apply(offset + Vec2{h.x, -h.y}),
              toHost.Apply(offset + Vec2{h.x, h.y}), toHost.Apply(offset + Vec2{-h.x, h.y})};
  // A scale of (-1, 1) gives a determinant of -1 and clockwise corners, which the polygon check
  // would refuse.
  if (toHost.a * toHost.d - toHost.b * toHost.c < 0) std::reverse(p.points.begin(), p.points.end());  // mirrored
  out.push_back(std::move(p));
}

void BoxCollider::HashShape(std::size_t& h) const {
  Mix(h, size.x);
  Mix(h, size.y);
}

ENGINE_REGISTER_COMPONENT(engine::BoxCollider)

}  // namespace engine
