/*
 * Moves the character between three situations: carried by the finger, repairing at a machine, and
 * returning to _initPos. The pointer handlers change _dragging and hand over to the machine on
 * release, the machine runs Repair, and Repair ends in ResetCharacter, which walks back. _cor and
 * _idle hold the running move and the delayed idle animation, which a new grab must stop. EndGame
 * sets _block, which shuts out further input.
 */
#include "games/MarbleRace/CharacterMove.h"

#include <cmath>

#include "app/anim/CodeAnimation.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/progress/ProgressBar.h"
#include "games/MarbleRace/Controller.h"
#include "games/MarbleRace/Machine.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/input/PointerEvent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(MarbleRace::CharacterMove)

namespace MarbleRace {

using engine::Vec2;
using engine::Vec3;
using Curve = CodeAnimation::CurveType;
using Expr = CharacterExpressions::ExpressionType;
using CharID = CharacterExpressions::CharacterID;

namespace {
constexpr float kCarriedZ = -0.5f;

// Takes a world target but animates local coordinates, hence the conversion. Without a
// CodeAnimation the object jumps there at once and the returned handle is empty.
engine::RoutineHandle MoveTo(engine::Object* o, Vec2 world, float time) {
  if (!o) return {};
  Vec3 local = CodeAnimation::LocalTarget(o, Vec3(world, o->Position().z));
  if (CodeAnimation* anim = CodeAnimation::Instance.Get())
    return anim->Animate(o, time, Curve::LINEAR, 0, {}, {}, {}, local.x, local.y);
  o->SetLocalPosition(Vec3(local.x, local.y, o->LocalPosition().z));
  return {};
}
}  // namespace

void CharacterMove::Fields(engine::FieldList& f) {
  f.Add("_initPos", &CharacterMove::_initPos)
      .Add("_progressBar", &CharacterMove::_progressBar)
      .Add("Skeleton", &CharacterMove::Skeleton)
      .Add("_block", &CharacterMove::_block)
      .Add("_prev", &CharacterMove::_prev)
      .Add("_dragging", &CharacterMove::_dragging)
      .Add("_repairing", &CharacterMove::_repairing);
}

void CharacterMove::Awake() {
  if (!_progressBar) _progressBar = obj().GetComponentInChildren<ProgressBar>(true);
  if (_progressBar) {
    _progressBar->SetAmountInstant(0);
    _progressBar->obj().SetActive(false);
  }
  _initPos = obj().Position2();
  _prev = _initPos;
  _col = GetComponent<engine::BoxCollider>();
  if (Skeleton) Skeleton->SetAnimation(0, "idle", true);
}

// After the game has ended a release still counts, so a character being carried is not left
// hanging; presses and drags are refused. _block refuses all three.
bool CharacterMove::Ignored(bool release) const {
  Controller* c = Controller::Instance.Get();
  if (!c || !c->StartedGame || _block) return true;
  return !release && c->GameEnded;
}

void CharacterMove::Face(bool left) {
  // Using the absolute value keeps the size and makes repeated calls for the same side harmless.
  if (Skeleton) Skeleton->scaleX = left ? -std::abs(Skeleton->scaleX) : std::abs(Skeleton->scaleX);
}

void CharacterMove::OnPointerDown(const engine::PointerEvent&) {
  if (Ignored(false) || _repairing) return;
  _dragging = true;
  if (Skeleton) Skeleton->SetAnimation(0, "fly", true);
  if (_col) _col->SetEnabled(false);
  // Otherwise the walk back would pull against the finger, and a pending IdleAfter would replace
  // "fly" in mid-drag, for instance when grabbed 0.2 s into the 0.5 s walk.
  _cor.Stop();
  _idle.Stop();
}

void CharacterMove::OnPointerDrag(const engine::PointerEvent& e) {
  if (Ignored(false) || !_dragging) return;
  obj().SetPosition(Vec3(e.world, kCarriedZ));
  // _prev moves only past the threshold, so jitter does not flip the character, while slow drift
  // adds up: steps of 0.04 turn it at the third, at 0.12.
  if ((e.world - _prev).Length() > 0.1f) {
    Face(e.world.x < _prev.x);
    _prev = e.world;
  }
}

void CharacterMove::OnPointerUp(const engine::PointerEvent& e) {
  if (Ignored(true) || !_dragging) return;
  _dragging = false;
  Controller* c = Controller::Instance.Get();
  Machine* over = c ? c->OverMachine.Get() : nullptr;
  if (over && over->Broken() && !c->GameEnded) {
    obj().SetPosition(Vec3(e.world, kCarriedZ));
    over->Flip(Skeleton.Get());
    // The collider stays off from here until WalkBack, after the repair, switches it on again.
    over->Repairing(this);
    if (over->RepairPos) _cor = MoveTo(&obj(), over->RepairPos->Position2(), 0.3f);
    return;
  }
  WalkBack();
}

void CharacterMove::WalkBack() {
  if (_col) _col->SetEnabled(true);
  _cor = MoveTo(&obj(), _initPos, 0.5f);
  Face(_initPos.x < obj().Position().x);
  // The delay equals the walk's 0.5 s, so "idle" starts on arrival.
  _idle = StartRoutine(IdleAfter(0.5f));
}

engine::Routine CharacterMove::IdleAfter(float seconds) {
  co_await engine::Wait::Seconds(seconds);
  if (Skeleton) Skeleton->SetAnimation(0, "idle", true);
}

// Counts frame time up to the Controller's repair time, or 3 s without a Controller. While
// _repairing is set, OnPointerDown refuses to pick the character up.
engine::Routine CharacterMove::Repair() {
  _repairing = true;
  if (Skeleton) Skeleton->SetAnimation(0, "repair", true);
  CharacterExpressions::PlayCharacterExpression(Expr::EFFORT, CharID::NOTSET);
  if (_progressBar) _progressBar->obj().SetActive(true);
  Controller* c = Controller::Instance.Get();
  if (c && c->Repair) ManagerSound::PlaySound(c->Repair.ptr, true);
  float total = c ? c->TimeToCompleteRepair : 3.f;
  float t = 0;
  while (t <= total) {
    t += engine::Time::DeltaTime();
    // The last frame usually overshoots, such as 3.02 of 3, so the share is capped at 1; a total
    // of 0 shows a full bar instead of dividing by zero.
    if (_progressBar) _progressBar->SetAmountInstant(total > 0 ? std::min(t / total, 1.f) : 1.f);
    co_await engine::Wait::NextFrame();
  }
  CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, CharID::NOTSET);
  _repairing = false;
  ResetCharacter();
}

void CharacterMove::ResetCharacter() {
  if (Skeleton) Skeleton->SetAnimation(0, "fly", true);
  if (_progressBar) _progressBar->SetAmountInstant(0);
  if (_progressBar) _progressBar->obj().SetActive(false);
  // After EndGame the way home has already begun and the collider must stay off, so WalkBack is
  // skipped.
  if (_block) return;
  WalkBack();
}

// Clears _dragging and sets _block, so a finger still down can neither drag the character on nor
// release it over a machine.
void CharacterMove::EndGame() {
  if (_col) _col->SetEnabled(false);
  _dragging = false;
  _cor = MoveTo(&obj(), _initPos, 0.5f);
  Face(_initPos.x < obj().Position().x);
  _block = true;
}

}  // namespace MarbleRace
