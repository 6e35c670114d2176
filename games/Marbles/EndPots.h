#pragma once
// The end of a match: two pots fly in, a star lands on the winner's pot, the
// winner cheers and the loser sulks, the winner's pot pulses, then everything
// shrinks away. Shown by the controller before the finish flow opens.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace Marbles {

class EndPots : public engine::Component {
 public:
  engine::Ref<engine::Object> _overlay;
  engine::Ref<engine::Object> _pelloPot, _wolfPot;
  engine::Ref<engine::Object> _star;
  engine::Ref<engine::SpriteRenderer> _spCharacter;  // the character's icon on its pot
  engine::Ref<engine::ParticleSystem> _winEffect;
  float _xPos = 1.5f;
  float _yPos = 0;
  float _extraDistance = 2;
  float _timeAppearing = 1;
  float _scaled = 1.6f;
  float _wonScaled = 1.8f;
  float _wonTime = 0.7f;
  int _iterations = 0;
  engine::Ref<engine::SkeletonAnimation> _wolf, _character;
  std::vector<std::string> _wolfAnims{"win", "evil"};
  static void Fields(engine::FieldList& f);

  void Start() override;
  // `win`: the child won the match.
  engine::Routine Show(bool win);
};

}  // namespace Marbles
