#pragma once
// The hole in the sand. Its collider is a trigger; on every physics step that
// a marble stays over it, the marble scores once its centre is inside: it is
// drawn into the hole and the controller counts the point.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class Collider;
}

namespace Marbles {

class Hole : public engine::Component {
 public:
  static constexpr float kFallTime = 0.5f;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnTriggerStay(engine::Collider* other) override;

  engine::Collider* Collider() const { return _col.Get(); }
  // Moves the marble onto the hole while it shrinks away; returns the running tween.
  engine::RoutineHandle Animation(engine::Object* otherTrans);

 private:
  engine::Ref<engine::Collider> _col;
};

}  // namespace Marbles
