/*
 * Splits a capsule into two cap circles and a box between them, or into a single circle when it
 * has no length to speak of, all in the host body's frame.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"

namespace engine {

void CapsuleCollider::Fields(FieldList& f) {
  Collider::Fields(f);
  f.Add("size", &CapsuleCollider::size).Add("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::BuildPieces(const Affine& toHost, std::vector<ColliderPiece>& out) const {
  Vec2 c = toHost.Apply(offset);
  Vec2 u = toHost.ApplyVector({1, 0}), v = toHost.ApplyVector({0, 1});
  // Each side is scaled by its own mapped axis: size (0.5, 1) under scale (2, 3) gives w = 1 and h
  // = 3.
  float w = std::fabs(size.x) * u.Length(), h = std::fabs(size.y) * v.Length();
  Vec2 across = u.Normalized(), along = v.Normalized();
  if (direction == CapsuleDirection::Horizontal) {
    std::swap(w, h);
    std::swap(across, along);
  }
  // The caps sit on the long axis; across it the capsule is one diameter wide.
  float r = w / 2;
  // With w = 1 and h = 3, r is 0.5 and half is 1, so the cap centres lie 1 to either side of the
  // middle.
  float half = h / 2 - r;
  if (half <= 0.005f) {
    ColliderPiece circle;
    circle.circle = true;
    circle.center = c;
    circle.radius = std::min(r, h / 2);
    out.push_back(circle);
    return;
  }
  for (float s : {-1.f, 1.f}) {
    ColliderPiece cap;
    cap.circle = true;
    cap.center = c + along * (half * s);
    cap.radius = r;
    out.push_back(cap);
  }
  ColliderPiece box;
  box.points = {c - across * r - along * half, c + across * r - along * half, c + across * r + along * half,
                c - across * r + along * half};
  // A horizontal capsule or a mirrored transform turns the corners clockwise; exchanging two
  // opposite corners turns them back.
  if (Vec2::Cross(across, along) < 0) std::swap(box.points[1], box.points[3]);
  out.push_back(std::move(box));
}

void CapsuleCollider::HashShape(std::size_t& h) const {
  Mix(h, size.x);
  Mix(h, size.y);
  Mix(h, direction == CapsuleDirection::Vertical ? 0.f : 1.f);
}

ENGINE_REGISTER_COMPONENT(engine::CapsuleCollider)

}  // namespace engine
