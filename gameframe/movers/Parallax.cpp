/*
 * Drifts the objects below this one and wraps them around the camera's view. Awake collects them
 * and fixes the wrap sides from the direction, Start draws one speed for each, and Update pairs
 * the two lists by index. Stop fades the speeds to zero while Update keeps running.
 */
#include "gameframe/movers/Parallax.h"

#include <cmath>
#include <functional>

#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Parallax)

void Parallax::Fields(engine::FieldList& f) {
  f.Add("_speedRanges", &Parallax::_speedRanges)
      .Add("_direction", &Parallax::_direction)
      .Add("_exitView", &Parallax::_exitView)
      .Add("_secondExitView", &Parallax::_secondExitView);
}

void Parallax::Awake() {
  _cam = engine::Camera::Main();
  _left = _direction.x < 0;
  _top = _direction.y > 0;
  CollectChildren();
}

void Parallax::CollectChildren() {
  _childrenObject.clear();
  // A std::function, because the lambda has to call itself to reach deeper levels.
  std::function<void(engine::Object*)> walk = [&](engine::Object* o) {
    for (engine::Object* c : o->Children()) {
      _childrenObject.emplace_back(c);
      walk(c);
    }
  };
  walk(object());
}

void Parallax::CollectDirectChildren() {
  _childrenObject.clear();
  for (engine::Object* c : obj().Children()) _childrenObject.emplace_back(c);
}

float Parallax::SpriteWidth(const engine::Object* o) {
  if (!o) return 0;
  auto* sr = o->GetComponent<engine::SpriteRenderer>();
  return sr ? sr->LocalRect().w * std::fabs(o->LossyScale().x) : 0;
}

void Parallax::Start() {
  // Signs are dropped so that only _direction decides which way objects move.
  _speedRanges = {std::fabs(_speedRanges.x), std::fabs(_speedRanges.y)};
  _speed.clear();
  for (size_t i = 0; i < _childrenObject.size(); ++i) _speed.push_back(engine::Random::Range(_speedRanges.x, _speedRanges.y));
  if (!_cam) _cam = engine::Camera::Main();
}

void Parallax::Update() {
  const float dt = engine::Time::DeltaTime();
  for (size_t i = 0; i < _childrenObject.size() && i < _speed.size(); ++i) {
    engine::Object* c = _childrenObject[i].Get();
    if (!c) continue;
    engine::Vec3 p = c->Position();
    p = {p.x + _direction.x * _speed[i] * dt, p.y + _direction.y * _speed[i] * dt, p.z + _direction.z * _speed[i] * dt};
    // Without a camera the objects still drift but do not wrap.
    if (_cam) {
      engine::Vec2 v = _cam->WorldToViewport(p.xy());
      if (_left) {
        // With the default limits, an object moving left that reaches -0.3 in view units comes
        // back at 1.3.
        if (v.x <= -_exitView) v.x = _secondExitView;
      } else if (v.x >= _secondExitView) {
        v.x = -_exitView;
      }
      if (_top) {
        if (v.y >= _secondExitView) v.y = -_exitView;
      } else if (v.y <= -_exitView) {
        v.y = _secondExitView;
      }
      const engine::Vec2 w = _cam->ViewportToWorld(v);
      // The view conversion yields only x and y, so depth is carried over from the drifted
      // position.
      p = {w.x, w.y, p.z};
    }
    c->SetPosition(p);
  }
}

void Parallax::Stop() { StartRoutine(SlowDown()); }

engine::Routine Parallax::SlowDown() {
  const std::vector<float> start = _speed;
  float t = 0;
  while (t < 1) {
    t += engine::Time::DeltaTime();
    // Scaling from the starting speeds makes the slowdown linear: 0.8 becomes 0.6 at t = 0.25. The
    // clamp keeps a last frame that passes 1 from reversing the motion.
    for (size_t i = 0; i < _speed.size() && i < start.size(); ++i) _speed[i] = start[i] * (1 - std::fmin(t, 1.f));
    co_await engine::Wait::NextFrame();
  }
}

// The pointer is written after each wait, so the float must stay in place until the routine ends;
// resizing the vector that holds it would break this.
engine::Routine Parallax::SlowDownSingle(float* speed) {
  const float start = *speed;
  float t = 0;
  while (t < 1) {
    t += engine::Time::DeltaTime();
    *speed = start * (1 - std::fmin(t, 1.f));
    co_await engine::Wait::NextFrame();
  }
}
