/*
 * Owns the lists of live bodies and colliders and runs the fixed step around Box2D. Each step
 * pulls object poses into the bodies, simulates, writes poses back and then delivers contact
 * notices, in that order. The tracker serves as both contact listener and contact filter of the
 * world. Scene files set gravity through a handler registered at static initialisation.
 */
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

#include "platform/core/Check.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"

namespace engine {

namespace {
// "settings": { "physics": { "gravity": [x, y] } }; a scene without it gets the default.
const bool kSettingsRegistered = [] {
  SceneFile::RegisterSettings("physics", [](const Json& value, bool apply) {
    // A null value keeps the default gravity, so gravity from an earlier scene does not linger
    // once this is applied.
    Vec2 g = Physics::kDefaultGravity;
    if (!value.is_null()) {
      if (!value.is_object()) throw std::runtime_error("expected an object");
      for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "gravity") throw std::runtime_error("unknown key '" + it.key() + "'");
      if (value.contains("gravity")) {
        const Json& j = value["gravity"];
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
          throw std::runtime_error("gravity: expected [x, y]");
        g = {j[0].get<float>(), j[1].get<float>()};
        if (!std::isfinite(g.x) || !std::isfinite(g.y)) throw std::runtime_error("gravity: not finite");
      }
    }
    // Checks run even when `apply` is false, and a throw above leaves the current gravity
    // untouched.
    if (apply) Physics::SetGravity(g);
  });
  return true;
}();
}  // namespace

PhysicsWorld& PhysicsWorld::Instance() { return Runtime::Current().Physics(); }

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2{Physics::kDefaultGravity.x, Physics::kDefaultGravity.y})) {
  (void)kSettingsRegistered;
  world_->SetContactListener(&tracker_);
  world_->SetContactFilter(&tracker_);
}

void PhysicsWorld::Add(RigidBody* b) {
  b->index_ = bodies_.size();
  bodies_.push_back(b);
}
void PhysicsWorld::Remove(RigidBody* b) {
  // A stale index fails this test, so removing a body that is not listed does nothing.
  if (b->index_ >= bodies_.size() || bodies_[b->index_] != b) return;
  // The last entry fills the gap: removing A from [A, B, C] gives [C, B] with C's index now 0.
  // List order is therefore not stable.
  bodies_[b->index_] = bodies_.back();
  bodies_[b->index_]->index_ = b->index_;
  bodies_.pop_back();
}
void PhysicsWorld::Add(Collider* c) {
  if (c->index_ < colliders_.size() && colliders_[c->index_] == c) return;
  c->index_ = colliders_.size();
  colliders_.push_back(c);
}
void PhysicsWorld::Remove(Collider* c) {
  if (c->index_ >= colliders_.size() || colliders_[c->index_] != c) return;
  colliders_[c->index_] = colliders_.back();
  colliders_[c->index_]->index_ = c->index_;
  colliders_.pop_back();
  ENGINE_CHECK(c->index_ >= colliders_.size() || colliders_[c->index_]->index_ == c->index_,
               "a collider's index is its place in the live list");
}

void PhysicsWorld::Sync() {
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->PullFromObject();
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->Sync();
}

void PhysicsWorld::FixedStep(float dt) {
  if (bodies_.empty() && colliders_.empty()) {
    // Notices can still be queued after the last collider has left.
    tracker_.Deliver();
    return;
  }
  Sync();
  kinematic_.clear();
  for (RigidBody* b : bodies_) {
    b->BeforeStep(dt);
    if (b->type_ == BodyType::Kinematic && b->body_ && b->body_->GetFixtureList()) kinematic_.push_back(b->body_);
  }
  stepping_ = true;
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  stepping_ = false;
  // Poses go back to the objects before notices, so contact hooks see positions after the step.
  // Limbo is resolved before Deliver so that the ends it decides go out in the same round.
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->AfterStep();
  tracker_.UpdateKinematicTriggers(*world_, kinematic_);
  tracker_.ResolveLimbo();
  tracker_.Deliver();
}

}  // namespace engine
