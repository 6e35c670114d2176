/*
 * Sways an object around a remembered centre. SetUp stores the centre and draws a random phase and
 * amplitude for each axis, then Update advances the phases and Place turns them into a position.
 * Awake skips SetUp when the component starts disabled, leaving it to Enable.
 */
#include "gameframe/movers/FloatingMovement.h"

#include <cmath>
#include <numbers>

#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(FloatingMovement)

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}

void FloatingMovement::Fields(engine::FieldList& f) {
  f.Add("_xMinAmplitude", &FloatingMovement::_xMinAmplitude)
      .Add("_yMinAmplitude", &FloatingMovement::_yMinAmplitude)
      .Add("_xMaxAmplitude", &FloatingMovement::_xMaxAmplitude)
      .Add("_yMaxAmplitude", &FloatingMovement::_yMaxAmplitude)
      .Add("_xSpeed", &FloatingMovement::_xSpeed)
      .Add("_ySpeed", &FloatingMovement::_ySpeed)
      .Add("_canRotate", &FloatingMovement::_canRotate)
      .Add("_maxRotation", &FloatingMovement::_maxRotation)
      .Add("_rotationSpeed", &FloatingMovement::_rotationSpeed)
      .Add("Enabled", &FloatingMovement::Enabled);
}

void FloatingMovement::Awake() {
  if (Enabled) SetUp();
}

// SetUp takes the present position as the new centre, which setting Enabled alone would not do.
void FloatingMovement::Enable() {
  Enabled = true;
  SetUp();
}

void FloatingMovement::SetUp() {
  _originalPosition = obj().LocalPosition();
  _xAngle = engine::Random::Range(0.f, kTwoPi);
  _yAngle = engine::Random::Range(0.f, kTwoPi);
  _xAmplitude = engine::Random::Range(_xMinAmplitude, _xMaxAmplitude);
  _yAmplitude = engine::Random::Range(_yMinAmplitude, _yMaxAmplitude);
  Place();
}

void FloatingMovement::Update() {
  if (!Enabled) return;
  _xAngle += _xSpeed;
  _yAngle += _ySpeed;
  // Dropping a full turn leaves the sine unchanged and keeps the angle small, where a float is
  // still precise enough for tiny steps.
  if (_xAngle > kTwoPi) _xAngle -= kTwoPi;
  if (_yAngle > kTwoPi) _yAngle -= kTwoPi;
  Place();
}

void FloatingMovement::Place() {
  obj().SetLocalPosition(engine::Vec3(_originalPosition.x + _xAmplitude * std::sin(_xAngle),
                                      _originalPosition.y + _yAmplitude * std::sin(_yAngle), _originalPosition.z));
  // The rocking follows the clock, not the random phases, so objects with equal settings turn in
  // step. At speed 0.5 one full swing takes about 12.6 seconds.
  if (_canRotate)
    obj().SetLocalRotation(_maxRotation * std::sin(static_cast<float>(engine::Time::TimeSinceStart()) * _rotationSpeed));
}
