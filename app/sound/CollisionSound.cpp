/*
 * Filters a hit by the other body's own speed, then plays the burst and the clip; the clip is sent
 * with randomize on, so repeated hits vary in pitch.
 */
#include "app/sound/CollisionSound.h"

#include "app/sound/ManagerSound.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"

ENGINE_REGISTER_COMPONENT(CollisionSound)

void CollisionSound::Fields(engine::FieldList& f) {
  f.Add("_clip", &CollisionSound::_clip)
      .Add("_particle", &CollisionSound::_particle)
      .Add("_velocityThreshold", &CollisionSound::_velocityThreshold);
}

void CollisionSound::OnCollisionEnter(const engine::Collision& collision) {
  // The threshold is a squared speed: 4 lets through speeds above 2, and 0 still silences a body
  // at rest.
  if (collision.otherBody && collision.otherBody->Velocity().SqrLength() <= _velocityThreshold) return;
  if (_particle) _particle->Play();
  ManagerSound::PlaySound(_clip.ptr, true);
}
