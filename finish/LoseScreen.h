#pragma once
// The defeat banner: the banner drops in over the plain background while the
// child stands sad ("finish_bad"), then the jingle and "you lost".
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
}

class LoseScreen : public engine::Component {
 public:
  engine::Ref<engine::Object> _bgYellow;  // banner background
  engine::Asset<engine::AudioClip> _youLostNarration;
  engine::Asset<engine::AudioClip> _music;  // jingle, played as an effect
  engine::Ref<engine::SkeletonAnimation> _character;
  static void Fields(engine::FieldList& f);

  void Start() override;
  engine::Routine InAnimation();
  engine::Routine OutAnimation();
  void Reset();
};
