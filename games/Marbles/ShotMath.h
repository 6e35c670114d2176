#pragma once
// The arithmetic of a marble shot, shared by the marbles, the aiming guide and
// the wolf: the strength of a pull-back, the reflection off a wall, the pull
// line's length cap and the turn of a direction. No state, no engine objects.
#include "platform/core/Math.h"

namespace Marbles {

class ShotMath {
 public:
  // Vectors at most this long normalise to zero.
  static constexpr float kTinyLength = 0.00001f;
  // The pull line never reaches further than this from the marble.
  static constexpr float kMaxPullLineLength = 4.f;

  struct Shot {
    engine::Vec2 direction;  // unit vector, or zero for a release at the press point
    float strength = 0;      // speed of the shot, capped
    engine::Vec2 Velocity() const { return direction * strength; }
  };

  static engine::Vec2 Normalized(engine::Vec2 v);
  // The marble flies away from the finger: (start - finger) × throwPower,
  // its length capped at maxMagnitude.
  static Shot Strength(engine::Vec2 start, engine::Vec2 finger, float throwPower, float maxMagnitude);
  // The velocity mirrored about the normal, its length kept.
  static engine::Vec2 Bounce(engine::Vec2 velocity, engine::Vec2 normal);
  // The far end of the pull line: towards the finger, at most kMaxPullLineLength away.
  static engine::Vec2 PullLineEnd(engine::Vec2 marble, engine::Vec2 finger);
  // Turns v by `degrees`; a positive angle turns +x towards +y.
  static engine::Vec2 Rotate(engine::Vec2 v, float degrees);
};

}  // namespace Marbles
