/*
 * Sets a ball's upward velocity once, leaves the flight to its rigid body and scales it down from
 * a routine that runs alongside.
 */
#include "games/Tirachinas/Ball.h"

#include <algorithm>

#include "games/Tirachinas/Controller.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Tirachinas::Ball)

namespace Tirachinas {

void Ball::Fields(engine::FieldList& f) { f.Add("rb", &Ball::rb); }

void Ball::Start() {
  if (!rb) rb = GetComponent<engine::RigidBody>();
  float speed = controller ? controller->ballSpeed : 1.f;
  if (rb) rb->SetVelocity(engine::Vec2(0, 1) * speed);
  StartRoutine(Shrink());
}

engine::Routine Ball::Shrink() {
  for (float t = 0; t < 1; ) {
    t += engine::Time::DeltaTime() / 0.42f;
    // At t = 0.5 the scale is 1 - 0.58 * 0.5 = 0.71; the cap keeps a long last frame from
    // shrinking past 0.42.
    obj().SetLocalScale(1 + (0.42f - 1) * std::min(t, 1.f));
    co_await engine::Wait::NextFrame();
  }
}

}  // namespace Tirachinas
