#pragma once
// The closing screen of every finish: the child and the wolf walk in and
// react to the outcome, "play again" is narrated and two big buttons rise: back
// to the menu and replay. Only the first click counts.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
}
class AppDefaultButton;

class PlayAgainScreen : public engine::Component {
 public:
  engine::Ref<engine::Object> BackButton, PlayAgainButton;  // each carries an AppDefaultButton
  engine::Asset<engine::AudioClip> _playAgainNarration;
  float _yPos = -4;                                // where the two characters stand
  engine::Ref<engine::Object> _wolfPos, _characterPos;  // markers of their x
  engine::Color _color{0.62f, 0.85f, 1, 1};        // background of this screen
  engine::Ref<engine::SkeletonAnimation> _wolf, _character;  // the finish screen's, filled when shown
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  engine::Routine InAnimation();
  engine::Routine OutAnimation();
  void Reset();
  // The reaction to a click on either button; disables both.
  void StopLoopedTransitions();

  // The opponent's sad pick of the last InAnimation: 0 "sad", 1 "sad2".
  int SadPick() const { return _sadPick; }

 private:
  AppDefaultButton* Button(const engine::Ref<engine::Object>& o) const;
  int _sadPick = 0;
};
