#pragma once
// The Box2D world and its place in the frame: at every fixed step it brings
// bodies and colliders up to date with their objects, steps, writes body poses
// back and delivers contact notices.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/core/System.h"
#include "platform/physics/ContactTracker.h"

namespace engine {

class Collider;
class RigidBody;

class PhysicsWorld : public EngineSystem {
 public:
  static PhysicsWorld& Instance();
  b2World& World() { return *world_; }
  ContactTracker& Contacts() { return tracker_; }

  void FixedStep(float dt) override;
  // Object moves and field edits -> Box2D.
  void Sync();

  void Add(RigidBody* b);
  void Remove(RigidBody* b);
  void Add(Collider* c);
  void Remove(Collider* c);
  const std::vector<Collider*>& LiveColliders() const { return colliders_; }
  const std::vector<RigidBody*>& LiveBodies() const { return bodies_; }
  bool Stepping() const { return stepping_; }

  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

 private:
  friend class RigidBody;
  friend class Runtime;
  PhysicsWorld();
  std::unique_ptr<b2World> world_;
  ContactTracker tracker_;
  std::vector<RigidBody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<b2Body*> kinematic_;
  bool stepping_ = false;
};

}  // namespace engine
