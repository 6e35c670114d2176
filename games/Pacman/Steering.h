#pragma once
// The smoothing that makes the child's marble follow the finger: a critically
// damped spring towards the target that never passes it, with a top speed.
// No state, no engine objects.
#include "platform/core/Math.h"

namespace Pacman::Steering {

// The next position after `dt` seconds; `velocity` carries the spring's state
// from call to call. smoothTime is about the time to reach the target.
engine::Vec2 SmoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime,
                        float maxSpeed, float dt);

}  // namespace Pacman::Steering
