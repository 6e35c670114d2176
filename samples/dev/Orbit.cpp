/*
 * Moves an object round a circle in its local XY plane, at a speed that does not depend on the
 * frame rate.
 */
#include "samples/dev/Orbit.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/time/Time.h"

namespace Dev {

void Orbit::Fields(engine::FieldList& f) {
  f.Add("radius", &Orbit::radius).Add("turnsPerSecond", &Orbit::turnsPerSecond);
}

void Orbit::Start() {
  engine::Vec3 p = obj().LocalPosition();
  // With x = 5 and radius 1 the centre is 4, so angle 0 matches the starting place.
  centre_ = {p.x - radius, p.y, p.z};  // it starts on the circle's right-hand side
}

void Orbit::Update() {
  angle_ += turnsPerSecond * 6.2831853f * engine::Time::DeltaTime();
  obj().SetLocalPosition(engine::Vec3{centre_.x + radius * std::cos(angle_), centre_.y + radius * std::sin(angle_), centre_.z});
}

}  // namespace Dev

ENGINE_REGISTER_COMPONENT(Dev::Orbit)
