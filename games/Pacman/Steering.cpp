#include "games/Pacman/Steering.h"

#include <algorithm>

namespace Pacman::Steering {

using engine::Vec2;

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec2 change = current - target;
  const Vec2 wanted = target;
  // The top speed caps how far the spring may pull in one smoothing time.
  const float maxChange = maxSpeed * smoothTime;
  if (change.Length() > maxChange) change = change.Normalized() * maxChange;
  target = current - change;
  const Vec2 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  Vec2 out = target + (change + temp) * decay;
  // Never past the target.
  if (Vec2::Dot(wanted - current, out - wanted) > 0) {
    out = wanted;
    velocity = (out - wanted) * (1.f / dt);
  }
  return out;
}

}  // namespace Pacman::Steering
