#pragma once
// The answer of a ray or circle cast. Reads as false when nothing was hit.
#include "platform/core/Math.h"

namespace engine {

class Collider;
class RigidBody;

struct RaycastHit {
  Collider* collider = nullptr;
  RigidBody* rigidbody = nullptr;
  Vec2 point;      // where the cast touches the collider
  Vec2 normal;     // the collider's surface normal there
  Vec2 centroid;   // the cast shape's centre at contact (the point itself for rays)
  float distance = 0;
  float fraction = 0;  // distance over the cast length
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
