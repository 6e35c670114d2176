/*
 * Moves one sea creature: Start draws its speed and look and schedules its removal, Update carries
 * it left, and Hit and MultiplyVel change its animation and its speed independently.
 */
#include "games/SubmarineRace/EnemyController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(SubmarineRace::EnemyController)

namespace SubmarineRace {

void EnemyController::Fields(engine::FieldList& f) {
  f.Add("_velocityRange", &EnemyController::_velocityRange)
      .Add("_timeAlive", &EnemyController::_timeAlive)
      .Add("_skeleton", &EnemyController::_skeleton)
      .Add("_multiplyVel", &EnemyController::_multiplyVel)
      .Add("_velocity", &EnemyController::_velocity)
      .Add("_looks", &EnemyController::_looks)
      .Add("_hit", &EnemyController::_hit);
}

void EnemyController::Start() {
  // With the default range and lifetime a creature covers 24 to 36 units, unless MultiplyVel
  // changes its speed.
  _velocity = engine::Random::Range(_velocityRange.x, _velocityRange.y);
  // With no looks listed, the skeleton keeps the data and animation it came with.
  if (_skeleton && !_looks.empty()) {
    const auto& look = _looks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_looks.size())))];
    _skeleton->SetSkeletonData(look.ptr, look.path);
    _skeleton->SetAnimation(0, "swim", true);
  }
  engine::Destroy(&obj(), _timeAlive);
}

void EnemyController::Update() {
  engine::Vec3 p = obj().Position();
  obj().SetPosition(engine::Vec3(p.x - _velocity * engine::Time::DeltaTime(), p.y, p.z));
}

void EnemyController::Hit() {
  _hit = true;
  if (!_skeleton) return;
  _skeleton->timeScale = 2;
  _skeleton->SetAnimation(0, "goingup", false);
}

// Scales the current speed, so calls add up: with the default 1.5, a speed of 2 becomes 3, then
// 4.5.
void EnemyController::MultiplyVel(std::optional<float> multiplier) { _velocity *= multiplier.value_or(_multiplyVel); }

}  // namespace SubmarineRace
