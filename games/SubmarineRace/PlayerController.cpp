/*
 * Handles what the diver touches and the recovery after a hit. OnTriggerEnter sorts contacts by
 * tag: an enemy starts HitPlayer and Intermitent side by side, a point is celebrated and removed.
 * The two routines share only Inmortal: HitPlayer holds it for the whole recovery and Intermitent
 * blinks as long as it is set.
 */
#include "games/SubmarineRace/PlayerController.h"

#include <algorithm>

#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/SubmarineRace/Controller.h"
#include "games/SubmarineRace/EnemyController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(SubmarineRace::PlayerController)

namespace SubmarineRace {

using engine::Vec3;
using Expr = CharacterExpressions::ExpressionType;
using Who = CharacterExpressions::CharacterID;

void PlayerController::Fields(engine::FieldList& f) {
  f.Add("_animTime", &PlayerController::_animTime)
      .Add("_initialX", &PlayerController::_initialX)
      .Add("Inmortal", &PlayerController::Inmortal);
}

void PlayerController::Awake() {
  _skeleton = obj().GetComponentInChildren<engine::SkeletonAnimation>(true);
  _renderer = _skeleton;
  _initialX = obj().Position().x;
}

// HitPlayer moves between this x and 0.5 to its left, so call this after the group is placed and
// not during a knock-back, when the displaced x would be taken as home.
void PlayerController::TakeInitialX() { _initialX = obj().Position().x; }

void PlayerController::OnTriggerEnter(engine::Collider* other) {
  Controller* game = Controller::Instance.Get();
  // Inmortal turns away points as well as enemies, so nothing is collected during the recovery.
  if (!other || !game || Inmortal || game->GameFinished) return;
  engine::Object& o = other->obj();
  if (o.tag == "Enemy") {
    if (game->DebugMode) return;
    game->CollisionDetected();
    if (auto* e = o.GetComponentInParent<EnemyController>()) {
      e->Hit();
      e->MultiplyVel();
    }
    StartRoutine(HitPlayer());
    StartRoutine(Intermitent());
    CharacterExpressions::PlayCharacterExpression(Expr::IMPACT, Who::NOTSET, false);
  } else if (o.tag == "Point") {
    // A second point taken during the get-item animation leaves it running instead of restarting
    // it; the face on track 1 does restart.
    if (_skeleton && _skeleton->CurrentName(0) != "scuba_getitem") {
      _skeleton->SetAnimation(0, "scuba_getitem", false);
      _skeleton->AddAnimation(0, "scuba_swim", true, 0);
    }
    if (_skeleton) {
      _skeleton->SetAnimation(1, "face_happy", false);
      _skeleton->AddAnimation(1, "face_normal", true, 0.3f);
    }
    ProgressEffects::WinParticlesBurst(Vec3(o.Position2(), 0), true);
    CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, Who::NOTSET, false);
    engine::Destroy(&o);
  }
}

// With _animTime at 0.5 the diver is pushed back for 0.5 s, waits 0.5 s, and the return loop runs
// 2 s: t grows at half speed, so home is reached after 1 s and the other 1 s is rest. Inmortal
// thus lasts about 3 s.
engine::Routine PlayerController::HitPlayer() {
  if (_skeleton) {
    _skeleton->SetAnimation(1, "face_bad", false);
    _skeleton->AddAnimation(1, "face_normal", true, 0.3f);
    static const char* kHits[] = {"scuba_hit", "scuba_hit2", "scuba_hit3"};
    _skeleton->SetAnimation(0, kHits[engine::Random::Range(0, 3)], false);
  }
  Inmortal = true;
  const float back = _initialX - 0.5f;
  float t = 0;
  while (t < _animTime) {
    t += engine::Time::DeltaTime();
    Vec3 p = obj().Position();
    // Only x is driven; y is read anew in each frame so that vertical movement made elsewhere
    // survives. The cap keeps a long last frame from overshooting.
    obj().SetPosition(Vec3(_initialX + (back - _initialX) * std::min(t / _animTime, 1.f), p.y, 0));
    co_await engine::Wait::NextFrame();
  }
  co_await engine::Wait::Seconds(_animTime);
  if (_skeleton) _skeleton->AddAnimation(0, "scuba_swim", true, 0);
  // The return takes twice the knock-back time at half speed, so the diver
  // rests a while longer before it can be hurt again.
  t = 0;
  while (t < 2 * _animTime) {
    t += engine::Time::DeltaTime() / 2;
    Vec3 p = obj().Position();
    obj().SetPosition(Vec3(back + (_initialX - back) * std::clamp(t / _animTime, 0.f, 1.f), p.y, 0));
    co_await engine::Wait::NextFrame();
  }
  Inmortal = false;
}

engine::Routine PlayerController::Intermitent() {
  // Waiting a frame gives HitPlayer time to set Inmortal before the loop first tests it.
  co_await engine::Wait::NextFrame();
  while (Inmortal) {
    if (_renderer) _renderer->SetEnabled(!_renderer->Enabled());
    co_await engine::Wait::Seconds(0.1f);
  }
  // The blinking may stop on a hidden phase, so the skeleton is shown again at the end.
  if (_renderer) _renderer->SetEnabled(true);
}

}  // namespace SubmarineRace
