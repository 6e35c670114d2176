/*
 * Runs one goal marker from pop-up to timeout. Setup clears the flags, shrinks the marker and its
 * disc to zero and starts SetupRoutine, which grows the marker and then hands over to Timer; Timer
 * ticks and pulses as a warning before it reports to Controller::GoalPointTimeout. Presses go to
 * Controller::ClickGoalPoint unless the point is disabled or the game has finished.
 */
#include "games/Penalty/GoalPoint.h"

#include "app/anim/CodeAnimation.h"
#include "games/Penalty/Controller.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

ENGINE_REGISTER_COMPONENT(Penalty::GoalPoint)

namespace Penalty {

using Curve = CodeAnimation::CurveType;
using engine::Vec3;

void GoalPoint::Fields(engine::FieldList& f) {
  f.Add("_disabled", &GoalPoint::_disabled).Add("Shot", &GoalPoint::Shot).Add("_sprite", &GoalPoint::_sprite).Add("_size", &GoalPoint::_size);
}

void GoalPoint::Setup(float time) {
  _disabled = false;
  Shot = false;
  // Setup can be called again on a point whose last run is still live, so the old timer and pulse
  // stop before the scales are reset.
  _routine.Stop();
  CodeAnimation::Stop(_cor);
  if (_sprite) _sprite->SetLocalScale(Vec3(0, 0, 1));
  obj().SetLocalScale(Vec3(0, 0, 1));
  _routine = StartRoutine(SetupRoutine(time));
}

engine::Routine GoalPoint::SetupRoutine(float time) {
  CodeAnimation* tw = CodeAnimation::Instance.Get();
  if (tw) tw->Animate(object(), 0.35f, Curve::OUT_SINE, 0, _size, _size);
  co_await engine::Wait::Seconds(0.35f);
  tw = CodeAnimation::Instance.Get();
  if (tw && _sprite) tw->Animate(_sprite.Get(), time, Curve::OUT_SINE, 0, 1.f, 1.f);
  // The timer replaces this routine as the point's own, so a save stops it.
  _routine = StartRoutine(Timer(time));
}

engine::Routine GoalPoint::Timer(float time) {
  co_await engine::Wait::NextFrame();
  // The point's whole life is the 0.35 s pop-up, a frame, this wait and the 1.2 s warning: with
  // time 1, about 2.55 s.
  co_await engine::Wait::Seconds(time);
  Controller* c = Controller::Instance.Get();
  if (c && c->TictacSource) c->TictacSource->Play();
  if (CodeAnimation* tw = CodeAnimation::Instance.Get())
    _cor = tw->Animate(object(), 0.14f, Curve::SOFT_LOOP, 0, 0.8f, 0.8f, {}, {}, {}, {}, {}, 8);
  co_await engine::Wait::Seconds(1.2f);
  c = Controller::Instance.Get();
  if (c) c->GoalPointTimeout(this);
}

void GoalPoint::Touched() {
  CodeAnimation::Stop(_cor);
  if (Controller* c = Controller::Instance.Get())
    if (c->TictacSource) c->TictacSource->Stop();
  if (CodeAnimation* tw = CodeAnimation::Instance.Get())
    tw->Animate(object(), 0.25f, Curve::SOFT_LOOP, 0, _size + 0.3f, _size + 0.3f);
}

void GoalPoint::Disable() {
  _routine.Stop();
  _disabled = true;
}

void GoalPoint::OnPointerDown(const engine::PointerEvent&) {
  Controller* c = Controller::Instance.Get();
  if (_disabled || !c || c->GameFinished) return;
  c->ClickGoalPoint(this);
}

}  // namespace Penalty
