/*
 * Pure vector arithmetic for shots, with near-zero lengths guarded before each division.
 */
#include "games/Marbles/ShotMath.h"

#include <algorithm>
#include <cmath>

namespace Marbles {

using engine::Vec2;

Vec2 ShotMath::Normalized(Vec2 v) {
  float l = v.Length();
  return l > kTinyLength ? v / l : Vec2{};
}

// With power 5 and cap 5, a pull of 0.6 gives strength 3, and a pull of 2 gives 10, cut to 5.
ShotMath::Shot ShotMath::Strength(Vec2 start, Vec2 finger, float throwPower, float maxMagnitude) {
  Vec2 force = (start - finger) * throwPower;
  return {Normalized(force), std::min(force.Length(), maxMagnitude)};
}

// The normal must have unit length. Velocity (3, -4) on normal (0, 1) becomes (3, 4).
Vec2 ShotMath::Bounce(Vec2 velocity, Vec2 normal) {
  float speed = velocity.Length();
  Vec2 u = speed > kTinyLength ? velocity / speed : Vec2{};
  return (u - normal * (2 * Vec2::Dot(normal, u))) * speed;
}

Vec2 ShotMath::PullLineEnd(Vec2 marble, Vec2 finger) {
  Vec2 d = finger - marble;
  float l = d.Length();
  if (l > kMaxPullLineLength) d = d * (kMaxPullLineLength / l);
  return marble + d;
}

Vec2 ShotMath::Rotate(Vec2 v, float degrees) {
  float a = degrees * 3.14159265358979f / 180.f;
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace Marbles
