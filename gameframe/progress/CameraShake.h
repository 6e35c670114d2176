#pragma once
// Shakes the camera it sits on for impacts: a few soft passes to a random
// offset and back, then the camera returns to where it was when this
// component was created, whatever moved it meanwhile.
#include "app/anim/CodeAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

class CameraShake : public engine::Component {
 public:
  engine::Vec2 _xSoftMovement{-0.1f, 0.1f};
  engine::Vec2 _ySoftMovement{-0.1f, 0.1f};
  float _time = 0.25f;
  int _iterations = 3;
  engine::Vec3 _reset;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void SoftShake();
  void CustomImmediateShake(float time, CodeAnimation::CurveType curve, float xVariation, float yVariation,
                            int iterations);

 private:
  engine::Routine BackAfter(float seconds);
  engine::RoutineHandle _tween, _back;
};
