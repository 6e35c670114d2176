#pragma once
// A rectangle of the sand where one side's marbles are scattered at the start.
// Each candidate point is offered to a test (the controller's WillCollide),
// which sets `Collides` to refuse it; refused points are drawn again, up to a
// number of tries per marble.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/scene/Template.h"

namespace Marbles {

class SpawnArea : public engine::Component {
 public:
  engine::Vec2 _size{2, 2};  // world units, centred on the object
  int _triesPerMarble = 50;
  bool Collides = false;     // set by the test to refuse the point under test
  std::function<void(engine::Vec2, SpawnArea&)> OnTestPoint;
  static void Fields(engine::FieldList& f);

  // Up to `count` copies of the template at accepted random points, as children
  // of this area's parent (the board at the world origin).
  std::vector<engine::Object*> CustomSpawn(const engine::Template& marble, int count);
  engine::Rect Area() const;
};

}  // namespace Marbles
