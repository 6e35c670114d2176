/*
 * Takes one creature at a time through its appearance. SpawnEnemy draws place and creature, stores
 * it in enemyInstance and starts ShowRoutine, which raises it, opens it to hits, lowers it and
 * destroys it. enemyInstance marks the spot as busy until the very end of that routine. HideEnemy
 * cuts the routine short when the game is over.
 */
#include "games/Tirachinas/Spot.h"

#include <algorithm>

#include "app/anim/CodeAnimation.h"
#include "games/Tirachinas/Controller.h"
#include "games/Tirachinas/Enemy.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldChecks.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Tirachinas::Spot)

namespace Tirachinas {

using engine::Vec3;
using Curve = CodeAnimation::CurveType;

void Spot::Fields(engine::FieldList& f) {
  engine::AddAtLeast(f, "enemyOptions", &Spot::enemyOptions, 1);
  engine::AddAtLeast(f, "spotPositions", &Spot::spotPositions, 1);
  f.Add("scale1", &Spot::scale1)
      .Add("scale2", &Spot::scale2)
      .Add("hidePosition", &Spot::hidePosition)
      .Add("enemyInstance", &Spot::enemyInstance)
      .Add("spotIndex", &Spot::spotIndex)
      .Add("sortingOrder", &Spot::sortingOrder);
}

void Spot::SpawnEnemy() {
  // A creature still out stays: the pop-up routine only draws free spots.
  if (enemyInstance || enemyOptions.empty() || spotPositions.empty()) return;
  spotIndex = engine::Random::Range(0, static_cast<int>(spotPositions.size()));
  int option = engine::Random::Range(0, static_cast<int>(enemyOptions.size()));
  engine::Object* place = spotPositions[static_cast<size_t>(spotIndex)].Get();
  const auto& tmpl = enemyOptions[static_cast<size_t>(option)];
  // Giving up here or below leaves enemyInstance empty, so the spot stays free for a later draw.
  if (!place || !tmpl) return;
  engine::Object* o = tmpl->Instantiate(place);
  Enemy* enemy = o ? o->GetComponent<Enemy>() : nullptr;
  if (!enemy) {
    // An instance without an Enemy component could not be tracked, so it is removed at once.
    if (o) engine::Destroy(o);
    return;
  }
  o->SetLocalPosition(Vec3(0, 0, 0));
  if (sortingOrder >= 0) {
    for (auto* f : o->GetComponentsInChildren<engine::SkeletonAnimation>(true)) f->sortingOrder = sortingOrder;
  }
  enemy->spot = this;
  enemyInstance = enemy;
  _enemyRoutine = StartRoutine(ShowRoutine(enemy, place));
}

// Rise, pause and descent take 0.42 s each around the drawn time; a draw of 2 s keeps the spot
// busy for about 3.26 s.
engine::Routine Spot::ShowRoutine(engine::Ref<Enemy> enemy, engine::Ref<engine::Object> place) {
  float lo = controller ? controller->enemyShowMin : 2.f, hi = controller ? controller->enemyShowMax : 3.f;
  float showTime = engine::Random::Range(lo, hi);
  enemy->InAnim();
  // The creature is a child of its place: rise from the hiding point, in the place's own space.
  Vec3 from = hidePosition ? CodeAnimation::LocalTarget(&enemy->obj(), hidePosition->Position()) : Vec3();
  Vec3 to(0, 0, 0);
  // 0 is the hidden pose and 1 the shown one. With the default scales, t = 0.25 gives a scale of
  // 0.25 a quarter of the way up.
  auto pose = [&](float t) {
    t = std::min(t, 1.f);
    enemy->obj().SetLocalPosition(from + (to - from) * t);
    enemy->obj().SetLocalScale(scale1 + (scale2 - scale1) * t);
  };
  // Posing before the first wait puts the creature at its hiding point from the start, and testing
  // t afterwards ensures that the final pose is applied.
  for (float t = 0;;) {
    pose(t);
    if (t >= 1) break;
    co_await engine::Wait::NextFrame();
    // The creature can disappear during a wait, so the reference is tested after each one before
    // it is used.
    if (!enemy) co_return;
    t += engine::Time::DeltaTime() / 0.42f;
  }
  enemy->EnableEnemy(true);
  for (float t = 0; t < 1;) {
    co_await engine::Wait::NextFrame();
    if (!enemy) co_return;
    // The floor of 0.01 s prevents a division by zero when the show times are set to 0.
    t += engine::Time::DeltaTime() / std::max(showTime, 0.01f);
  }
  enemy->EnableEnemy(false);
  co_await engine::Wait::Seconds(0.42f);
  if (!enemy) co_return;
  for (float t = 0;;) {
    // The same path backwards: t running from 0 to 1 takes the pose from shown to hidden.
    pose(1 - std::min(t, 1.f));
    if (t >= 1) break;
    co_await engine::Wait::NextFrame();
    if (!enemy) co_return;
    t += engine::Time::DeltaTime() / 0.42f;
  }
  enemy->HitSlime(false);
  engine::Destroy(&enemy->obj());
  if (enemyInstance.Get() == enemy.Get()) enemyInstance = nullptr;
}

void Spot::HideEnemy() {
  // Stopped first, because the routine would otherwise go on writing position and scale against
  // the tween below.
  _enemyRoutine.Stop();
  Enemy* enemy = enemyInstance.Get();
  // The spot counts as free from here on, although the creature is still moving away; the
  // controller stops its spawn routine before calling this.
  enemyInstance = nullptr;
  if (!enemy) return;
  enemy->EnableEnemy(false);
  // Tweens take local targets: the hiding point in the creature's parent's space.
  Vec3 target = hidePosition ? CodeAnimation::LocalTarget(&enemy->obj(), hidePosition->Position())
                             : enemy->obj().LocalPosition();
  if (CodeAnimation* anim = CodeAnimation::Instance.Get()) {
    anim->Animate(&enemy->obj(), 0.5f, Curve::IN_QUAD, 0, scale1.x, scale1.y, {}, target.x, target.y);
  } else {
    enemy->obj().SetLocalPosition(Vec3(target.x, target.y, enemy->obj().LocalPosition().z));
    enemy->obj().SetLocalScale(scale1);
  }
}

}  // namespace Tirachinas
