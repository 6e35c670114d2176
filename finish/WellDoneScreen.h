#pragma once
// The victory banner: the banner drops in with the jingle and a praise, the
// child cheers ("finish_ok") and the title pops up and pulses.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

class WellDoneScreen : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> _character;  // the profile's character
  float CharacterAnimationTime = 0.3f;
  engine::Ref<engine::SpriteRenderer> _bgYellow;      // banner background
  engine::Ref<engine::Object> Text;                   // the well-done title
  std::vector<engine::Asset<engine::AudioClip>> _narrations;
  engine::Asset<engine::AudioClip> _music;            // jingle, played as an effect
  static void Fields(engine::FieldList& f);

  void Awake() override;
  engine::Routine InAnimation();
  engine::Routine OutAnimation();
  void Reset();
};
