/*
 * Starts one looping CodeAnimation tween in Start and keeps its handle; without a live
 * CodeAnimation nothing starts and the handle stays as it was constructed.
 */
#include "app/sound/MotorVibration.h"

#include "app/anim/CodeAnimation.h"
#include "platform/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(MotorVibration)

void MotorVibration::Fields(engine::FieldList& f) {
  f.Add("_animationTime", &MotorVibration::_animationTime).Add("_scale", &MotorVibration::_scale);
}

void MotorVibration::Start() {
  if (!CodeAnimation::Instance) return;
  pulse_ = CodeAnimation::Instance->Animate(object(), _animationTime, CodeAnimation::CurveType::SOFT_LOOP, 0, {},
                                            _scale, {}, {}, {}, {}, {}, 1, true);
}
