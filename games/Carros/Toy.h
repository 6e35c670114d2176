#pragma once
// A decorative toy in the market that bounces with its shadow and squeaks,
// louder as the child's character comes near; the end of the race stops it.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class AudioSource;
}

namespace Carros {

class Toy : public engine::Component {
 public:
  engine::Ref<engine::Object> _toyJump;
  engine::Ref<engine::Object> _shadow;
  engine::Asset<engine::AudioClip> _clip;
  engine::Vec2 _initPos;
  engine::Vec2 _shadowScale{1, 1};
  bool _enabled = true;
  float _currDistance = 0;
  float _minDistance = 1.5f;
  engine::Ref<engine::AudioSource> _source;
  static void Fields(engine::FieldList& f);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void StopToy();
  // clamp(minDistance / distance, 0, 0.8) to one decimal, halves to even.
  static float VolumeAt(float minDistance, float distance);

 private:
  engine::Routine Bounce();
  bool _started = false;
};

}  // namespace Carros
