/*
 * Detects marbles whose centre lies in the hole and starts their fall. The trigger callback
 * filters the marble, marks it as scored, starts the tween and passes its handle to the
 * controller's Point routine, which runs on this component.
 */
#include "games/Marbles/Hole.h"

#include "app/anim/CodeAnimation.h"
#include "games/Marbles/Controller.h"
#include "games/Marbles/Marble.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(Marbles::Hole)

namespace Marbles {

void Hole::Fields(engine::FieldList&) {}

void Hole::Awake() {
  _col = GetComponent<engine::Collider>();
  if (_col) _col->isTrigger = true;
}

// The edge touches before the centre is inside, so the test repeats while the marble stays.
void Hole::OnTriggerStay(engine::Collider* other) {
  if (!other || !_col) return;
  Marble* marble = other->obj().GetComponent<Marble>();
  if (!marble || !marble->CanPoint()) return;
  if (!_col->OverlapPoint(other->obj().Position2())) return;
  MarbleType t = marble->GetMarbleType();
  if (t != MarbleType::Player && t != MarbleType::AI) return;
  // Must happen on this step: CanPoint then refuses the marble on later steps, so it scores once.
  marble->Point();
  engine::RoutineHandle fall = Animation(&marble->obj());
  if (Controller* c = Controller::Instance.Get())
    StartRoutine(c->Point(marble, fall, obj().Position2()));
}

engine::RoutineHandle Hole::Animation(engine::Object* otherTrans) {
  if (!CodeAnimation::Instance || !otherTrans) return {};
  engine::Vec2 p = obj().Position2();
  return CodeAnimation::Instance->Animate(otherTrans, kFallTime, CodeAnimation::CurveType::IN_QUAD, 0, 0.f, 0.f, {},
                                          p.x, p.y);
}

}  // namespace Marbles
