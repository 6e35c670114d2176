#pragma once
// What a solid contact notice carries, seen from the receiving side: the other
// collider, its object and body, how fast it moves relative to this one and
// where the two touch. Normals point from the other collider towards this one.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider;
class Object;
class RigidBody;

struct ContactPoint {
  Vec2 point;
  Vec2 normal;            // away from the other collider's surface
  float separation = 0;   // negative while the shapes overlap
};

struct Collision {
  Collider* self = nullptr;          // the receiving side's collider
  Collider* other = nullptr;
  Object* otherObject = nullptr;
  RigidBody* otherBody = nullptr;    // null for a collider without a body
  Vec2 relativeVelocity;             // the other body's velocity minus this one's
  std::vector<ContactPoint> contacts;  // empty in end notices

  const std::string& OtherTag() const;
  const std::string& OtherName() const;
};

}  // namespace engine
