#pragma once
// A creature that pops up at a spot. A ball entering its trigger while it is
// up hits it: the ball goes, the creature reacts and, the first time, counts
// and gets the slime.
#include <string>

#include "gameframe/character/CharacterExpressions.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/skeleton/TrackEntry.h"

namespace engine {
class Collider;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace Tirachinas {

class Controller;
class Spot;

class Enemy : public engine::Component {
 public:
  static inline engine::Ref<Controller> controller;

  engine::Ref<engine::ParticleSystem> _shot;
  engine::Ref<Spot> spot;
  engine::Ref<engine::SkeletonAnimation> enemySkeleton;
  std::string idleAnim = "idle", inAnim = "in", hitAnim = "hit", outAnim = "out";
  bool Hit = false;
  engine::Ref<engine::Collider> col;
  CharacterExpressions::CharacterID _characterId = CharacterExpressions::CharacterID::WOLF;
  int _timesHit = 0;  // for the dump
  static void Fields(engine::FieldList& f);

  std::shared_ptr<engine::TrackEntry> _track;  // the slime overlay

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;

  void EnableEnemy(bool b);
  void InAnim();
  void HitAnim();
  void HitSlime(bool showSlime);
};

}  // namespace Tirachinas
