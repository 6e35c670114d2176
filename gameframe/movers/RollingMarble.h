#pragma once
// Makes a marble look as if it rolls. The marble keeps a turn in three
// dimensions: every physics step while its body moves it turns about the
// in-plane axis perpendicular to the motion, (-vy, vx, 0) / |v|, by
// pi x |v| / _scale degrees. Our drawing is flat, so the turn is shown on the
// marks that are the children of RotationObject: a mark authored at local
// (x, y) sits on the front of a ball of `_radius` (local units of
// RotationObject); it is carried round with the ball, drawn where it lands,
// squashed towards the rim as the surface turns away and hidden on the back.
// The marble's own picture (glass and shine) stays as it is.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class RigidBody;
}

class RollingMarble : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> _rb;  // the body on this object when unset
  engine::Ref<engine::Object> RotationObject;
  float _scale = 1;     // the object's x scale, taken when created
  float _radius = 0.5f;  // of the ball the marks sit on
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void FixedUpdate() override;

  // Turns the ball by `degrees` about the in-plane axis perpendicular to the
  // direction of `velocity` and places the marks; negative degrees roll it
  // forward (the mark facing the camera moves along `velocity`).
  void Roll(engine::Vec2 velocity, float degrees);
  // Where a mark is on the unit ball now (z > 0 faces the camera).
  engine::Vec3 MarkDirection(size_t i) const;
  size_t MarkCount() const { return _marks.size(); }

 private:
  struct Mark {
    engine::Ref<engine::Object> object;
    engine::Vec3 home;   // on the unit ball, as authored
    engine::Vec3 scale;  // authored local scale
  };
  void CollectMarks();
  void Place();
  std::vector<Mark> _marks;
  float _m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // the ball's turn
};
