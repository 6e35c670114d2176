#pragma once
// The end of a marbles match (and of the maze chase): two pots fly in, a star
// lands on the winner's pot, the winner celebrates and the loser sulks while
// the winner's pot pulses, then everything shrinks away.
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

class MarblesAnimationEnd : public engine::Component {
 public:
  engine::Ref<engine::Object> _overlay;  // backdrop shown during the animation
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

  void Awake() override;
  void Start() override;
  // `win`: the child won the match. Run once per match and wait for it.
  engine::Routine Show(bool win);
};
