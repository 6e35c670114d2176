/*
 * Scrolls a row of tiles whose wrap point depends on the camera's view as well as the tile width.
 * Start runs the base set-up, measures the first tile, computes limit and lines up the row. Update
 * then wraps and moves in two passes, while Stop hands the speed to a slowing routine.
 */
#include "gameframe/movers/SingleParallax2.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(SingleParallax2)

void SingleParallax2::Fields(engine::FieldList& f) {
  Parallax::Fields(f);
  f.Add("_singleSpeed", &SingleParallax2::_singleSpeed).Add("TimeRecoverParallax", &SingleParallax2::TimeRecoverParallax);
}

void SingleParallax2::Start() {
  Parallax::Start();
  _initSpeed = _singleSpeed;
  if (_childrenObject.empty() || !_childrenObject[0]) return;
  _distanceOffset = SpriteWidth(_childrenObject[0].Get());
  const float h = _cam ? _cam->halfHeight : engine::View::kDefaultHalfHeight;
  // Half height times aspect is half the view's width. A tile 10 wide with half height 5 and
  // aspect 2 gives -5 - 10 = -15. It is compared with local x, so it assumes a parent centred on
  // the view.
  limit = -0.5f * _distanceOffset - h * engine::View::Aspect();
  const engine::Vec3 p = _childrenObject[0]->LocalPosition();
  for (size_t i = 1; i < 3 && i < _childrenObject.size(); ++i)
    if (_childrenObject[i])
      _childrenObject[i]->SetLocalPosition(engine::Vec3(p.x + static_cast<float>(i) * _distanceOffset, p.y, p.z));
}

void SingleParallax2::Update() {
  const float dt = engine::Time::DeltaTime();
  for (auto& ref : _childrenObject) {
    engine::Object* c = ref.Get();
    if (!c) continue;
    engine::Vec3 p = c->LocalPosition();
    // Three widths is the length of the row, so the tile lands behind the last one with its
    // overshoot kept: -15.1 becomes 14.9 for width 10.
    if (_left && p.x <= limit) p = {p.x + 3 * _distanceOffset, p.y, 0};
    c->SetLocalPosition(p);
  }
  for (auto& ref : _childrenObject) {
    engine::Object* c = ref.Get();
    if (!c) continue;
    engine::Vec3 p = c->LocalPosition();
    c->SetLocalPosition(engine::Vec3(p.x + _direction.x * _singleSpeed * dt, p.y + _direction.y * _singleSpeed * dt,
                                     p.z + _direction.z * _singleSpeed * dt));
  }
}

void SingleParallax2::Stop() { StartRoutine(SlowDownSingle(&_singleSpeed)); }
