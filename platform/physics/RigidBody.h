#pragma once
// A body the physics world moves: dynamic (forces, gravity, contacts),
// kinematic (moves only by its velocity, pushes dynamic bodies) or static.
// The colliders on its object and below it (down to the next body) belong to
// it. Before each step the body takes the object's position and rotation if
// code moved it; after the step the object takes the body's.
#include <cmath>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Field.h"

class b2Body;

namespace engine {

class Collider;

enum class BodyType { Dynamic, Kinematic, Static };
enum class CollisionDetection { Discrete, Continuous };
enum class ForceMode { Force, Impulse };

// Bits of RigidBody constraints.
namespace BodyConstraints {
constexpr int None = 0;
constexpr int FreezePositionX = 1;
constexpr int FreezePositionY = 2;
constexpr int FreezeRotation = 4;
constexpr int FreezePosition = FreezePositionX | FreezePositionY;
constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace BodyConstraints

class RigidBody : public Component {
 public:
  RigidBody() = default;
  ~RigidBody() override;
  static void Fields(FieldList& f);

  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  bool IsKinematic() const { return type_ == BodyType::Kinematic; }
  void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  float AngularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);

  float Drag() const { return drag_; }
  void SetDrag(float linearDrag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float Mass() const { return mass_; }
  void SetMass(float mass);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  int Constraints() const { return constraints_; }
  void SetConstraints(int constraints);
  bool FreezeRotation() const { return (constraints_ & BodyConstraints::FreezeRotation) != 0; }
  void SetFreezeRotation(bool freeze);
  CollisionDetection Detection() const { return detection_; }
  void SetDetection(CollisionDetection d);

  // The body's pose in the world; setting it moves the object too.
  Vec2 Position() const;
  float Rotation() const;  // degrees
  void SetPosition(Vec2 p);
  void SetRotation(float degrees);
  // Kinematic bodies: arrive there at the end of the next step, pushing what is in the way.
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);

  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  const std::vector<Collider*>& AttachedColliders() const { return colliders_; }
  b2Body* Body() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  void ApplyProperties();
  void UpdateMass();
  void PullFromObject(bool force = false);  // object moved by code -> body
  void PushToObject();                      // body -> object after a step
  void BeforeStep(float dt);
  void AfterStep();
  bool Refuse(bool ok, const char* what) const;

  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  int constraints_ = BodyConstraints::None;
  CollisionDetection detection_ = CollisionDetection::Discrete;

  b2Body* body_ = nullptr;
  std::vector<Collider*> colliders_;
  Vec2 savedVelocity_;          // kept while the body is off
  float savedAngular_ = 0;      // radians per second
  unsigned syncedVersion_ = 0;  // object transform version the body matches
  Vec2 heldPosition_;
  Vec2 pushedPosition_{NAN, NAN};  // the pose last written to the object
  float pushedAngle_ = NAN;           // for frozen axes
  bool moveTarget_ = false, moveRotTarget_ = false;
  Vec2 movePosition_;
  float moveRotation_ = 0;
  Vec2 velocityBeforeMove_;
  float angularBeforeMove_ = 0;
  size_t index_ = 0;  // in the physics world's body list
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::BodyType, "Dynamic", "Kinematic", "Static")
ENGINE_ENUM_NAMES(engine::CollisionDetection, "Discrete", "Continuous")
