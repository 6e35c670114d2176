/*
 * Turns ball contacts into hits and plays the creature's animations. The collider starts off, and
 * the spot switches it through EnableEnemy; an accepted contact goes to the controller's
 * TargetHit, which calls back HitAnim and HitSlime. Movements use track 0 and the slime track 2,
 * so a new movement doesn't wipe the slime.
 */
#include "games/Tirachinas/Enemy.h"

#include "games/Tirachinas/Controller.h"
#include "games/Tirachinas/Spot.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(Tirachinas::Enemy)

namespace Tirachinas {

void Enemy::Fields(engine::FieldList& f) {
  f.Add("_shot", &Enemy::_shot)
      .Add("spot", &Enemy::spot)
      .Add("enemySkeleton", &Enemy::enemySkeleton)
      .Add("idleAnim", &Enemy::idleAnim)
      .Add("inAnim", &Enemy::inAnim)
      .Add("hitAnim", &Enemy::hitAnim)
      .Add("outAnim", &Enemy::outAnim)
      .Add("Hit", &Enemy::Hit)
      .Add("col", &Enemy::col)
      .Add("_characterId", &Enemy::_characterId)
      .Add("_timesHit", &Enemy::_timesHit);
}

void Enemy::Awake() {
  if (!col) col = GetComponent<engine::Collider>();
  if (col) col->SetEnabled(false);
}

void Enemy::OnTriggerEnter(engine::Collider* other) {
  // The collider's state is tested too, so a contact reported while it is off costs no ball.
  if (!other || other->obj().tag != "Ball" || !col || !col->Enabled()) return;
  engine::Destroy(&other->obj());
  // Counts repeated hits as well, unlike the controller's hitCount.
  ++_timesHit;
  if (controller) controller->TargetHit(this);
  if (_shot) _shot->Play();
}

void Enemy::EnableEnemy(bool b) {
  if (col) col->SetEnabled(b);
}

void Enemy::InAnim() {
  if (!enemySkeleton) return;
  enemySkeleton->SetAnimation(0, inAnim, false);
  enemySkeleton->AddAnimation(0, idleAnim, true);
}

// Changes only the animation: the collider stays on and the spot's timing goes on unchanged.
void Enemy::HitAnim() {
  if (!enemySkeleton) return;
  enemySkeleton->SetAnimation(0, hitAnim, false);
  enemySkeleton->AddAnimation(0, outAnim, true);
}

void Enemy::HitSlime(bool showSlime) {
  if (!enemySkeleton) return;
  if (showSlime) {
    _track = enemySkeleton->SetAnimation(2, "slime", false);
  } else {
    enemySkeleton->ClearTrack(2);
    _track = nullptr;
  }
}

}  // namespace Tirachinas
