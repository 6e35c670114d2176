#pragma once
// The lobby: the title arrives, the main character pops in, waves, jumps, and
// the profile menu follows. It cannot be skipped.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
}

class LobbyController : public engine::Component {
 public:
  engine::Ref<engine::Object> _pelloIcon;
  engine::Ref<engine::SkeletonAnimation> _pelloSkeleton;
  engine::Ref<engine::SkeletonAnimation> _titleSkeleton;
  engine::Asset<engine::AudioClip> _mainMusic, _narration, _jumpVoice, _waveVoice;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  engine::Routine AnimationIn(float delay);
};
