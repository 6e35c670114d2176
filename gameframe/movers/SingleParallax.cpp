/*
 * Scrolls tiles in local space, with the first tile's width as the spacing and the wrap distance.
 * Start measures and lines up the tiles, and Update wraps and moves them using _singleSpeed. Stop
 * and ModifySpeed never touch the tiles: they start routines that work on that speed, which Update
 * picks up on its next run.
 */
#include "gameframe/movers/SingleParallax.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(SingleParallax)

void SingleParallax::Fields(engine::FieldList& f) {
  Parallax::Fields(f);
  f.Add("_singleSpeed", &SingleParallax::_singleSpeed).Add("TimeRecoverParallax", &SingleParallax::TimeRecoverParallax);
}

void SingleParallax::Start() {
  // Taken before the early return, so ModifySpeed has a speed to return to even without tiles.
  _initSpeed = _singleSpeed;
  if (_childrenObject.empty() || !_childrenObject[0]) return;
  _distanceOffset = SpriteWidth(_childrenObject[0].Get());
  if (_childrenObject.size() > 1 && _childrenObject[1]) {
    engine::Vec3 p = _childrenObject[0]->LocalPosition();
    _childrenObject[1]->SetLocalPosition(engine::Vec3(p.x + _distanceOffset, p.y, p.z));
  }
}

void SingleParallax::Update() {
  const float dt = engine::Time::DeltaTime();
  for (auto& ref : _childrenObject) {
    engine::Object* c = ref.Get();
    if (!c) continue;
    engine::Vec3 p = c->LocalPosition();
    // Adding two widths keeps the overshoot, so no gap opens: with width 10, a tile at -10.2 goes
    // to 9.8 while its partner is at -0.2. Depth is reset to 0 on the jump.
    if (_left && p.x <= -_distanceOffset) p = {p.x + 2 * _distanceOffset, p.y, 0};
    p = {p.x + _direction.x * _singleSpeed * dt, p.y + _direction.y * _singleSpeed * dt, p.z + _direction.z * _singleSpeed * dt};
    c->SetLocalPosition(p);
  }
}

void SingleParallax::Stop() {
  engine::Log::Warning("Stop3");
  StartRoutine(SlowDownSingle(&_singleSpeed));
}

void SingleParallax::ModifySpeed(std::optional<float> value) {
  // Before Start there is no stored speed, so the target is the current one and the blend changes
  // nothing.
  const float target = value ? *value : _initSpeed.value_or(_singleSpeed);
  _routine = StartRoutine(Blend(_singleSpeed, target));
}

engine::Routine SingleParallax::Blend(float from, float to) {
  float elapsed = 0;
  while (elapsed < TimeRecoverParallax) {
    elapsed += engine::Time::DeltaTime();
    const float t = TimeRecoverParallax > 0 ? std::min(elapsed / TimeRecoverParallax, 1.f) : 1.f;
    _singleSpeed = from + (to - from) * t;
    co_await engine::Wait::NextFrame();
  }
  // Lands exactly on the target, and switches at once when TimeRecoverParallax is zero or less, as
  // the loop is then skipped.
  _singleSpeed = to;
}
