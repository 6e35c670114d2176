/*
 * Reacts to contacts with the ball, recognised by its tag, and passes the outcome to the
 * Controller or to the physics body. Crater and Tronco use _once so that one contact counts until
 * a reset, and they listen to the Controller's delegates while enabled. NextLevelZone and
 * OutOfLevel call the Controller directly to win the puzzle or return to drawing.
 */
#include "games/DrawingTheWay/Pieces.h"

#include "app/sound/ManagerSound.h"
#include "games/DrawingTheWay/Controller.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(DrawingTheWay::Crater)
ENGINE_REGISTER_COMPONENT(DrawingTheWay::Tronco)
ENGINE_REGISTER_COMPONENT(DrawingTheWay::NextLevelZone)
ENGINE_REGISTER_COMPONENT(DrawingTheWay::OutOfLevel)

namespace DrawingTheWay {

namespace {
bool IsBall(const engine::Object& o) { return o.tag == "Player"; }
}  // namespace

// ---- crater -------------------------------------------------------------------

void Crater::Fields(engine::FieldList& f) {
  f.Add("_dir", &Crater::_dir).Add("_force", &Crater::_force).Add("_once", &Crater::_once);
}

// The callback captures this, so OnDisable must remove it under the same owner key before the
// component goes away.
void Crater::OnEnable() { Controller::ResetDelegate.Add([this] { ResetCrater(); }, this); }
void Crater::OnDisable() { Controller::ResetDelegate.RemoveAll(this); }

void Crater::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (IsBall(other->obj()) && !_once) {
    _once = true;
    // The velocity is replaced, not added to, so the throw is the same however fast the ball
    // arrives: (0,1) * 8 gives (0,8).
    if (engine::RigidBody* rb = other->AttachedRigidBody()) rb->SetVelocity(_dir * _force);
    if (Controller* c = Controller::Instance.Get()) ManagerSound::PlaySound(c->_craterSound.ptr, true);
    return;
  }
  // A drawn line is recognised by "Collider" in its object's name, so renaming that object in the
  // template would stop it from blocking. Setting _once makes the crater ignore the ball until
  // ResetCrater.
  if (other->obj().name.find("Collider") != std::string::npos) {
    engine::Log::Info("there is a line blocking crater hole");
    _once = true;
  }
}

// ---- log --------------------------------------------------------------------------

void Tronco::Fields(engine::FieldList& f) {
  f.Add("_rb", &Tronco::_rb).Add("_initPos", &Tronco::_initPos).Add("_once", &Tronco::_once);
}

// Remembers the local start position for ResetTronco and holds the body still, so gravity cannot
// move the log before the first hit.
void Tronco::Awake() {
  engine::Vec3 p = obj().LocalPosition();
  _initPos = {p.x, p.y};
  if (!_rb) _rb = GetComponent<engine::RigidBody>();
  if (_rb) {
    _rb->SetKinematic(true);
    _rb->SetGravityScale(0);
  }
}

void Tronco::OnEnable() {
  Controller::ResetDelegate.Add([this] { ResetTronco(); }, this);
  Controller::BlockingGravity.Add([this] { Block(); }, this);
}

void Tronco::OnDisable() {
  Controller::ResetDelegate.RemoveAll(this);
  Controller::BlockingGravity.RemoveAll(this);
}

void Tronco::OnCollisionEnter(const engine::Collision& collision) {
  if (_once || !collision.otherObject || !IsBall(*collision.otherObject) || !_rb) return;
  _once = true;
  _rb->SetKinematic(false);
  _rb->SetGravityScale(1);
  if (Controller* c = Controller::Instance.Get()) ManagerSound::PlaySound(c->_logSound.ptr, true);
}

// Moves the log back first, then lets Block stop it there.
void Tronco::ResetTronco() {
  obj().SetLocalPosition(engine::Vec3(_initPos.x, _initPos.y, 0));
  Block();
}

// Also called alone through BlockingGravity, so it must not move the log: the position stays,
// while rotation and both velocities go to zero. Clearing _once lets the next hit release it
// again.
void Tronco::Block() {
  if (_rb) {
    _rb->SetKinematic(true);
    _rb->SetGravityScale(0);
    _rb->SetVelocity({0, 0});
    _rb->SetAngularVelocity(0);
  }
  obj().SetLocalRotation(0);
  _once = false;
}

// ---- goal and out of level ----------------------------------------------------

void NextLevelZone::Fields(engine::FieldList& f) {
  f.Add("_enabled", &NextLevelZone::_enabled).Add("_skeleton", &NextLevelZone::_skeleton).Add("_anims", &NextLevelZone::_anims);
}

void NextLevelZone::Awake() {
  _enabled = true;
  if (!_skeleton) _skeleton = obj().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void NextLevelZone::OnTriggerEnter(engine::Collider* other) {
  if (!other || !_enabled || !IsBall(other->obj())) return;
  Controller* c = Controller::Instance.Get();
  if (!c) return;
  // Switched off before the routine starts, so a ball that bounces in again cannot win twice;
  // Restart switches it on.
  _enabled = false;
  // The list's size is passed as the upper bound, so this relies on Range leaving that bound out.
  std::string anim = _anims.empty() ? "jump" : _anims[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_anims.size())))];
  StartRoutine(c->NextLevel(anim));
}

// There is no latch here: each entry of the ball asks for a restart.
void OutOfLevel::OnTriggerEnter(engine::Collider* other) {
  if (!other || !IsBall(other->obj())) return;
  if (Controller* c = Controller::Instance.Get()) c->RestartDrawingPhase(true);
}

}  // namespace DrawingTheWay
