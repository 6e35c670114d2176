#pragma once
// Base of every collider shape. A collider belongs to the nearest rigid body
// on its object or above it; without one it is static. Its shape follows the
// object's world position, rotation and scale; edits to its fields take effect
// at the next step (or query). A trigger reports overlaps instead of pushing.
// Colliders are also what the pointer hits.
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Field.h"
#include "platform/input/PointerTarget.h"
#include "platform/physics/PhysicsMaterial.h"

class b2Body;
class b2Fixture;

namespace engine {

class RigidBody;
struct ContactPair;

// One convex piece of a collider, in the frame it is given in.
struct ColliderPiece {
  bool circle = false;
  Vec2 center;               // circles
  float radius = 0;          // circles
  std::vector<Vec2> points;  // convex polygons, counter-clockwise, 3 to 8 points
};

class Collider : public Component, public PointerTarget {
 public:
  bool isTrigger = false;
  Vec2 offset{0, 0};
  PhysicsMaterial material;
  static void Fields(FieldList& f);

  Collider();
  ~Collider() override;

  RigidBody* AttachedRigidBody() const { return body_; }
  // World axis-aligned box around the shape (empty at the object when off).
  Rect Bounds();
  bool OverlapPoint(Vec2 world);
  // The point of the collider nearest to `world`: `world` itself when inside.
  Vec2 ClosestPoint(Vec2 world);
  bool IsTouching(const Collider* other) const;
  // The convex pieces in world space (drawing, debugging).
  std::vector<ColliderPiece> WorldPieces();
  // Rebuilds the shape now if its fields or transform changed.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
  bool HitTest(Vec2 screen, Vec2 world, HitRank& rank) const override;
  Component* TargetComponent() override { return this; }

  // Whether any other component on the object may want contact notices.
  bool HasReceivers();

 protected:
  // The shape in the host body's frame; `toHost` maps the object's space into it.
  virtual void BuildPieces(const Affine& toHost, std::vector<ColliderPiece>& out) const = 0;
  // Mixes every shape field into a hash, so edits are noticed.
  virtual void HashShape(std::size_t& h) const = 0;
  static void Mix(std::size_t& h, float v);

 private:
  friend class PhysicsWorld;
  friend class RigidBody;
  friend class ContactTracker;
  enum class Drop { Keep, Queue, Silent, Now };  // what happens to the contacts
  void Build();
  void DropFixtures(Drop mode);
  void Sync();  // per step: notice moves and edits
  std::size_t Signature() const;
  Affine HostFrame() const;
  RigidBody* FindBody() const;

  RigidBody* body_ = nullptr;        // null: static, on own_
  b2Body* own_ = nullptr;            // own static body when there is no rigid body
  std::vector<b2Fixture*> fixtures_;
  std::vector<ColliderPiece> pieces_;  // in the host frame
  std::vector<ContactPair*> pairs_;
  unsigned syncedVersion_ = 0;
  std::size_t signature_ = 0;
  bool built_ = false;
  bool builtTrigger_ = false;
  Affine builtRelative_;
  size_t receiverKey_ = 0;
  const void* receiverLast_ = nullptr;
  bool hasReceivers_ = false;
  size_t index_ = 0;  // in the physics world's collider list
  unsigned long long serial_ = 0;  // creation order: the older side of a contact hears first
};

}  // namespace engine
