#pragma once
// How a collider's surface behaves in contacts. Two touching colliders mix
// their values: friction is the geometric mean, bounciness the larger one.
#include "platform/core/Field.h"

namespace engine {

struct PhysicsMaterial {
  float friction = 0.4f;
  float bounciness = 0;  // 0 stops dead, 1 leaves with the speed it came with
  static void Fields(FieldList& f) {
    f.Add("friction", &PhysicsMaterial::friction).Add("bounciness", &PhysicsMaterial::bounciness);
  }
  bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace engine
