#pragma once
// A sound and an optional particle burst when something hits this object hard
// enough: a body whose squared speed is not above `_velocityThreshold` makes no
// sound; a collider without a body always does.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class ParticleSystem;
}

class CollisionSound : public engine::Component {
 public:
  engine::Asset<engine::AudioClip> _clip;
  engine::Ref<engine::ParticleSystem> _particle;
  float _velocityThreshold = 0;  // compared with vx * vx + vy * vy
  static void Fields(engine::FieldList& f);

  void OnCollisionEnter(const engine::Collision& collision) override;
};
