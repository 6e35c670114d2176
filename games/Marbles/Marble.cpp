/*
 * Turns a press, pull and release into a shot, then handles what the marble strikes while it
 * rolls. A press that passes the controller's turn check sets _isHolding and the start point;
 * while the flag stays set, Update redraws the pull line and feeds the path guide, and the release
 * gives the body a velocity from the same calculation. Update also saves the velocity for the wall
 * bounce, since an impact may already have changed the body's own. FixedUpdate ends the slow roll,
 * and resting in turn lets the waiting blink start.
 */
#include "games/Marbles/Marble.h"

#include "app/anim/CodeAnimation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

ENGINE_REGISTER_COMPONENT(Marbles::Marble)

namespace Marbles {

using engine::Vec2;
using engine::Vec3;

void Marble::Fields(engine::FieldList& f) {
  f.Add("_type", &Marble::_type)
      .Add("_throwPower", &Marble::_throwPower)
      .Add("_maxThrowMagnitude", &Marble::_maxThrowMagnitude)
      .Add("_lineForceGradient", &Marble::_lineForceGradient)
      .Add("_marginVelocityToStop", &Marble::_marginVelocityToStop)
      .Add("_highlight", &Marble::_highlight)
      .Add("_highlightTime", &Marble::_highlightTime)
      .Add("Hitted", &Marble::Hitted)
      .Add("CanPoint", &Marble::_canPoint)
      .Add("_isHolding", &Marble::_isHolding);
}

void Marble::Awake() {
  _rb = GetComponent<engine::RigidBody>();
  _line = obj().GetComponentInChildren<engine::LineRenderer>(true);
  _trail = obj().GetComponentInChildren<engine::TrailRenderer>(true);
  _isHolding = false;
  _canPoint = true;
  if (_trail) _startTrailTime = _trail->time;
}

// Compares squares, so the limit of 1e-10 stands for a speed of 0.00001. A marble without a body
// counts as resting.
bool Marble::AtRest() const { return !_rb || _rb->Velocity().SqrLength() < kRestSqrSpeed; }

// The preview in Update and the release both come through here, so they follow one rule. With a
// power of 5 and a cap of 5, a pull of 0.4 units gives strength 2, and a pull of 3 units gives 5
// instead of 15.
ShotMath::Shot Marble::ShotFrom(Vec2 screen) const {
  engine::Camera* cam = engine::Camera::Main();
  Vec2 finger = cam ? cam->ScreenToWorld(screen) : screen;
  return ShotMath::Strength(_startPosition, finger, _throwPower, _maxThrowMagnitude);
}

void Marble::OnPointerDown(const engine::PointerEvent&) {
  Controller* c = Controller::Instance.Get();
  if (!c || !c->CheckPlayerTurn(this)) return;
  c->ToogleTrajectoryHint(true);
  _isHolding = true;
  _startPosition = obj().Position2();
  if (_rb) _rb->SetVelocity({0, 0});
  if (_line) {
    _line->SetPositionCount(2);
    // Both ends start on the marble, so the line has no length until Update moves point 1.
    _line->SetPosition(0, Vec3(_startPosition, 0));
    _line->SetPosition(1, Vec3(_startPosition, 0));
  }
}

void Marble::OnPointerUp(const engine::PointerEvent& e) {
  Controller* c = Controller::Instance.Get();
  if (!c || !c->CheckPlayerTurn(this) || !_isHolding) return;
  c->_tutorialCheck = true;
  c->ToogleTrajectoryHint(false);
  if (_line) _line->SetPositionCount(0);
  _isHolding = false;
  ShotMath::Shot shot = ShotFrom(e.screen);
  if (_rb) _rb->SetVelocity(shot.Velocity());
  c->TurnTimerCheck = true;
}

void Marble::Update() {
  if (_rb) _lastVelocity = _rb->Velocity();
  Controller* c = Controller::Instance.Get();
  if (_isHolding) {
    StopHighlight();
    Vec2 pointer = engine::Input::PointerPosition();
    ShotMath::Shot shot = ShotFrom(pointer);
    if (_line) {
      engine::Camera* cam = engine::Camera::Main();
      Vec2 finger = cam ? cam->ScreenToWorld(pointer) : pointer;
      // The share of the cap picks the colour: strength 2.5 under a cap of 5 reads the gradient at
      // 0.5. A cap of zero reads it at 0 and avoids the division.
      engine::Color col = _lineForceGradient.Evaluate(_maxThrowMagnitude > 0 ? shot.strength / _maxThrowMagnitude : 0);
      _line->SetColors(col, col);
      if (_line->PositionCount() < 2) _line->SetPositionCount(2);
      _line->SetPosition(1, Vec3(ShotMath::PullLineEnd(obj().Position2(), finger), 0));
    }
    if (c) c->UpdateTrajectory(_rb.Get(), shot.Velocity());
    return;
  }
  if (c && c->CheckPlayerTurn(this) && AtRest()) StartHighlight();
}

void Marble::StartHighlight() {
  if (!_highlight || _highlightRoutine.IsRunning() || !CodeAnimation::Instance) return;
  _highlightRoutine = CodeAnimation::Instance->BlendColor(_highlight.Get(), _highlightTime,
                                                          CodeAnimation::CurveType::STEP, 0, {}, {}, {}, 1.f, 1, true);
}

void Marble::FixedUpdate() {
  if (!_rb) return;
  Vec2 v = _rb->Velocity();
  // The lower bound skips a marble that already rests. With the default margin, a speed of 0.08 is
  // cut to zero while 0.12 rolls on.
  if (v.SqrLength() >= kRestSqrSpeed && v.Length() <= _marginVelocityToStop) _rb->SetVelocity({0, 0});
}

void Marble::OnCollisionEnter(const engine::Collision& col) {
  Controller* c = Controller::Instance.Get();
  if (!c) return;
  if (col.OtherTag() == "Player") {
    Marble* other = col.otherObject ? col.otherObject->GetComponent<Marble>() : nullptr;
    float otherSpeed = col.otherBody ? col.otherBody->Velocity().Length() : 0;
    if (other && otherSpeed >= c->GetHitMinVelocity() && !other->Hitted && !Hitted && _canPoint) {
      c->MarbleHitSound();
      // Flagging both marbles keeps the other one's callback for this contact from playing the
      // sound again; OnCollisionExit clears both.
      Hitted = other->Hitted = true;
    }
    return;
  }
  if (_lastVelocity.Length() >= c->GetHitMinVelocity() && _canPoint) c->MarbleHitSound();
  // Without a contact there is no normal to mirror about, so the velocity is left alone.
  if (_rb && !col.contacts.empty()) _rb->SetVelocity(c->CalculateBounce(_lastVelocity, col.contacts[0].normal));
}

void Marble::OnCollisionExit(const engine::Collision& col) {
  if (col.OtherTag() != "Player" || !col.otherObject) return;
  if (Marble* other = col.otherObject->GetComponent<Marble>()) {
    Hitted = false;
    other->Hitted = false;
  }
}

void Marble::Point() {
  _canPoint = false;
  if (_trail) {
    _trail->Clear();
    _trail->time = 0;
    _trail->SetEnabled(false);
  }
}

void Marble::StopHighlight() {
  if (_highlightRoutine.IsRunning()) _highlightRoutine.Stop();
  _highlightRoutine = {};
  if (_highlight) {
    engine::Color c = _highlight->color;
    // The blink can be stopped at any point of its cycle, so the alpha is forced to zero or the
    // glow could stay visible.
    c.a = 0;
    _highlight->color = c;
  }
}

}  // namespace Marbles
