#pragma once
// One track item: a storm cloud, a trap or a boost. It shows one of its
// looks, pulses while it waits, plays a trap's approaching sound louder as the
// aircraft comes near, and bursts when the aircraft flies into it. The effect
// on the race comes from the aircraft's own trigger.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace Running {

class Obstacles : public engine::Component {
 public:
  bool _isATrap = false;
  engine::Ref<engine::ParticleSystem> _particles;
  engine::Asset<engine::AudioClip> _audio, _nyamNyam, _explosionFX;
  bool _animation = false;
  std::vector<engine::Asset<engine::Sprite>> _sprites;
  engine::Ref<engine::SkeletonAnimation> _skeleton;
  bool _block = false;
  engine::Ref<engine::AudioSource> _source;
  float _minDistance = 0.5f;
  float _currDistance = 0;
  static void Fields(engine::FieldList& f);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  engine::RoutineHandle _cor;
};

}  // namespace Running
