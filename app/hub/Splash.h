#pragma once
// The splash controller of the first scene: the figure arrives, the jingle
// plays, a white cover fades away, and after four seconds the boot moves on
// to "Lobby".
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace Menu {

class Splash : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kStayTime = 4.f;

  engine::Ref<engine::SkeletonAnimation> _skeleton;  // plays "llegada", then "idle"
  engine::Ref<engine::SpriteRenderer> _foreground;   // full-screen cover
  engine::Ref<engine::Object> _panel;
  engine::Asset<engine::AudioClip> _jingle;
  static void Fields(engine::FieldList& f);

  void Start() override;

 private:
  engine::Routine Run();
};

}  // namespace Menu
