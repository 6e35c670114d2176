#pragma once
// One ball of the circular maze: an ordinary dynamic body. When it has rolled
// out into the exit ring around the maze (the controller watches for that) it
// tells the controller, bursts into win particles and hides until the next maze.
#include "platform/core/Component.h"
#include "platform/core/Field.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class CircleCollider;
}

namespace CircularMaze {

class CircularMazeBall : public engine::Component {
 public:
  bool Exited = false;
  static void Fields(engine::FieldList& f);

  // Out of the maze: counted once, a burst, hidden.
  void Leave();
  // Shown at a point of the controller's space, at rest.
  void PlaceAt(engine::Vec2 local);
  // The ball's radius in the controller's space (its collider's).
  float Radius();

 private:
  engine::Ref<engine::CircleCollider> _collider;
};

}  // namespace CircularMaze
