#pragma once
// Short forms of the tween calls the finish screens make, all on the app's
// easing engine (nothing happens without one or without a target).
#include "app/anim/CodeAnimation.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace FinishTweens {

using Curve = CodeAnimation::CurveType;

inline engine::RoutineHandle Tween(engine::Object* o, float time, Curve curve, float delay, CodeAnimation::Opt xs,
                                   CodeAnimation::Opt ys, CodeAnimation::Opt zs, CodeAnimation::Opt x,
                                   CodeAnimation::Opt y, CodeAnimation::Opt z = {}, CodeAnimation::Opt rot = {},
                                   int iterations = 1) {
  if (!o || !CodeAnimation::Instance) return {};
  return CodeAnimation::Instance->Animate(o, time, curve, delay, xs, ys, zs, x, y, z, rot, iterations);
}
inline engine::RoutineHandle MoveX(engine::Object* o, float x, float time, Curve curve, float delay = 0) {
  return Tween(o, time, curve, delay, {}, {}, {}, x, {});
}
inline engine::RoutineHandle MoveY(engine::Object* o, float y, float time, Curve curve, float delay = 0) {
  return Tween(o, time, curve, delay, {}, {}, {}, {}, y);
}
inline engine::RoutineHandle ScaleXY(engine::Object* o, float x, float y, float time, Curve curve,
                                     int iterations = 1) {
  return Tween(o, time, curve, 0, x, y, {}, {}, {}, {}, {}, iterations);
}

}  // namespace FinishTweens
