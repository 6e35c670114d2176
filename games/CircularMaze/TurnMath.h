#pragma once
// How a finger turns the circular maze. No state, no engine objects.
#include "platform/core/Math.h"

namespace CircularMaze::TurnMath {

// The angle of p around c in degrees: 0 straight up... measured as
// atan2(p.x - c.x, p.y - c.y) minus 180, so it grows clockwise.
float PointerAngle(engine::Vec2 p, engine::Vec2 c);
// The finger's turn since the last step, taken the short way across the seam
// below the centre (a jump of more than 300 degrees is a crossing).
float StepDelta(float oldTurn, float turn);
// The maze's spin for that turn over one step, in degrees a second
// counter-clockwise, held to +-maxSpeed.
float SpinFor(float delta, float dt, float maxSpeed);

}  // namespace CircularMaze::TurnMath
