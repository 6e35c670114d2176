/*
 * Runs a toy's endless two-second bounce and sets its squeak's volume from the distance to the
 * child's character. Start records the rest pose and makes the sound source, and both must exist
 * before Bounce runs. Bounce then loops while _enabled holds, and Update adjusts the volume
 * alongside it. The race's DelegateStop ends it all through StopToy, which puts the pose back.
 */
#include "games/Carros/Toy.h"

#include <algorithm>
#include <cmath>

#include "app/anim/CodeAnimation.h"
#include "games/Carros/Controller.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

ENGINE_REGISTER_COMPONENT(Carros::Toy)

namespace Carros {

using Curve = CodeAnimation::CurveType;

void Toy::Fields(engine::FieldList& f) {
  f.Add("_toyJump", &Toy::_toyJump)
      .Add("_shadow", &Toy::_shadow)
      .Add("_clip", &Toy::_clip)
      .Add("_enabled", &Toy::_enabled)
      .Add("_currDistance", &Toy::_currDistance)
      .Add("_minDistance", &Toy::_minDistance);
}

void Toy::OnEnable() {
  _enabled = true;
  Controller::DelegateStop.Add([this] { StopToy(); }, this);
  // Before Start there is no rest pose or source, so the first loop is left to Start and only
  // later enables begin one here.
  if (_started) StartRoutine(Bounce());
}

void Toy::OnDisable() {
  Controller::DelegateStop.RemoveAll(this);
  _enabled = false;
  if (_source) _source->Stop();
}

void Toy::Start() {
  if (_toyJump) _initPos = _toyJump->LocalPosition().xy();
  if (_shadow) _shadowScale = _shadow->LocalScale().xy();
  engine::Object* holder = engine::World::Get().Create("ToySound", &obj());
  _source = holder->AddComponent<engine::AudioSource>();
  _source->clip = _clip;
  _source->loop = false;
  _started = true;
  StartRoutine(Bounce());
}

// At distance 2 with a minimum of 1.5 the ratio 0.75 rounds to 0.8; at distance 6, 0.25 rounds to
// 0.2. Distance 0 gives the full 0.8 instead of a division by zero.
float Toy::VolumeAt(float minDistance, float distance) {
  const float v = std::clamp(distance > 0 ? minDistance / distance : 0.8f, 0.f, 0.8f);
  return std::nearbyint(v * 10.f) / 10.f;  // the default rounding mode takes halves to even
}

void Toy::Update() {
  if (!_enabled || !_source) return;
  Controller* game = Controller::Instance.Get();
  if (!game || !game->pello) return;
  _currDistance = engine::Vec2::Distance(obj().Position2(), game->pello->Position2());
  _source->volume = VolumeAt(_minDistance, _currDistance);
}

engine::Routine Toy::Bounce() {
  auto* tween = CodeAnimation::Instance.Get();
  while (_enabled && tween && _toyJump && _shadow) {
    if (_source && _clip) _source->Play();
    tween->Animate(_toyJump.Get(), 1.f, Curve::LINEAR, 0, {}, 1.f);
    // Slowing on the way up and speeding up on the way down makes the jump look like a throw under
    // gravity.
    tween->Animate(_toyJump.Get(), 1.f, Curve::OUT_QUAD, 0, {}, {}, {}, {}, _initPos.y + 1.f);
    tween->Animate(_shadow.Get(), 1.f, Curve::OUT_QUAD, 0, _shadowScale.x - 0.75f);
    co_await engine::Wait::Seconds(1.f);
    // A second has passed, so the toy may have been stopped or its objects destroyed in the
    // meantime.
    if (!_enabled || !_toyJump || !_shadow) break;
    tween->Animate(_toyJump.Get(), 1.f, Curve::LINEAR, 0, {}, 0.85f);
    tween->Animate(_toyJump.Get(), 1.f, Curve::IN_QUAD, 0, {}, {}, {}, {}, _initPos.y);
    tween->Animate(_shadow.Get(), 1.f, Curve::IN_QUAD, 0, 1.f);
    co_await engine::Wait::Seconds(1.f);
  }
}

void Toy::StopToy() {
  SetEnabled(false);
  if (_toyJump) _toyJump->SetLocalPosition(engine::Vec3(_initPos, _toyJump->LocalPosition().z));
  if (_shadow) _shadow->SetLocalScale(engine::Vec3(_shadowScale, 1));
}

}  // namespace Carros
