#pragma once
// One ball of the circular maze: an ordinary dynamic body. When it rolls into
// the exit zone around the maze (a trigger tagged "Finish") it tells the
// controller, bursts into win particles and hides until the next maze.
#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace CircularMaze {

class CircularMazeBall : public engine::Component {
 public:
  bool Exited = false;
  static void Fields(engine::FieldList& f);

  void OnTriggerEnter(engine::Collider* other) override;
  // Shown at a point of the controller's space, at rest.
  void PlaceAt(engine::Vec2 local);
};

}  // namespace CircularMaze
