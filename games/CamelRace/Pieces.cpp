/*
 * Moves and scores the balls' surroundings on the race board. The arrow swings on a clock that
 * advances only while the race runs, and the controller asks it for its angle at each throw. A
 * ball that then enters a hole is taken away from the physics, tweened into the hole and reported
 * to the controller as points; one that meets an obstacle makes it react, and one that reaches the
 * edge zone is destroyed. The pieces recognise balls by the tag "Ball" and find the race through
 * Controller::Instance.
 */
#include "games/CamelRace/Pieces.h"

#include "app/anim/CodeAnimation.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/CamelRace/Controller.h"
#include "games/CamelRace/RaceMath.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(CamelRace::Arrow)
ENGINE_REGISTER_COMPONENT(CamelRace::Halls)
ENGINE_REGISTER_COMPONENT(CamelRace::ObstacleMove)
ENGINE_REGISTER_COMPONENT(CamelRace::Destroyer)

namespace CamelRace {

namespace {
// Without a controller the race counts as not running, so the arrow stands still.
bool Running() {
  Controller* c = Controller::Instance.Get();
  return c && c->GameStarted && !c->GameFinished;
}
}  // namespace

// ---- arrow ----------------------------------------------------------------------

void Arrow::Fields(engine::FieldList& f) {
  f.Add("_maxAngle", &Arrow::_maxAngle).Add("_velocity", &Arrow::_velocity).Add("_clock", &Arrow::_clock);
}

// Matches what Angle() gives at clock 0, so the arrow does not jump on its first running frame.
void Arrow::Start() { obj().SetLocalRotation(-_maxAngle); }

void Arrow::Update() {
  if (!Running()) return;
  // The clock, not the rotation, is the arrow's state: Angle() is worked out from it, so the drawn
  // arrow and the direction of a throw agree. It stops with the race, which freezes the arrow.
  _clock += engine::Time::DeltaTime();
  obj().SetLocalRotation(Angle());
}

float Arrow::Angle() const { return RaceMath::ArrowAngle(_clock, _maxAngle, _velocity); }

// ---- holes ------------------------------------------------------------------------

void Halls::Fields(engine::FieldList& f) { f.Add("_points", &Halls::_points).Add("_animTime", &Halls::_animTime); }

// Being kinematic marks a ball as taken. The first hole sets it before anything else can happen to
// the ball, so a ball touching two holes scores once.
void Halls::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->obj().tag != "Ball") return;
  Controller* c = Controller::Instance.Get();
  if (!c || c->GameFinished) return;
  engine::RigidBody* rb = other->AttachedRigidBody();
  if (!rb || rb->IsKinematic()) return;  // already taken by a hole
  // Caught: the tween moves it from now on, so the physics lets go of it.
  rb->SetVelocity({0, 0});
  rb->SetKinematic(true);
  other->SetEnabled(false);
  StartRoutine(Capture(&other->obj()));
}

// Slides the ball to the centre, bursts, shrinks it to nothing and only then scores: with
// _animTime at 0.25 the points arrive after half a second. The ball is a Ref and the controller is
// looked up anew after each wait, as either may be gone by then; the points count even if the ball
// is.
engine::Routine Halls::Capture(engine::Ref<engine::Object> ball) {
  engine::Vec2 at = obj().Position2();
  if (CodeAnimation::Instance && ball)
    CodeAnimation::Instance->Animate(ball.Get(), _animTime, CodeAnimation::CurveType::LINEAR, 0, {}, {}, {}, at.x, at.y);
  co_await engine::Wait::Seconds(_animTime);
  ProgressEffects::WinParticlesBurst(engine::Vec3(at, 0), true);
  if (Controller* c = Controller::Instance.Get()) ManagerSound::PlaySound(c->_holeSound.ptr, true);
  if (CodeAnimation::Instance && ball)
    CodeAnimation::Instance->Animate(ball.Get(), _animTime, CodeAnimation::CurveType::LINEAR, 0, 0.f, 0.f);
  co_await engine::Wait::Seconds(_animTime);
  if (Controller* c = Controller::Instance.Get()) c->BallInHall(_points);
  co_await engine::Wait::NextFrame();
  if (ball) engine::Destroy(ball.Get());
}

// ---- bobbing creature -----------------------------------------------------------

void ObstacleMove::Fields(engine::FieldList& f) {
  f.Add("_velocity", &ObstacleMove::_velocity)
      .Add("_range", &ObstacleMove::_range)
      .Add("_bite", &ObstacleMove::_bite)
      .Add("_sa", &ObstacleMove::_sa)
      .Add("_initialY", &ObstacleMove::_initialY)
      .Add("_clock", &ObstacleMove::_clock);
}

void ObstacleMove::Awake() {
  // A skeleton assigned in the scene takes precedence over the one found among the children.
  if (!_sa) _sa = obj().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

// The resting height that Bob's offset is added to; taking it later would include part of the
// bobbing.
void ObstacleMove::Start() { _initialY = obj().Position().y; }

void ObstacleMove::Update() {
  Controller* c = Controller::Instance.Get();
  // Obstacles bob before the start too, and stop only when the race is over.
  if (c && c->GameFinished) return;
  _clock += engine::Time::DeltaTime();
  engine::Vec3 p = obj().Position();
  float y = _initialY + RaceMath::Bob(_clock, _range, _velocity);
  // A kinematic body is moved through the physics, so balls meet it as a moving obstacle; setting
  // the position directly would teleport it.
  if (auto* rb = GetComponent<engine::RigidBody>(); rb && rb->IsKinematic())
    rb->MovePosition({p.x, y});
  else
    obj().SetPosition(engine::Vec3(p.x, y, 0));
}

void ObstacleMove::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.otherObject || collision.otherObject->tag != "Ball") return;
  ManagerSound::PlaySound(_bite.ptr, true);
  if (!_sa) return;
  _sa->SetAnimation(0, engine::Random::Value() < 0.5f ? "laugh_normal" : "angry_normal", false);
  _sa->AddAnimation(0, "idle_normal", true);
}

// ---- board edge -------------------------------------------------------------------

void Destroyer::OnTriggerEnter(engine::Collider* other) {
  // Other objects may cross the edge and stay.
  if (!other || other->obj().tag != "Ball") return;
  // The whole ball goes, not just its collider.
  engine::Destroy(&other->obj());
}

}  // namespace CamelRace
