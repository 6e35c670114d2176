#include "gameframe/movers/RollingMarble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(RollingMarble)

void RollingMarble::Fields(engine::FieldList& f) {
  f.Add("_rb", &RollingMarble::_rb)
      .Add("RotationObject", &RollingMarble::RotationObject)
      .Add("_scale", &RollingMarble::_scale)
      .Add("_radius", &RollingMarble::_radius);
}

void RollingMarble::Awake() {
  _scale = obj().LocalScale().x;
  if (!_rb) _rb = GetComponent<engine::RigidBody>();
  CollectMarks();
}

void RollingMarble::CollectMarks() {
  _marks.clear();
  if (!RotationObject || _radius <= 0) return;
  for (engine::Object* child : RotationObject->Children()) {
    const engine::Vec3 p = child->LocalPosition();
    float x = p.x / _radius, y = p.y / _radius;
    const float r2 = x * x + y * y;
    if (r2 > 1) {  // outside the ball: put it on the rim
      const float r = std::sqrt(r2);
      x /= r;
      y /= r;
    }
    _marks.push_back({child, {x, y, std::sqrt(std::max(0.f, 1 - x * x - y * y))}, child->LocalScale()});
  }
}

void RollingMarble::FixedUpdate() {
  if (!_rb) return;
  const engine::Vec2 v = _rb->Velocity();
  const float speed = std::sqrt(v.x * v.x + v.y * v.y);
  if (speed <= 1e-4f || _scale == 0) return;
  Roll(v, -std::numbers::pi_v<float> * speed / _scale);
}

void RollingMarble::Roll(engine::Vec2 velocity, float degrees) {
  const float len = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
  if (len <= 0) return;
  // Axis (-vy, vx, 0) / |v|. The angle is counted clockwise looking along the
  // axis, so a negative one brings the side facing the camera forward along
  // the motion, as a ball rolling on the ground does seen from above; the
  // right-handed turn below takes the opposite sign.
  const float ax = -velocity.y / len, ay = velocity.x / len;
  const float a = -degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(a), s = std::sin(a), t = 1 - c;
  const float r[3][3] = {{t * ax * ax + c, t * ax * ay, s * ay},
                         {t * ax * ay, t * ay * ay + c, -s * ax},
                         {-s * ay, s * ax, c}};
  float m[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = r[i][0] * _m[0][j] + r[i][1] * _m[1][j] + r[i][2] * _m[2][j];
  // Keep the turn a pure rotation over many steps.
  for (int i = 0; i < 3; ++i) {
    float n = std::sqrt(m[0][i] * m[0][i] + m[1][i] * m[1][i] + m[2][i] * m[2][i]);
    if (n > 0)
      for (int k = 0; k < 3; ++k) m[k][i] /= n;
  }
  std::copy(&m[0][0], &m[0][0] + 9, &_m[0][0]);
  Place();
}

engine::Vec3 RollingMarble::MarkDirection(size_t i) const {
  const engine::Vec3 h = _marks[i].home;
  return {_m[0][0] * h.x + _m[0][1] * h.y + _m[0][2] * h.z, _m[1][0] * h.x + _m[1][1] * h.y + _m[1][2] * h.z,
          _m[2][0] * h.x + _m[2][1] * h.y + _m[2][2] * h.z};
}

void RollingMarble::Place() {
  for (size_t i = 0; i < _marks.size(); ++i) {
    engine::Object* o = _marks[i].object.Get();
    if (!o) continue;
    const engine::Vec3 d = MarkDirection(i);
    const Mark& mark = _marks[i];
    o->SetLocalPosition(engine::Vec3(d.x * _radius, d.y * _radius, o->LocalPosition().z));
    // Seen at a slant, a mark is squashed along the line to the ball's
    // centre by the cosine of its angle to the camera; behind the ball it is gone.
    const float squash = std::max(0.f, d.z);
    const float toward = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
    o->SetLocalRotation(toward);
    o->SetLocalScale(engine::Vec3(mark.scale.x * squash, mark.scale.y, mark.scale.z));
    if (auto* sr = o->GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(d.z > 0.05f);
  }
}
