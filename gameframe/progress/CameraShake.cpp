/*
 * Runs a shake as a looping tween plus a timed routine that ends it. SoftShake draws one offset
 * and uses it for all passes of that shake. A new shake replaces the running one.
 */
#include "gameframe/progress/CameraShake.h"

#include "gameframe/FrameTween.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"

ENGINE_REGISTER_COMPONENT(CameraShake)

void CameraShake::Fields(engine::FieldList& f) {
  f.Add("_xSoftMovement", &CameraShake::_xSoftMovement)
      .Add("_ySoftMovement", &CameraShake::_ySoftMovement)
      .Add("_time", &CameraShake::_time)
      .Add("_iterations", &CameraShake::_iterations);
}

void CameraShake::Awake() { _reset = obj().LocalPosition(); }

void CameraShake::SoftShake() {
  CustomImmediateShake(_time, CodeAnimation::CurveType::SOFT_LOOP, engine::Random::Range(_xSoftMovement.x, _xSoftMovement.y),
                       engine::Random::Range(_ySoftMovement.x, _ySoftMovement.y), _iterations);
}

void CameraShake::CustomImmediateShake(float time, CodeAnimation::CurveType curve, float xVariation, float yVariation,
                                       int iterations) {
  // Both must stop first: a leftover return from the previous shake would cut this one short.
  CodeAnimation::Stop(_tween);
  _back.Stop();
  // This may be a point in mid-shake; returning to _reset keeps such offsets from adding up.
  const engine::Vec3 p = obj().LocalPosition();
  _tween = FrameTween::Move(object(), time, curve, p.x + xVariation, p.y + yVariation, {}, iterations);
  // With the defaults the return comes after 0.25 x 3 = 0.75 s.
  _back = StartRoutine(BackAfter(time * static_cast<float>(iterations)));
}

engine::Routine CameraShake::BackAfter(float seconds) {
  co_await engine::Wait::Seconds(seconds);
  // Stopped before the move, so the tween can't overwrite the restored position.
  CodeAnimation::Stop(_tween);
  obj().SetLocalPosition(_reset);
}
