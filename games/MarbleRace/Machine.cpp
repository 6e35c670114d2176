/*
 * Gives a machine its two lives: handling the marble, and being broken and repaired. StartMachine
 * stores the marble's record and starts StartAnimation, a bare hook here for variants to override;
 * Arrive supplies the shared roll and ends in UpdateAnimation, which passes the marble to the
 * controller's NextMachine, or in BadAnimation, which gives it up through RemoveBall. PerfectState
 * decides between the two. Breaking clears it and switches the collider on, Repairing starts the
 * way back, and Using keeps the wolf off while an intact machine has the marble.
 */
#include "games/MarbleRace/Machine.h"

#include <cmath>

#include "app/anim/CodeAnimation.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/MarbleRace/CharacterMove.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(MarbleRace::Machine)

namespace MarbleRace {

using engine::Vec2;
using engine::Vec3;
using Curve = CodeAnimation::CurveType;

// _col, _character, _source and Marble are missing here because the code fills them in at run
// time.
void Machine::Fields(engine::FieldList& f) {
  f.Add("FirstAnim", &Machine::FirstAnim)
      .Add("PerfectState", &Machine::PerfectState)
      .Add("Unbreakeable", &Machine::Unbreakeable)
      .Add("Using", &Machine::Using)
      .Add("_flips", &Machine::_flips)
      .Add("BreakPos", &Machine::BreakPos)
      .Add("InitPos", &Machine::InitPos)
      .Add("EndPos", &Machine::EndPos)
      .Add("DefaultClip", &Machine::DefaultClip)
      .Add("BrokenClip", &Machine::BrokenClip)
      .Add("Particles", &Machine::Particles)
      .Add("GeneralParticles", &Machine::GeneralParticles)
      .Add("GeneralSkeleton", &Machine::GeneralSkeleton)
      .Add("RepairPos", &Machine::RepairPos)
      .Add("WolfBreakPos", &Machine::WolfBreakPos)
      .Add("IdleString", &Machine::IdleString)
      .Add("MarbleString", &Machine::MarbleString)
      .Add("_timeToArrive", &Machine::_timeToArrive)
      .Add("_repairing", &Machine::_repairing);
}

void Machine::Awake() {
  if (GeneralSkeleton) {
    // The resting animation is the configured name, else whatever plays on track 0, else the
    // skeleton's default name. If all are empty, the later returns to rest are skipped.
    if (FirstAnim.empty()) FirstAnim = GeneralSkeleton->CurrentName(0);
    if (FirstAnim.empty()) FirstAnim = GeneralSkeleton->animationName;
    // A mix of 0 makes the change from the marble animation to idle immediate, without a blend.
    GeneralSkeleton->SetMix(MarbleString, IdleString, 0);
  }
  _col = GetComponent<engine::BoxCollider>();
}

void Machine::Start() { FirstFrame(); }

// The collider is on only while the machine is broken and waiting for repair, since OnPointerEnter
// takes an enabled collider as the sign that the machine can be a target.
void Machine::FirstFrame() {
  if (_col) _col->SetEnabled(false);
}

void Machine::OnDestroy() {
  // Leaves OverMachine alone if it already names another machine.
  if (Controller* c = Controller::Instance.Get())
    if (c->OverMachine.Get() == this) c->OverMachine = nullptr;
}

void Machine::OnPointerEnter(const engine::PointerEvent&) {
  if (Controller* c = Controller::Instance.Get())
    if (_col && _col->Enabled()) c->OverMachine = this;
}

void Machine::OnPointerExit(const engine::PointerEvent&) {
  if (Controller* c = Controller::Instance.Get())
    if (c->OverMachine.Get() == this) c->OverMachine = nullptr;
}

void Machine::StartMachine(const std::shared_ptr<Controller::Balls>& ball) {
  Marble = ball;
  StartRoutine(StartAnimation());
}

// Working from the absolute value makes repeated calls harmless: 0.5 and -0.5 both become -0.5 on
// a flipped machine and 0.5 on any other.
void Machine::Flip(engine::SkeletonAnimation* skeleton) const {
  if (skeleton) skeleton->scaleX = _flips ? -std::abs(skeleton->scaleX) : std::abs(skeleton->scaleX);
}

// Shows a blow and queues the resting animation after it. PerfectState is untouched, so CanUse is
// not affected by a hit.
void Machine::Hit() {
  if (!GeneralSkeleton) return;
  if (GeneralSkeleton->HasAnimation("hit")) GeneralSkeleton->SetAnimation(0, "hit", false);
  if (!FirstAnim.empty()) GeneralSkeleton->AddAnimation(0, FirstAnim, true);
}

void Machine::Breaking() {
  for (auto& p : Particles)
    if (p) p->Play();
  if (GeneralSkeleton) {
    GeneralSkeleton->SetAnimation(0, "crash", false);
    GeneralSkeleton->AddAnimation(0, "broken", true);
  }
  // From here CanUse is false, Repairing is accepted and an arriving marble is thrown off.
  PerfectState = false;
  if (_col) _col->SetEnabled(true);
  StartRoutine(BreakRoutine());
}

engine::Routine Machine::BreakRoutine() {
  if (BrokenClip) {
    // One source for every break of this machine: a second break restarts
    // the broken noise on it.
    if (!_source) {
      _source = ManagerSound::PlaySoundCustom(BrokenClip.ptr, false);
      if (_source) _source->obj().SetParent(&obj(), false);
    } else {
      _source->Play();
    }
  }
  co_return;
}

void Machine::Repairing(CharacterMove* charac) {
  // Ignores an intact machine, a repair already under way and a missing character.
  if (PerfectState || _repairing || !charac) return;
  if (Controller* c = Controller::Instance.Get()) c->HandEnabled = false;
  _character = charac;
  // Switched off at once, so the machine cannot be hovered as a target again during the repair.
  if (_col) _col->SetEnabled(false);
  StartRoutine(Repair());
}

engine::Routine Machine::Repair() {
  _repairing = true;
  engine::Ref<CharacterMove> who = _character;
  // The character's own routine sets how long the repair lasts. PerfectState stays false until it
  // is done, so a marble that finishes its roll before then is still lost.
  if (who) co_await who->Repair();
  ProgressEffects::WinParticlesBurst(obj().Position(), true);
  for (auto& p : Particles)
    if (p) p->Stop();
  co_await engine::Wait::NextFrame();
  PerfectState = true;
  _repairing = false;
  if (GeneralSkeleton && !FirstAnim.empty()) GeneralSkeleton->SetAnimation(0, FirstAnim, true);
  // The source is stopped but kept, so that BreakRoutine can play it again at the next break.
  if (_source) _source->Stop();
}

void Machine::BadMachine() { StartRoutine(BadAnimation()); }
void Machine::UpdateMachine() { StartRoutine(UpdateAnimation()); }

engine::Routine Machine::EndAnimation() { co_await engine::Wait::NextFrame(); }
engine::Routine Machine::StartAnimation() { co_await engine::Wait::NextFrame(); }

engine::Object* Machine::MarbleObject() const { return Marble ? Marble->Ball.Get() : nullptr; }

// An empty x, y or rotation leaves that value as it is. Without a CodeAnimation instance the
// object jumps straight to the target, so the sequence still ends in the right place.
void Machine::Tween(engine::Object* o, float time, int curve, std::optional<float> x, std::optional<float> y,
                    std::optional<float> rotation) {
  if (!o) return;
  if (CodeAnimation* anim = CodeAnimation::Instance.Get()) {
    anim->Animate(o, time, static_cast<Curve>(curve), 0, {}, {}, {}, x, y, {}, rotation);
    return;
  }
  Vec3 p = o->LocalPosition();
  o->SetLocalPosition(Vec3(x.value_or(p.x), y.value_or(p.y), p.z));
  if (rotation) o->SetLocalRotation(*rotation);
}

// Returns at once if the animation is missing, so a caller's sequence simply goes on.
engine::Routine Machine::PlayOnce(const std::string& name) {
  if (!GeneralSkeleton || !GeneralSkeleton->HasAnimation(name)) co_return;
  auto entry = GeneralSkeleton->SetAnimation(0, name, false);
  // An inactive figure does not advance: wait no longer than the animation.
  float limit = entry ? entry->Duration() + 0.1f : 0.f;
  float waited = 0;
  while (entry && !entry->IsComplete() && waited < limit) {
    co_await engine::Wait::NextFrame();
    waited += engine::Time::DeltaTime();
  }
}

engine::Routine Machine::Arrive(float rotation, bool drop, bool arrivalParticles) {
  engine::Ref<engine::Object> marble = MarbleObject();
  // Set before the roll, so the wolf cannot break an intact machine the marble is already heading
  // for. A broken machine is not marked.
  if (PerfectState) Using = true;
  Controller* c = Controller::Instance.Get();
  if (drop && marble && InitPos) {
    float y = CodeAnimation::LocalTarget(marble.Get(), InitPos->Position()).y;
    Tween(marble.Get(), 0.5f, static_cast<int>(Curve::OUT_BOUNCE), {}, y);
    // one knock per bounce of the curve
    auto clip = c ? c->FallBallOverConvoyer.ptr : nullptr;
    // The knocks fall 0.25, 0.375 and about 0.458 seconds into the drop. The wait after the loop
    // adds the remaining 0.042, so the roll begins when the half-second drop is over.
    for (float gap : {0.25f, 0.125f, 1.f / 12.f}) {
      co_await engine::Wait::Seconds(gap);
      if (clip) ManagerSound::PlaySound(clip, true);
    }
    co_await engine::Wait::Seconds(0.5f - 0.25f - 0.125f - 1.f / 12.f);
  }
  if (marble && InitPos) {
    float x = CodeAnimation::LocalTarget(marble.Get(), InitPos->Position()).x;
    // rolling right turns clockwise, rolling left anticlockwise
    float dir = x >= marble->LocalPosition().x ? -1.f : 1.f;
    // Only the size of rotation counts; the sign comes from the direction. Rolling from x = -2 to
    // 1 with 360 turns the marble from 0 to -360.
    Tween(marble.Get(), _timeToArrive, static_cast<int>(Curve::LINEAR), x, {},
          marble->LocalRotation() + dir * std::abs(rotation));
  }
  co_await engine::Wait::Seconds(_timeToArrive);
  // The state is read again after the roll, so a repair completed during those seconds saves the
  // marble.
  if (PerfectState) {
    if (arrivalParticles && GeneralParticles) GeneralParticles->Play();
    if (DefaultClip) ManagerSound::PlaySound(DefaultClip.ptr, false);
    if (marble) ProgressEffects::WinParticlesBurst(marble->Position(), true);
    co_await engine::Wait::NextFrame();
    co_await UpdateAnimation();
  } else {
    co_await BadAnimation();
  }
}

engine::Routine Machine::UpdateAnimation() {
  co_await engine::Wait::NextFrame();
  // Cleared before the marble is handed on, which makes an intact machine breakable again.
  Using = false;
  if (GeneralSkeleton && !FirstAnim.empty()) GeneralSkeleton->SetAnimation(0, FirstAnim, true);
  if (Controller* c = Controller::Instance.Get()) c->NextMachine(Marble);
}

engine::Routine Machine::BadAnimation() {
  // A copy, because Marble may be set to another ball during the waits below.
  std::shared_ptr<Controller::Balls> ball = Marble;
  engine::Ref<engine::Object> marble = MarbleObject();
  // A machine that throws the marble off no longer holds it.
  Using = false;
  ProgressEffects::WrongOverlayFlash(true);
  co_await engine::Wait::NextFrame();
  if (marble && BreakPos)
    Tween(marble.Get(), 0.25f, static_cast<int>(Curve::LINEAR),
          CodeAnimation::LocalTarget(marble.Get(), BreakPos->Position()).x, {});
  co_await engine::Wait::Seconds(0.25f);
  if (marble && CodeAnimation::Instance) {
    Vec3 s = marble->LocalScale();
    CodeAnimation::Instance->Animate(marble.Get(), 0.25f, Curve::SOFT_LOOP, 0, s.x + 0.1f, s.y + 0.1f, {}, {}, {}, {},
                                     {}, 3);
  }
  co_await engine::Wait::Seconds(0.75f);
  Controller* c = Controller::Instance.Get();
  // The controller starts the next marble now, while this one is still flying off. The flight
  // below takes 0.5 + 1.5 = 2 seconds, so destruction after 2.05 comes just behind its end.
  if (c) c->RemoveBall(ball, 2.05f, false);
  if (!marble) co_return;
  // Undoes whatever size the pulse left behind.
  marble->SetLocalScale(1.f);
  if (c && c->WrongBall) ManagerSound::PlaySound(c->WrongBall.ptr, false);
  engine::TrailRenderer* trail = marble->GetComponentInChildren<engine::TrailRenderer>(true);
  if (trail) {
    trail->obj().SetActive(true);
    trail->SetEnabled(true);
    trail->sortingOrder = 4;
  }
  Vec3 p = marble->LocalPosition();
  Tween(marble.Get(), 0.5f, static_cast<int>(Curve::OUT_QUAD), {}, p.y + 2);
  // Sideways drift is a separate animation because it runs evenly for the full 2 seconds, while
  // the height changes curve after 0.5: up 2 units, then down 15, ending 13 below the start.
  if (CodeAnimation::Instance)
    CodeAnimation::Instance->Animate(marble.Get(), 2.f, Curve::LINEAR, 0, {}, {}, {},
                                     p.x + static_cast<float>(engine::Random::Range(-4, 4)));
  co_await engine::Wait::Seconds(0.5f);
  if (!marble) co_return;
  // The falling marble is drawn at order 100 with its trail at 90, which keeps the trail behind
  // it.
  if (auto* sprite = marble->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = 100;
  if (trail) trail->sortingOrder = 90;
  Tween(marble.Get(), 1.5f, static_cast<int>(Curve::IN_QUAD), {}, marble->LocalPosition().y - 15);
  co_await engine::Wait::Seconds(1.5f);
}

}  // namespace MarbleRace
