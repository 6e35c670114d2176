#pragma once
// The reward after a game's first win: the wolf's bottle and the child's
// bottle stand side by side, filled by how many games the child has completed,
// and a shower of marbles pours from the wolf's bottle into the child's.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

class GiveMarblesScreen : public engine::Component {
 public:
  engine::Ref<engine::Object> StarParticles;  // sparkle when the pour is done
  std::vector<engine::Asset<engine::AudioClip>> _marblesNarrations;  // fewer than 12 games completed
  engine::Asset<engine::AudioClip> _marblesAllNarration;            // all 12 completed
  engine::Asset<engine::AudioClip> _clinkMarbles;
  engine::Ref<engine::SpriteRenderer> _avatar;               // the character's picture on its bottle
  std::vector<engine::Asset<engine::Sprite>> _spritesAvatar;  // per character
  engine::Ref<engine::Object> _wolfPos, _characterPos;
  std::vector<engine::Ref<engine::Object>> _marblesWolf, _marblesCharacter;  // in filling order
  engine::Ref<engine::Object> _wolfBottle, _characterBottle;
  engine::Ref<engine::Object> _ball;                          // template of a flying marble
  std::vector<engine::Asset<engine::Sprite>> _marbles;        // looks of the flying marbles
  int _marblesShow = 12;
  engine::Ref<engine::SkeletonAnimation> _wolf, _character;
  int _gamesCompleted = 0;
  static void Fields(engine::FieldList& f);

  void Start() override;
  engine::Routine InAnimation();
  engine::Routine OutAnimation();
  void Reset();
  engine::Routine MoveMarbles(engine::Object* marble);

  // The marbles flying now or resting in the child's bottle.
  const std::vector<engine::Ref<engine::Object>>& Flown() const { return _flown; }

 private:
  // Shows the bottles' contents for the completed games (the first active frame).
  void FillBottles();
  std::vector<engine::Ref<engine::Object>> _flown;
};
