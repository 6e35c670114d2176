/*
 * Keeps a Box2D body in step with its object while the component is enabled. Settings live in the
 * component's own fields and are copied to the body, so they outlast it; velocities are saved when
 * it goes. PhysicsWorld calls PullFromObject and BeforeStep ahead of the simulation and AfterStep
 * behind it. Transform versions tell moves made by code from poses this class wrote itself. Public
 * units are degrees, while the body and the saved angular velocity use radians.
 */
#include "platform/physics/RigidBody.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
b2BodyType ToBox2D(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
Vec2 V(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

void RigidBody::Fields(FieldList& f) {
  f.Add("bodyType", &RigidBody::type_)
      .Add("mass", &RigidBody::mass_)
      .Add("drag", &RigidBody::drag_)
      .Add("angularDrag", &RigidBody::angularDrag_)
      .Add("gravityScale", &RigidBody::gravityScale_)
      .Add("constraints", &RigidBody::constraints_)
      .Add("collisionDetection", &RigidBody::detection_);
}

RigidBody::~RigidBody() {
  // OnDisable clears `body_`, so after a normal disable there is nothing left to do here.
  if (!body_) return;
  // Without OnDisable (the world going away at exit): leave quietly.
  for (Collider* c : colliders_) {
    // Fixtures go before the body because DestroyBody would free them too, and the colliders must
    // not keep pointers to either.
    c->DropFixtures(Collider::Drop::Silent);
    c->body_ = nullptr;
  }
  PhysicsWorld::Instance().World().DestroyBody(body_);
  PhysicsWorld::Instance().Remove(this);
}

// Returns true when the value is bad, so callers leave at once and the old value stays. The check
// matters because one NaN or infinity in the solver can spread to other bodies through contacts.
bool RigidBody::Refuse(bool ok, const char* what) const {
  if (ok) return false;
  Log::Error(std::string("RigidBody on ") + (object() ? object()->Path() : std::string("?")) + ": refused a " +
             what + " that is not finite");
  return true;
}

void RigidBody::OnEnable() {
  auto& pw = PhysicsWorld::Instance();
  Vec2 p = obj().Position2();
  float angle = obj().Rotation();
  if (Refuse(Finite(p) && std::isfinite(angle), "position")) {
    // An object with an unusable pose still gets a body, placed at the origin with no rotation.
    p = {};
    angle = 0;
  }
  b2BodyDef def;
  def.type = ToBox2D(type_);
  def.position = B(p);
  def.angle = angle * kDegToRad;
  def.linearVelocity = B(savedVelocity_);
  def.angularVelocity = savedAngular_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = pw.World().CreateBody(&def);
  pw.Add(this);
  heldPosition_ = p;
  // Marks the body as matching the object, so the next unforced pull does nothing unless the
  // transform changes again.
  syncedVersion_ = obj().TransformVersion();
  ApplyProperties();
  // Colliders already live below take this body as theirs.
  for (Collider* c : obj().GetComponentsInChildren<Collider>())
    if (c->IsActiveAndEnabled() && c->built_ && c->FindBody() == this) c->Build();
}

void RigidBody::OnDisable() {
  if (!body_) return;
  auto& pw = PhysicsWorld::Instance();
  // Read before DestroyBody; OnEnable starts the next body with these velocities.
  savedVelocity_ = V(body_->GetLinearVelocity());
  savedAngular_ = body_->GetAngularVelocity();
  // Colliders that stay live move to the next body up, or become static (also
  // when only this body is destroyed: they still stand there to be touched);
  // the others are leaving with the object and end their contacts themselves.
  bool leaving = obj().IsDestroyed() || !obj().ActiveInHierarchy();
  std::vector<Collider*> cols = colliders_;
  std::vector<Collider*> rehome;
  for (Collider* c : cols) {
    bool stays = !leaving && c->IsActiveAndEnabled() && !c->IsDestroyed() && c->object()->ActiveInHierarchy();
    c->DropFixtures(stays ? Collider::Drop::Keep : Collider::Drop::Silent);
    c->body_ = nullptr;
    if (stays) rehome.push_back(c);
  }
  colliders_.clear();
  pw.World().DestroyBody(body_);
  body_ = nullptr;
  pw.Remove(this);
  // Rebuilding waits until the old body is destroyed and `body_` is null, so no collider can put
  // its new fixtures on the body that is leaving.
  for (Collider* c : rehome)
    if (c->IsActiveAndEnabled()) c->Build();
}

void RigidBody::ApplyProperties() {
  if (!body_) return;
  if (body_->GetType() != ToBox2D(type_)) body_->SetType(ToBox2D(type_));
  body_->SetLinearDamping(std::max(0.f, drag_));
  body_->SetAngularDamping(std::max(0.f, angularDrag_));
  body_->SetGravityScale(gravityScale_);
  body_->SetFixedRotation(FreezeRotation());
  body_->SetBullet(detection_ == CollisionDetection::Continuous);
  // Must come last: SetType and SetFixedRotation make Box2D recompute the mass from the fixtures,
  // which would discard the configured mass.
  UpdateMass();
}

// Lets Box2D derive mass, centre and inertia from the fixtures, then scales the result to `mass_`.
// The centre stays as the shapes give it. With a fixture mass of 2, inertia 0.5 and `mass_` 3, the
// factor is 1.5 and the inertia becomes 0.75.
void RigidBody::UpdateMass() {
  if (!body_ || type_ != BodyType::Dynamic) return;
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  // Zero and negative masses use this floor, since Box2D would replace them with 1. `mass_` itself
  // keeps the value that was set.
  float m = mass_ > 1e-4f ? mass_ : 1e-4f;
  if (md.mass > 0) {
    md.I *= m / md.mass;
    md.mass = m;
  } else {
    // Without fixture mass there is nothing to scale, so all of it sits at the body's origin. Zero
    // inertia means torques do not turn the body.
    md.mass = m;
    md.center = b2Vec2_zero;
    md.I = 0;
  }
  body_->SetMassData(&md);
}

void RigidBody::SetType(BodyType type) {
  if (type == type_) return;
  type_ = type;
  if (!body_) return;
  auto& tracker = PhysicsWorld::Instance().Contacts();
  auto mode = tracker.Mode();
  // Box2D drops the body's contacts on a type change; they come back at the
  // next step, so the pairs wait instead of ending.
  tracker.SetEndMode(ContactTracker::EndMode::Keep);
  body_->SetType(ToBox2D(type_));
  // The earlier mode comes back rather than a fixed one, so a caller that had already chosen a
  // mode keeps it.
  tracker.SetEndMode(mode);
  ApplyProperties();
  // Walks a copy, so changes to `colliders_` during a rebuild cannot invalidate the loop.
  std::vector<Collider*> cols = colliders_;
  for (Collider* c : cols) c->Build();
}

Vec2 RigidBody::Velocity() const { return body_ ? V(body_->GetLinearVelocity()) : savedVelocity_; }

void RigidBody::SetVelocity(Vec2 v) {
  if (Refuse(Finite(v), "velocity")) return;
  // Stored even without a body, so a velocity set while disabled takes effect in OnEnable.
  savedVelocity_ = v;
  if (body_) body_->SetLinearVelocity(B(v));
}

float RigidBody::AngularVelocity() const { return (body_ ? body_->GetAngularVelocity() : savedAngular_) * kRadToDeg; }

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  if (Refuse(std::isfinite(degreesPerSecond), "angular velocity")) return;
  savedAngular_ = degreesPerSecond * kDegToRad;
  if (body_) body_->SetAngularVelocity(savedAngular_);
}

void RigidBody::SetDrag(float d) {
  if (Refuse(std::isfinite(d), "drag")) return;
  drag_ = d;
  if (body_) body_->SetLinearDamping(std::max(0.f, d));
}
void RigidBody::SetAngularDrag(float d) {
  if (Refuse(std::isfinite(d), "angular drag")) return;
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(std::max(0.f, d));
}
void RigidBody::SetMass(float m) {
  if (Refuse(std::isfinite(m), "mass")) return;
  mass_ = m;
  UpdateMass();
}
void RigidBody::SetGravityScale(float s) {
  if (Refuse(std::isfinite(s), "gravity scale")) return;
  gravityScale_ = s;
  if (body_) body_->SetGravityScale(s);
}
void RigidBody::SetConstraints(int c) {
  // Bits outside the three known flags are dropped: 15 becomes 7.
  constraints_ = c & BodyConstraints::FreezeAll;
  if (body_) {
    // Frozen axes hold the place where the body is now, not where it was last placed by code.
    heldPosition_ = V(body_->GetPosition());
    body_->SetFixedRotation(FreezeRotation());
    // SetFixedRotation has just reset the mass data, so the configured mass is applied again.
    UpdateMass();
  }
}
void RigidBody::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? (constraints_ | BodyConstraints::FreezeRotation)
                        : (constraints_ & ~BodyConstraints::FreezeRotation));
}
void RigidBody::SetDetection(CollisionDetection d) {
  detection_ = d;
  if (body_) body_->SetBullet(d == CollisionDetection::Continuous);
}

Vec2 RigidBody::Position() const { return body_ ? V(body_->GetPosition()) : obj().Position2(); }
float RigidBody::Rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : obj().Rotation(); }

void RigidBody::SetPosition(Vec2 p) {
  if (Refuse(Finite(p), "position")) return;
  // The object moves first and the body then copies it, so both agree before the next step. The
  // forced pull skips the version test.
  obj().SetPosition(p);
  PullFromObject(true);
}
void RigidBody::SetRotation(float degrees) {
  if (Refuse(std::isfinite(degrees), "rotation")) return;
  obj().SetRotation(degrees);
  PullFromObject(true);
}
void RigidBody::MovePosition(Vec2 p) {
  if (Refuse(Finite(p), "position")) return;
  // Only notes the target; BeforeStep turns it into a velocity. A second call before that step
  // replaces the first.
  moveTarget_ = true;
  movePosition_ = p;
}
void RigidBody::MoveRotation(float degrees) {
  if (Refuse(std::isfinite(degrees), "rotation")) return;
  moveRotTarget_ = true;
  moveRotation_ = degrees;
}

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
  // Without a body the force is dropped, not kept for later. The `true` arguments wake a sleeping
  // body, which would otherwise ignore the force.
  if (Refuse(Finite(force), "force") || !body_) return;
  if (mode == ForceMode::Impulse) body_->ApplyLinearImpulseToCenter(B(force), true);
  else body_->ApplyForceToCenter(B(force), true);
}
void RigidBody::AddForceAtPosition(Vec2 force, Vec2 p, ForceMode mode) {
  if (Refuse(Finite(force) && Finite(p), "force") || !body_) return;
  if (mode == ForceMode::Impulse) body_->ApplyLinearImpulse(B(force), B(p), true);
  else body_->ApplyForce(B(force), B(p), true);
}
void RigidBody::AddTorque(float torque, ForceMode mode) {
  if (Refuse(std::isfinite(torque), "torque") || !body_) return;
  if (mode == ForceMode::Impulse) body_->ApplyAngularImpulse(torque, true);
  else body_->ApplyTorque(torque, true);
}

bool RigidBody::IsSleeping() const { return body_ && !body_->IsAwake(); }
void RigidBody::Sleep() {
  if (body_) body_->SetAwake(false);
}
void RigidBody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void RigidBody::PullFromObject(bool force) {
  if (!body_) return;
  unsigned v = obj().TransformVersion();
  if (!force && v == syncedVersion_) return;
  Vec2 p = obj().Position2();
  float angle = obj().Rotation();
  if (Refuse(Finite(p) && std::isfinite(angle), "position")) {
    PushToObject();
    return;
  }
  body_->SetTransform(B(p), angle * kDegToRad);
  // SetTransform does not wake a body, so a sleeping one would hang in its new place without
  // falling.
  body_->SetAwake(true);
  // A move by code also moves the hold point, otherwise AfterStep would drag frozen axes back to
  // the old place.
  heldPosition_ = p;
  syncedVersion_ = v;
}

void RigidBody::PushToObject() {
  if (!body_) return;
  b2Vec2 p = body_->GetPosition();
  float deg = body_->GetAngle() * kRadToDeg;
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(deg)) {
    Log::Error("RigidBody on " + obj().Path() + ": the body left the world, put back where its object is");
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0);
    // The forced pull below restores the pose from the object. Velocities are cleared first so the
    // body does not fly off again at once.
    syncedVersion_ = 0;
    PullFromObject(true);
    return;
  }
  Object& o = obj();
  // Without a parent, local and world pose are the same, so the local setters are enough. Both
  // branches keep the object's z, which the 2D body knows nothing about.
  if (!o.Parent()) {
    o.SetLocalPosition(Vec3(p.x, p.y, o.LocalPosition().z));
    if (o.LocalRotation() != deg) o.SetLocalRotation(deg);
  } else {
    o.SetPosition(Vec3(Vec2{p.x, p.y}, o.Position().z));
    o.SetRotation(deg);
  }
  // Read after the writes, so the next pull does not mistake this class's own change for a move by
  // code.
  syncedVersion_ = o.TransformVersion();
  pushedPosition_ = {p.x, p.y};
  pushedAngle_ = body_->GetAngle();
  for (Collider* c : colliders_) c->syncedVersion_ = c->object()->TransformVersion();
}

void RigidBody::BeforeStep(float dt) {
  if (!body_) return;
  if (moveTarget_ || moveRotTarget_) {
    // Both velocities are saved even if only one target is set, because AfterStep restores both.
    velocityBeforeMove_ = V(body_->GetLinearVelocity());
    angularBeforeMove_ = body_->GetAngularVelocity();
    // The speed that covers the distance in exactly one step: from x = 1 to x = 2 with dt = 0.02
    // gives 50 units per second. Moving by velocity rather than by SetTransform lets the solver
    // push what is in the way.
    if (moveTarget_) body_->SetLinearVelocity(B((movePosition_ - V(body_->GetPosition())) / dt));
    if (moveRotTarget_) body_->SetAngularVelocity((moveRotation_ * kDegToRad - body_->GetAngle()) / dt);
  }
  // Runs after the move targets, so a frozen axis wins over MovePosition.
  if (constraints_ & BodyConstraints::FreezePosition) {
    b2Vec2 v = body_->GetLinearVelocity();
    if (constraints_ & BodyConstraints::FreezePositionX) v.x = 0;
    if (constraints_ & BodyConstraints::FreezePositionY) v.y = 0;
    body_->SetLinearVelocity(v);
  }
}

void RigidBody::AfterStep() {
  if (!body_) return;
  if (moveTarget_ || moveRotTarget_) {
    // Restored before the freeze below, which then clears the frozen axes of this velocity as
    // well. Targets last for a single step.
    body_->SetLinearVelocity(B(velocityBeforeMove_));
    body_->SetAngularVelocity(angularBeforeMove_);
    moveTarget_ = moveRotTarget_ = false;
  }
  if (constraints_ & BodyConstraints::FreezePosition) {
    // Frozen axes: the solver may have pushed the body; put it back on them.
    b2Vec2 p = body_->GetPosition(), v = body_->GetLinearVelocity();
    b2Vec2 q = p;
    // The comma joins both assignments under the `if`: the axis returns to its held coordinate and
    // loses its speed.
    if (constraints_ & BodyConstraints::FreezePositionX) q.x = heldPosition_.x, v.x = 0;
    if (constraints_ & BodyConstraints::FreezePositionY) q.y = heldPosition_.y, v.y = 0;
    body_->SetLinearVelocity(v);
    if (q.x != p.x || q.y != p.y) body_->SetTransform(q, body_->GetAngle());
  }
  if (body_->GetType() == b2_staticBody) return;
  // Sleeping bodies stay where they were pushed last.
  b2Vec2 p = body_->GetPosition();
  float a = body_->GetAngle();
  // Exact comparison is intended, as these are copies of the body's own values. The pushed pose
  // starts as NaN, which differs from everything, so the first step writes to the object. A
  // changed transform version also forces the write.
  if (p.x != pushedPosition_.x || p.y != pushedPosition_.y || a != pushedAngle_ || syncedVersion_ != obj().TransformVersion())
    PushToObject();
}

ENGINE_REGISTER_COMPONENT(engine::RigidBody)

}  // namespace engine
