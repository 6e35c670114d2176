/*
 * Turns finger positions into a clamped spin: PointerAngle gives an angle, StepDelta the change
 * between two of them, SpinFor the speed.
 */
#include "games/CircularMaze/TurnMath.h"

#include <algorithm>
#include <cmath>

namespace CircularMaze::TurnMath {

float PointerAngle(engine::Vec2 p, engine::Vec2 c) {
  return std::atan2(p.x - c.x, p.y - c.y) * engine::kRadToDeg - 180.f;
}

float StepDelta(float oldTurn, float turn) {
  float delta = oldTurn - turn;
  if (delta < -300) delta += 360;
  // From -2 to -358 the raw 356 becomes -4.
  if (delta > 300) delta -= 360;
  return delta;
}

float SpinFor(float delta, float dt, float maxSpeed) {
  if (dt <= 0) return 0;
  return std::clamp(-delta / dt, -maxSpeed, maxSpeed);
}

}  // namespace CircularMaze::TurnMath
