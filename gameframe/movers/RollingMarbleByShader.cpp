/*
 * Turns the body's velocity into a sprite rotation and a running tile offset. Awake fills in
 * missing references, and Update then reads the velocity each frame; without a body it does
 * nothing.
 */
#include "gameframe/movers/RollingMarbleByShader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(RollingMarbleByShader)

void RollingMarbleByShader::Fields(engine::FieldList& f) {
  f.Add("_rb", &RollingMarbleByShader::_rb)
      .Add("_texture", &RollingMarbleByShader::_texture)
      .Add("_sp", &RollingMarbleByShader::_sp)
      .Add("_offsetX", &RollingMarbleByShader::_offsetX);
}

void RollingMarbleByShader::Awake() {
  if (!_rb) _rb = GetComponent<engine::RigidBody>();
  if (!_sp && _texture) _sp = _texture->GetComponent<engine::SpriteRenderer>();
}

void RollingMarbleByShader::Update() {
  if (!_rb) return;
  const engine::Vec2 v = _rb->Velocity();
  const float speed2 = v.x * v.x + v.y * v.y;
  // At rest the angle would come out as 0, so the last heading is kept instead.
  if (speed2 > 0 && _texture) _texture->SetLocalRotation(std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>);
  // Uses the squared speed, capped at 3: velocity (1, 1) over 0.02 s takes off 0.04, while (3, 4)
  // gives 25, capped to 3, and takes off 0.06.
  _offsetX -= std::min(speed2, 3.f) * engine::Time::DeltaTime();
  if (_sp) _sp->tileOffset.x = _offsetX;
}
