/*
 * Gives physics tests a world to build in and a component that listens to it. Box and Ball create
 * named objects, Steps runs frames that each last one fixed step, and a Recorder attached to an
 * object tallies the collision and trigger notices that arrive meanwhile. A begin notice updates
 * the Recorder's record first and only then runs the test's callback.
 */
#pragma once
// A clean engine and physics world per test, stepped one fixed step a frame,
// with helpers that build bodies and count notices.
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

// Counts every notice its object receives and can act on the first begin.
class Recorder : public engine::Component {
 public:
  int enters = 0, stays = 0, exits = 0;
  int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
  engine::Collision lastEnter;
  engine::Collider* lastTrigger = nullptr;
  // Kept as text, so it can still be read once the other object is gone. Collision and trigger
  // begins both write it.
  std::string lastOtherName;
  std::function<void()> onEnter;  // runs inside the first begin notice
  void OnCollisionEnter(const engine::Collision& c) override {
    ++enters;
    lastEnter = c;
    lastOtherName = c.OtherName();
    Fire();
  }
  void OnCollisionStay(const engine::Collision&) override { ++stays; }
  void OnCollisionExit(const engine::Collision&) override { ++exits; }
  void OnTriggerEnter(engine::Collider* c) override {
    ++triggerEnters;
    lastTrigger = c;
    lastOtherName = c->obj().name;
    Fire();
  }
  void OnTriggerStay(engine::Collider*) override { ++triggerStays; }
  void OnTriggerExit(engine::Collider*) override { ++triggerExits; }

 private:
  // Takes the callback out of onEnter before running it, so it runs once per assignment. onEnter
  // is cleared by hand because a moved-from std::function has an unspecified state. As f is local,
  // the callback may set a new onEnter for the next begin.
  void Fire() {
    if (onEnter) {
      auto f = std::move(onEnter);
      onEnter = nullptr;
      f();
    }
  }
};

class PhysicsFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Physics::Reset();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Physics::Reset();
  }
  // One fixed step per frame.
  static void Steps(int n) { Frames(n, engine::Time::kFixedStep); }

  // Adds a collider but no RigidBody; Ball adds both.
  static engine::Object* Box(const std::string& name, engine::Vec2 pos, engine::Vec2 size, bool trigger = false) {
    engine::Object* o = W().Create(name);
    o->SetPosition(pos);
    auto* c = o->AddComponent<engine::BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return o;
  }
  static engine::Object* Ball(const std::string& name, engine::Vec2 pos, float radius,
                              engine::BodyType type = engine::BodyType::Dynamic, bool trigger = false) {
    engine::Object* o = W().Create(name);
    o->SetPosition(pos);
    auto* c = o->AddComponent<engine::CircleCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    o->AddComponent<engine::RigidBody>()->SetType(type);
    return o;
  }
  static engine::RigidBody* Body(engine::Object* o) { return o->GetComponent<engine::RigidBody>(); }
};

}  // namespace physics_test
