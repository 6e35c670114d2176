#pragma once
// A slingshot ball: it flies straight up at the controller's speed and
// shrinks to 0.42 of its size over 0.42 s, so that it seems to fly into the
// distance. The slingshot destroys it 2 s after the shot.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class RigidBody;
}

namespace Tirachinas {

class Controller;

class Ball : public engine::Component {
 public:
  static inline engine::Ref<Controller> controller;
  engine::Ref<engine::RigidBody> rb;
  static void Fields(engine::FieldList& f);

  void Start() override;

 private:
  engine::Routine Shrink();
};

}  // namespace Tirachinas
