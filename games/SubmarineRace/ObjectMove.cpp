/*
 * Moves its object in a straight line at a constant speed. Start picks the look, brings Direction
 * to unit length and draws the speed; Update then adds one frame's step, so _velocity is in units
 * per second however long the configured Direction was.
 */
#include "games/SubmarineRace/ObjectMove.h"

#include <cmath>

#include "app/anim/CodeAnimation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(SubmarineRace::ObjectMove)

namespace SubmarineRace {

void ObjectMove::Fields(engine::FieldList& f) {
  f.Add("Direction", &ObjectMove::Direction)
      .Add("_velocityRange", &ObjectMove::_velocityRange)
      .Add("_marble", &ObjectMove::_marble)
      .Add("_effect", &ObjectMove::_effect)
      .Add("_effectTime", &ObjectMove::_effectTime)
      .Add("_marbleSprites", &ObjectMove::_marbleSprites)
      .Add("_velocity", &ObjectMove::_velocity)
      .Add("_look", &ObjectMove::_look);
}

void ObjectMove::Start() {
  if (_marble && !_marbleSprites.empty()) RandomMarble();
  const float len = std::sqrt(Direction.x * Direction.x + Direction.y * Direction.y + Direction.z * Direction.z);
  // A direction such as (-2, 0, 0) becomes (-1, 0, 0). One of nearly no length becomes zero
  // instead of being divided by it, and the object stays where it is.
  Direction = len > 0.00001f ? Direction * (1.f / len) : engine::Vec3(0, 0, 0);
  // Overwrites _velocity, so a SetVel made before this point is lost.
  _velocity = engine::Random::Range(_velocityRange.x, _velocityRange.y);
  if (_effect && CodeAnimation::Instance)
    CodeAnimation::Instance->BlendColor(_effect.Get(), _effectTime, CodeAnimation::CurveType::SOFT_LOOP, 0, {}, {}, {},
                                        0.6f, 1, true);
}

// Needs _marble and a non-empty _marbleSprites; Start checks both, and other callers must too.
void ObjectMove::RandomMarble() {
  // every look can be drawn, the last one too
  _look = engine::Random::Range(0, static_cast<int>(_marbleSprites.size()));
  _marble->sprite = _marbleSprites[static_cast<size_t>(_look)];
}

void ObjectMove::Update() {
  const float d = _velocity * engine::Time::DeltaTime();
  engine::Vec3 p = obj().Position();
  obj().SetPosition(engine::Vec3(p.x + Direction.x * d, p.y + Direction.y * d, p.z + Direction.z * d));
}

}  // namespace SubmarineRace
