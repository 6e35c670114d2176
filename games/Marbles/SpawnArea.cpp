/*
 * Scatters copies of a marble template over a rectangle by drawing random points until the test
 * callback accepts one. The callback answers through the shared Collides flag, not a return value.
 */
#include "games/Marbles/SpawnArea.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"

ENGINE_REGISTER_COMPONENT(Marbles::SpawnArea)

namespace Marbles {

void SpawnArea::Fields(engine::FieldList& f) {
  f.Add("_size", &SpawnArea::_size).Add("_triesPerMarble", &SpawnArea::_triesPerMarble);
}

engine::Rect SpawnArea::Area() const {
  engine::Vec2 c = obj().Position2();
  return {c.x - _size.x / 2, c.y - _size.y / 2, _size.x, _size.y};
}

std::vector<engine::Object*> SpawnArea::CustomSpawn(const engine::Template& marble, int count) {
  std::vector<engine::Object*> out;
  engine::Rect a = Area();
  // A marble that runs out of tries is skipped and the next still gets its full number, so the
  // result may be shorter than count.
  for (int n = 0; n < count; ++n) {
    for (int t = 0; t < _triesPerMarble; ++t) {
      engine::Vec2 p{engine::Random::Range(a.x, a.x + a.w), engine::Random::Range(a.y, a.y + a.h)};
      // Cleared before each test, or one refusal would carry over to later points. Without a
      // callback the first point is accepted.
      Collides = false;
      if (OnTestPoint) OnTestPoint(p, *this);
      if (Collides) continue;
      engine::Object* o = marble.Instantiate(engine::Vec3(p, 0), obj().Parent());
      engine::Physics::SyncTransforms();  // the next test sees this marble
      out.push_back(o);
      break;
    }
  }
  if (static_cast<int>(out.size()) < count)
    engine::Log::Warning("SpawnArea " + obj().name + ": placed " + std::to_string(out.size()) + " of " +
                         std::to_string(count));
  return out;
}

}  // namespace Marbles
