/*
 * Runs a track item from its idle look to its burst. Start picks the look and, for a trap,
 * attaches a silent sound source, whose volume Update then sets from the distance to the aircraft.
 * The first contact with the aircraft ends the idle effects, plays the closing ones and schedules
 * the item's removal. The first child is taken to be the visible look, so the order of children
 * matters.
 */
#include "games/Running/Obstacles.h"

#include "app/anim/CodeAnimation.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/progress/CameraShake.h"
#include "games/Running/Controller.h"
#include "games/Running/RaceMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(Running::Obstacles)

namespace Running {

using Curve = CodeAnimation::CurveType;
using engine::Vec3;

void Obstacles::Fields(engine::FieldList& f) {
  f.Add("_isATrap", &Obstacles::_isATrap)
      .Add("_particles", &Obstacles::_particles)
      .Add("_audio", &Obstacles::_audio)
      .Add("_nyamNyam", &Obstacles::_nyamNyam)
      .Add("_explosionFX", &Obstacles::_explosionFX)
      .Add("_animation", &Obstacles::_animation)
      .Add("_sprites", &Obstacles::_sprites)
      .Add("_block", &Obstacles::_block)
      .Add("_minDistance", &Obstacles::_minDistance)
      .Add("_currDistance", &Obstacles::_currDistance);
}

void Obstacles::Start() {
  engine::Object* look = obj().Children().empty() ? nullptr : obj().Children().front();
  if (_isATrap) {
    if (_nyamNyam) {
      _source = ManagerSound::PlaySoundCustom(_nyamNyam.ptr, true);
      if (_source) {
        _source->obj().SetParent(object(), false);
        // Silent until Update has measured the distance; otherwise a far-off trap could be heard
        // as soon as it is made.
        _source->volume = 0;
      }
    }
  } else if (look && !_sprites.empty()) {
    if (auto* sr = look->GetComponent<engine::SpriteRenderer>()) {
      const auto& s = _sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_sprites.size())))];
      if (s) sr->SetSprite(s.ptr, s.path);
    }
  }
  if (look)
    if (auto* sk = look->GetComponent<engine::SkeletonAnimation>()) {
      // Keeping the skeleton also decides the hit: only items that have one snap shut and shake
      // the camera.
      _skeleton = sk;
      sk->SetAnimation(0, "open_close", true);
    }
  if (_animation)
    if (CodeAnimation* tw = CodeAnimation::Instance.Get()) {
      Vec3 s = obj().LocalScale();
      // The handle is kept so that a hit can stop this endless pulse.
      _cor = tw->Animate(object(), 1, Curve::SOFT_LOOP, 0, s.x * 1.1f, s.y * 1.1f, {}, {}, {}, {}, {}, 1, true);
    }
}

void Obstacles::Update() {
  if (!_source || !_source->loop) return;
  Controller* c = Controller::Instance.Get();
  if (!c || !c->Player) return;
  engine::Vec2 me = obj().Position2(), aircraft = c->PlayerPosition().xy();
  _currDistance = (me - aircraft).Length();
  // With a minimum of 0.5, a distance of 2 gives 0.25, which rounds to 0.2. Volumes come in
  // tenths, so the test below for less than 0.1 means 0, reached beyond about 10 units. Clearing
  // loop also makes the early return above end this work.
  _source->volume = RaceMath::TrapVolume(_minDistance, _currDistance);
  // Passed and faded: it stops for good.
  if (me.x < aircraft.x && _source->volume < 0.1f) _source->loop = false;
}

// Start obtained the sound as an object of its own, so the item stops and destroys it here,
// whether or not it was ever hit.
void Obstacles::OnDestroy() {
  if (_source) {
    _source->Stop();
    engine::Destroy(&_source->obj());
  }
}

void Obstacles::OnTriggerEnter(engine::Collider* other) {
  if (_block || !other || other->obj().tag != "Player") return;
  Controller* c = Controller::Instance.Get();
  _block = true;
  // Hit once: a bounce back into it must not count again.
  for (auto* col : obj().GetComponents<engine::Collider>()) col->SetEnabled(false);
  if (_skeleton) {
    if (c && c->CameraShake) c->CameraShake->SoftShake();
    _skeleton->SetAnimation(0, "close", false);
  }
  if (_source) _source->Stop();
  if (_audio) ManagerSound::PlaySound(_audio.ptr, true);
  if (_explosionFX) ManagerSound::PlaySound(_explosionFX.ptr, true);
  // The pulse and the swell below both write this object's scale, so the pulse has to end first.
  if (_animation) CodeAnimation::Stop(_cor);
  if (CodeAnimation* tw = CodeAnimation::Instance.Get()) {
    Vec3 s = obj().LocalScale();
    // The item swells to 1.15 times whatever scale the pulse left, while its look shrinks to
    // nothing in half that time.
    tw->Animate(object(), 0.5f, Curve::IN_OUT_BACK, 0, s.x * 1.15f, s.y * 1.15f);
    if (!obj().Children().empty()) tw->Animate(obj().Children().front(), 0.25f, Curve::IN_BACK, 0, 0.f, 0.f);
  }
  if (_particles) {
    engine::Object* p = &_particles->obj();
    _particles->Play();
    // Out of the item (and, for a trap, out of the segment too) so the burst outlives both.
    p->SetParent(_isATrap ? nullptr : obj().Parent(), true);
    // The burst gets 1 s, twice the item's own remaining time, which is why it had to leave the
    // item.
    engine::Destroy(p, 1);
  }
  // The delay matches the 0.5 s swell, so the animation can finish.
  engine::Destroy(object(), 0.5f);
}

}  // namespace Running
