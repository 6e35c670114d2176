#pragma once
// An endless small vertical pulse of its object, for running engines: the y
// scale goes to `_scale` and back every `_animationTime` seconds.
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace engine {
class FieldList;
}

class MotorVibration : public engine::Component {
 public:
  float _animationTime = 0.3f;
  float _scale = 1.04f;
  static void Fields(engine::FieldList& f);
  void Start() override;
  engine::RoutineHandle Pulse() const { return pulse_; }

 private:
  engine::RoutineHandle pulse_;
};
