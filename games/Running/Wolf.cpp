/*
 * Moves the wolf's craft through several sources at once: an animation bobs it in y, while jitter,
 * glides and surges change x through SetX, which holds the limits. Begin waits for StartGame and
 * then brings the craft level with the aircraft. A surge takes precedence over a glide through
 * _moving, and LateUpdate judges visibility and keeps the indicator matching. Movement in turn
 * reads that indicator to choose the size of a surge.
 */
#include "games/Running/Wolf.h"

#include <algorithm>

#include "app/anim/CodeAnimation.h"
#include "app/sound/ManagerSound.h"
#include "games/Running/Controller.h"
#include "games/Running/RaceMath.h"
#include "games/Running/WolfIndicator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Running::Wolf)

namespace Running {

using Curve = CodeAnimation::CurveType;
using engine::Vec3;

void Wolf::Fields(engine::FieldList& f) {
  f.Add("_time", &Wolf::_time)
      .Add("_initialXPos", &Wolf::_initialXPos)
      .Add("_yMinMax", &Wolf::_yMinMax)
      .Add("_movementNoise", &Wolf::_movementNoise)
      .Add("_curveAcce", &Wolf::_curveAcce)
      .Add("_curveDesacce", &Wolf::_curveDesacce)
      .Add("_smokeParticles", &Wolf::_smokeParticles)
      .Add("_skeletonObject", &Wolf::_skeletonObject)
      .Add("_crashFX", &Wolf::_crashFX)
      .Add("_winFX", &Wolf::_winFX)
      .Add("_xLeft", &Wolf::_xLeft)
      .Add("_xRight", &Wolf::_xRight)
      .Add("_moving", &Wolf::_moving)
      .Add("_winVoices", &Wolf::_winVoices);
}

void Wolf::Awake() {
  if (engine::Camera* cam = engine::Camera::Main()) {
    _xLeft = cam->ViewportToWorld({_initialXPos, 0.5f}).x;
    // A viewport x of 1.35 lies beyond the right edge (1), so the wolf can lead from out of view.
    // Both limits are worked out once, for the camera as it stands now.
    _xRight = cam->ViewportToWorld({1.35f, 0.5f}).x;
  }
  obj().SetPosition(Vec3(_xLeft, _yMinMax.x, 0));
}

void Wolf::Start() {
  if (_skeletonObject)
    _skeletonObject->State().onEvent = [this](engine::TrackEntry&, const engine::Animation::Event& ev) {
      if (ev.name == "win_voice") WinVoice();
    };
  StartRoutine(Begin());
}

engine::Routine Wolf::Begin() {
  // The bob drives only y and the later join only x, so the two can run together.
  if (CodeAnimation* tw = CodeAnimation::Instance.Get())
    _routine = tw->Animate(object(), _time, Curve::SOFT_LOOP, 0, {}, {}, {}, {}, _yMinMax.y, {}, {}, 1, true);
  co_await engine::Wait::Until([] {
    Controller* c = Controller::Instance.Get();
    return c && c->StartGame;
  });
  Controller* c = Controller::Instance.Get();
  if (!c) co_return;
  if (CodeAnimation* tw = CodeAnimation::Instance.Get()) {
    engine::RoutineHandle join = tw->Animate(object(), 1, Curve::OUT_BACK, 0, {}, {}, {}, c->PlayerPosition().x);
    co_await join;
  }
}

// Keeps y for the bob. The inner max keeps the clamp's bounds in order even if the right limit
// were below the left.
void Wolf::SetX(float x) {
  Vec3 p = obj().Position();
  obj().SetPosition(Vec3(std::clamp(x, _xLeft, std::max(_xLeft, _xRight)), p.y, 0));
}

void Wolf::Update() {
  Controller* c = Controller::Instance.Get();
  if (!c || !c->StartGame) return;
  // Each step starts from the current x, so the jitter wanders instead of circling a fixed point.
  // With a noise of 1 at 60 frames a second, a step is at most about 0.017.
  float x = obj().Position().x + engine::Random::Range(-_movementNoise, _movementNoise) * engine::Time::DeltaTime();
  SetX(x);
}

// Advances by one fixed time step, so the speed is right only when called once per physics step.
void Wolf::AccelerateByParallax(float accelerate) {
  float x = obj().Position().x;
  if (x > _xRight) return;
  SetX(x + engine::Time::FixedDeltaTime() * accelerate);
}

void Wolf::DesaccelerateByParallax() {
  // A glide writes absolute positions and would fight a running surge; an older glide is stopped
  // for the same reason.
  if (_moving) return;
  _routineParallax.Stop();
  _routineParallax = StartRoutine(Glide());
}

engine::Routine Wolf::Glide() {
  Controller* c = Controller::Instance.Get();
  if (!c) co_return;
  // Despite the method's name, the wolf moves forward: a base speed of 3 carries it 1.5 to the
  // right over RecoverVelocity seconds. A zero duration skips the loop and the move.
  const float r = c->RecoverVelocity, start = obj().Position().x, target = start + c->VelocityBase * 0.5f;
  float t = 0;
  while (t < r) {
    t += engine::Time::DeltaTime();
    float k = std::clamp(_curveDesacce.Evaluate(r > 0 ? t / r : 1.f), 0.f, 1.f);
    SetX(start + (target - start) * k);
    co_await engine::Wait::NextFrame();
  }
}

engine::Routine Wolf::Movement(bool trapImpact) {
  Controller* c = Controller::Instance.Get();
  if (!c) co_return;
  _moving = true;
  _routineParallax.Stop();
  const float r = c->RecoverVelocity;
  bool offScreen = c->WolfIndicator && c->WolfIndicator->obj().ActiveSelf();
  // Fixed before moving, since the gap and the visibility change on the way. On screen, a recovery
  // of 1 and a base speed of 3 give 3 for an obstacle and -3 for a boost.
  const float step =
      RaceMath::SurgeStep(offScreen, trapImpact, c->PlayerPosition().x, obj().Position().x, r, c->VelocityBase);
  const engine::Curve* curves[2] = {&_curveAcce, &_curveDesacce};
  for (const engine::Curve* curve : curves) {
    // The second half starts where the first ended, so a full surge covers twice the step, unless
    // SetX meets a limit.
    const float start = obj().Position().x;
    float t = 0;
    while (t < r) {
      t += engine::Time::DeltaTime();
      SetX(start + step * curve->Evaluate(r > 0 ? std::min(t / r, 1.f) : 1.f));
      co_await engine::Wait::NextFrame();
    }
  }
  _moving = false;
}

// Ends the bob and the glide only. Movement is handed to its caller as a routine, so whoever
// started it has to stop it.
void Wolf::WolfStop() {
  CodeAnimation::Stop(_routine);
  _routineParallax.Stop();
  if (auto* p = obj().GetComponentInChildren<engine::ParticleSystem>()) p->Stop();
}

void Wolf::EngineFailure() {
  if (_crashFX) ManagerSound::PlaySound(_crashFX.ptr, false);
  if (_skeletonObject) {
    _skeletonObject->SetAnimation(0, "breaking2", false);
    // Queued behind the one-shot break, so the falling loop follows it instead of replacing it.
    _skeletonObject->AddAnimation(0, "falling_inplace", true, 0);
  }
  for (auto& p : _smokeParticles)
    if (p) p->Play();
}

void Wolf::WinVoice() {
  ++_winVoices;
  if (_winFX) ManagerSound::PlaySound(_winFX.ptr, false);
}

void Wolf::LateUpdate() {
  Controller* c = Controller::Instance.Get();
  engine::Camera* cam = engine::Camera::Main();
  if (!c || !cam || !c->StartGame || !c->WolfIndicator) return;
  engine::Rect box;
  // Any overlap of the craft's bounds with the view counts as seen; without bounds, its position
  // alone decides.
  bool seen = _skeletonObject && _skeletonObject->WorldBounds(box) ? cam->ViewRect().Overlaps(box)
                                                                    : cam->ViewRect().Contains(obj().Position2());
  // Equal values mean the indicator is wrong, so it is switched only on a change and not every
  // frame.
  if (c->WolfIndicator->obj().ActiveSelf() == seen) c->EnableWolfIndicator(!seen);
}

}  // namespace Running
