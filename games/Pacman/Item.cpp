#include "games/Pacman/Item.h"

#include "app/anim/CodeAnimation.h"
#include "games/Pacman/Controller.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(Pacman::Item)

namespace Pacman {

void Item::Fields(engine::FieldList& f) {
  f.Add("_particles", &Item::_particles)
      .Add("_sprites", &Item::_sprites)
      .Add("_multiplyScale", &Item::_multiplyScale)
      .Add("InitScale", &Item::InitScale)
      .Add("_scale", &Item::_scale)
      .Add("Caught", &Item::Caught);
}

void Item::TakeParts() {
  if (!_col) _col = GetComponent<engine::CircleCollider>();
  if (!_sp) _sp = obj().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!_rb) _rb = GetComponent<engine::RigidBody>();
}

void Item::Awake() {
  TakeParts();
  // Off until the marble has popped up, so nothing collects it half-grown.
  if (_col) _col->SetEnabled(false);
}

void Item::Start() {
  TakeParts();
  if (_sp && !_sprites.empty()) {
    _look = engine::Random::Range(0, static_cast<int>(_sprites.size()));
    _sp->sprite = _sprites[static_cast<size_t>(_look)];
  }
}

engine::Routine Item::Prepare(float wait) {
  co_await engine::Wait::Seconds(wait);
  if (Caught) co_return;
  if (_col) _col->SetEnabled(true);
  co_await engine::Wait::Seconds(engine::Random::Range(0.1f, 2.f));
  if (Caught || !CodeAnimation::Instance) co_return;
  // The picture pulses, not the marble: a collider that changed size every
  // frame would be made again every frame, 150 of them.
  engine::Object* picture = _sp ? &_sp->obj() : &obj();
  const float own = obj().LocalScale().x;
  const float s = picture == &obj() || own <= 0 ? _scale * _multiplyScale : _scale * _multiplyScale / own;
  _rout = CodeAnimation::Instance->Animate(picture, 0.9f, CodeAnimation::CurveType::SOFT_LOOP, 0, s, s, {}, {}, {},
                                           {}, {}, 1, true);
}

void Item::StopPulse() {
  CodeAnimation::Stop(_rout);
  // The pulse's size so far becomes the marble's own, as it is seen.
  if (!_sp || &_sp->obj() == &obj()) return;
  engine::Object& picture = _sp->obj();
  const engine::Vec3 p = picture.LocalScale(), o = obj().LocalScale();
  obj().SetLocalScale(engine::Vec3(o.x * p.x, o.y * p.y, o.z));
  picture.SetLocalScale(engine::Vec3(1, 1, p.z));
}

void Item::OnTriggerEnter(engine::Collider* other) {
  Controller* c = Controller::Instance.Get();
  if (!c || !c->CanMove || Caught || !other) return;
  const std::string& tag = other->obj().tag;
  if (tag != "Player" && tag != "Wolf") return;
  Caught = true;
  if (_col) _col->SetEnabled(false);
  c->AddPoints(tag == "Wolf", this);
  c->CheckList(this);
  if (_particles) _particles->Play();
}

void Item::AddToPot() {
  StopPulse();
  if (_rb) {
    _rb->SetConstraints(engine::BodyConstraints::None);
    _rb->SetType(engine::BodyType::Dynamic);
    // It drops from rest, swept so that it cannot fall through the pot's walls.
    _rb->SetVelocity({0, 0});
    _rb->SetAngularVelocity(0);
    _rb->SetDetection(engine::CollisionDetection::Continuous);
  }
  if (_sp) _sp->sortingOrder = 7;
  if (_col) {
    _col->isTrigger = false;
    _col->SetEnabled(true);
  }
}

}  // namespace Pacman
