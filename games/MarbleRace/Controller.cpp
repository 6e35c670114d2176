/*
 * Drives one marble after another through the machine list while wolf visits run beside it as
 * coroutines. Start2 prepares the scene and waits for the countdown if there is one, then InitGame
 * spawns the first marble and NextMachine hands its shared record to one machine at a time. A
 * machine answers by calling NextMachine again or RemoveBall, and both lead to a fresh marble
 * until GameEnded is set. Update2 starts a visit when its timer is due, with _wolfExists keeping
 * visits from overlapping. Marble and wolf share BallCreated, _currentMachinesBroken and the state
 * of the machines.
 */
#include "games/MarbleRace/Controller.h"

#include <algorithm>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/hand/CommandTeleport.h"
#include "gameframe/hand/CommandTravel.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/progress/CameraShake.h"
#include "gameframe/progress/FullScreenCountDown.h"
#include "gameframe/progress/ProgressBar.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/MarbleRace/BreakChoice.h"
#include "games/MarbleRace/CharacterMove.h"
#include "games/MarbleRace/Machine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldChecks.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(MarbleRace::Controller)

namespace MarbleRace {

using engine::Vec2;
using engine::Vec3;
using Curve = CodeAnimation::CurveType;
using Expr = CharacterExpressions::ExpressionType;
using CharID = CharacterExpressions::CharacterID;

void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  engine::AddAtLeast(f, "_machineSteps", &Controller::_machineSteps, 1);
  engine::AddAtLeast(f, "_characters", &Controller::_characters, 1);
  f.Add("_blockWolf", &Controller::_blockWolf)
      .Add("_progressBar", &Controller::_progressBar)
      .Add("_maxIterations", &Controller::_maxIterations)
      .Add("TimeToCompleteRepair", &Controller::TimeToCompleteRepair)
      .Add("OverMachine", &Controller::OverMachine)
      .Add("GameEnded", &Controller::GameEnded)
      .Add("Smoke", &Controller::Smoke)
      .Add("_wolfHitParticles", &Controller::_wolfHitParticles)
      .Add("_trailCharacter", &Controller::_trailCharacter)
      .Add("_colorsTrail", &Controller::_colorsTrail)
      .Add("CameraShake", &Controller::CameraShake)
      .Add("_maxBrokenMachinesByBall", &Controller::_maxBrokenMachinesByBall)
      .Add("_currentMachinesBroken", &Controller::_currentMachinesBroken)
      .Add("_maxIndexDestroy", &Controller::_maxIndexDestroy)
      .Add("_breakTime", &Controller::_breakTime)
      .Add("_wolf", &Controller::_wolf)
      .Add("_wolfSkeleton", &Controller::_wolfSkeleton)
      .Add("_particles", &Controller::_particles)
      .Add("_rndBreakTime", &Controller::_rndBreakTime)
      .Add("_currentIteration", &Controller::_currentIteration)
      .Add("_startPosBall", &Controller::_startPosBall)
      .Add("_ballTemplate", &Controller::_ballTemplate)
      .Add("_wolfExists", &Controller::_wolfExists)
      .Add("WrongBall", &Controller::WrongBall)
      .Add("_wolfAppears", &Controller::_wolfAppears)
      .Add("_ballHit", &Controller::_ballHit)
      .Add("_ambient", &Controller::_ambient)
      .Add("FallBallOverConvoyer", &Controller::FallBallOverConvoyer)
      .Add("Repair", &Controller::Repair)
      .Add("Break", &Controller::Break)
      .Add("_bottlePos", &Controller::_bottlePos)
      .Add("HandEnabled", &Controller::HandEnabled)
      .Add("StartedGame", &Controller::StartedGame)
      .Add("_timeWolf", &Controller::_timeWolf)
      .Add("_countDown", &Controller::_countDown)
      .Add("_risingHidden", &Controller::_risingHidden)
      .Add("_risingShown", &Controller::_risingShown)
      .Add("_ballIndex", &Controller::_ballIndex)
      .Add("_lostBalls", &Controller::_lostBalls)
      .Add("_breaks", &Controller::_breaks)
      .Add("_breaksCalledOff", &Controller::_breaksCalledOff);
}

// Machines reach the controller through Instance, so it is set here, ahead of Start2. The first
// break time is drawn here too, because Update2 compares its timer with it from the first frame of
// play.
void Controller::Awake() {
  HandEnabled = true;
  Instance = this;
  DrawBreakTime();
}

void Controller::OnDestroy() {
  // Instance is cleared only while it still points here, so a controller that has already taken
  // over stays registered.
  if (Instance.Get() == this) Instance = nullptr;
  if (_handInvoker) _handInvoker->ClearQueue();
  // The countdown listener captures this, so it has to go before the object does. Start2
  // registered it with this as the key used here.
  if (_countDown) _countDown->_onEndCountDown.RemoveAll(this);
}

// Seconds the wolf waits before a visit, between 5 and 10 with the default _breakTime. It is drawn
// again once a visit has found a machine.
void Controller::DrawBreakTime() { _rndBreakTime = engine::Random::Range(_breakTime.x, _breakTime.y); }

CharacterMove* Controller::Player() const { return _characters.empty() ? nullptr : _characters.front().Get(); }

// Returns null when the wolf has fewer than three children, and the callers then skip the rise and
// the descent.
engine::Object* Controller::RisingPart() const {
  if (!_wolf || _wolf->Children().size() < 3) return nullptr;
  return _wolf->Children()[2];
}

// ---- start ----------------------------------------------------------------------

void Controller::Start2() {
  CharacterMove* player = Player();
  if (player && player->Skeleton)
    if (Main* hub = Main::Instance.Get())
      if (auto data = hub->GetProfileDataAsset()) {
        player->Skeleton->SetSkeletonData(data);
        player->Skeleton->SetAnimation(0, "idle", true);
      }
  // Without a current profile the trail takes the colour of Pello. The enum value serves as the
  // index into _colorsTrail, and a value beyond the list leaves the trail's own gradient in place.
  auto character = ManagerUser::CurrentProfile ? ManagerUser::CurrentProfile->CharacterProfile
                                               : Profiles::Profile::Character::Pello;
  size_t ci = static_cast<size_t>(character);
  if (_trailCharacter && ci < _colorsTrail.size()) _trailCharacter->colorGradient = _colorsTrail[ci];
  _currentMachinesBroken = 0;
  if (_wolf) _wolf->SetActive(false);
  if (_countDown) _countDown->_onEndCountDown.Add([this] { InitGame(); }, this);
  else InitGame();
}

void Controller::InitGame() {
  // A second call would spawn another marble and overwrite BallCreated while the first is still
  // running.
  if (StartedGame) return;
  if (_ambient && !_audioSource) {
    _audioSource = ManagerSound::PlaySoundCustom(_ambient.ptr, true);
    if (_audioSource) {
      _audioSource->obj().SetParent(&obj(), false);
      // Starts silent, so that the ramp fades the sound in instead of cutting it in at full
      // volume.
      _audioSource->volume = 0;
    }
  }
  // The handle is kept because EndRoutine must stop a ramp still running, which would otherwise
  // raise the volume again after the mute.
  _ambientRamp = StartRoutine(AmbientRamp(0.3f, 1.f));
  Init();
  StartedGame = true;
}

// Raises the ambient volume in a straight line: with 0.3 over 1 second it stands at 0.15 after
// half a second. The volume is written before the end test, so a last frame at 1.02 seconds is
// clamped and lands on exactly 0.3.
engine::Routine Controller::AmbientRamp(float maxVolume, float time) {
  for (float t = 0;; t += engine::Time::DeltaTime()) {
    if (_audioSource) _audioSource->volume = std::clamp(t / time, 0.f, 1.f) * maxVolume;
    if (t >= time) co_return;
    co_await engine::Wait::NextFrame();
  }
}

// ---- the marble ------------------------------------------------------------------

void Controller::Init() {
  if (GameEnded) return;
  if (_machineSteps.empty()) {
    engine::Log::Error("MarbleRace: the run has no machines");
    return;
  }
  // The limit on broken machines counts per marble, so each new one starts from zero, even if a
  // wolf visit is still under way.
  _currentMachinesBroken = 0;
  Vec3 start = _startPosBall ? _startPosBall->Position() : Vec3();
  engine::Object* ball = nullptr;
  // The marble appears 1.5 units left of the start point, so a start at x = -6 puts it at -7.5,
  // and the first machine brings it in from there.
  if (_ballTemplate) ball = _ballTemplate->Instantiate(Vec3(start.x - 1.5f, start.y, 0));
  if (ball) ball->name = "RunMarble";
  // The record is shared: a machine or coroutine still working on an old marble keeps its own hold
  // on it after BallCreated has moved on to the next.
  BallCreated = std::make_shared<Balls>();
  BallCreated->Ball = ball;
  NextMachine(BallCreated);
}

void Controller::NextMachine(const std::shared_ptr<Balls>& ball) {
  // Index counts the machines already entered. With three machines, the values 0, 1 and 2 each
  // start one, and the call that finds 3 means the marble has passed them all.
  if (GameEnded || !ball) return;
  if (ball->Index >= static_cast<int>(_machineSteps.size())) {
    // delivered
    _currentIteration += 1;
    // Must be set before RemoveBall, which spawns the next marble unless the game has ended.
    if (_currentIteration >= _maxIterations) GameEnded = true;
    RemoveBall(ball, 1, true);
    // Both counts are floats, so the first of four marbles gives 0.25 rather than an integer 0. A
    // target of zero or less shows a full bar instead of dividing by it.
    if (_progressBar) _progressBar->SetAmount(_maxIterations > 0 ? _currentIteration / _maxIterations : 1.f);
    StartRoutine(Bottle(ball));
    return;
  }
  Machine* m = _machineSteps[static_cast<size_t>(ball->Index)].Get();
  // Advanced before the machine starts, so while the marble is in machine 0 the record already
  // says 1. The wolf's choice receives this value.
  ball->Index += 1;
  if (ball == BallCreated) _ballIndex = ball->Index;
  if (m) m->StartMachine(ball);
}

void Controller::RemoveBall(const std::shared_ptr<Balls>& b, float waitTime, bool win) {
  // Only the marble now on the run clears BallCreated; a late call for an older one must not drop
  // its successor.
  if (b && b == BallCreated) {
    BallCreated = nullptr;
    _ballIndex = -1;
  }
  // A lost marble is destroyed after waitTime so that its fall can still be seen. A won one is
  // left alone, since Bottle goes on using the object, and waitTime has no effect for it.
  if (!win) {
    ++_lostBalls;
    if (b && b->Ball) engine::Destroy(b->Ball.Get(), waitTime);
  }
  if (!GameEnded) Init();
}

engine::Routine Controller::Bottle(std::shared_ptr<Balls> ball) {
  engine::Ref<engine::Object> marble = ball ? ball->Ball : engine::Ref<engine::Object>();
  // Only x is animated, which brings the marble over the bottle within the one-second wait below.
  // It gets its collider and rigid body afterwards, so that physics does not pull at it during the
  // slide.
  if (marble && _bottlePos && CodeAnimation::Instance)
    CodeAnimation::Instance->Animate(marble.Get(), 1.f, Curve::LINEAR, 0, {}, {}, {},
                                     CodeAnimation::LocalTarget(marble.Get(), _bottlePos->Position()).x);
  co_await engine::Wait::Seconds(1.f);
  if (marble) {
    marble->name = "BottleMarble";
    if (!marble->GetComponent<engine::CircleCollider>()) {
      auto* c = marble->AddComponent<engine::CircleCollider>();
      c->radius = 0.2f;
    }
    if (!marble->GetComponent<engine::RigidBody>()) marble->AddComponent<engine::RigidBody>();
    if (_ballHit) ManagerSound::PlaySound(_ballHit.ptr, false);
    ProgressEffects::WinParticlesBurst(marble->Position(), true);
  }
  CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, CharID::NOTSET);
  // A character that is repairing or being dragged keeps its current animation, as the jump would
  // replace it on track 0.
  if (CharacterMove* p = Player(); p && p->Skeleton && !p->_repairing && !p->_dragging) {
    p->Skeleton->SetAnimation(0, "jump", false);
    p->Skeleton->AddAnimation(0, "idle", true);
  }
  co_await engine::Wait::Seconds(0.5f);
  // For the last marble NextMachine set GameEnded before starting this routine, so the finish
  // follows 1.5 seconds after delivery.
  if (GameEnded) co_await EndRoutine();
}

engine::Routine Controller::EndRoutine() {
  _ambientRamp.Stop();
  if (_audioSource) _audioSource->volume = 0;
  // Also releases HandTutorial, which waits on this flag and then removes its hand.
  HandEnabled = false;
  if (CharacterMove* p = Player()) p->EndGame();
  co_await engine::Wait::Seconds(0.5f);
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, CharID::NOTSET);
  if (CharacterMove* p = Player(); p && p->Skeleton) {
    p->Skeleton->SetAnimation(0, "win", false);
    p->Skeleton->AddAnimation(0, "idle", true);
  }
  co_await engine::Wait::Seconds(1.5f);
  End(true);
}

// ---- the wolf ----------------------------------------------------------------------

void Controller::Update2() {
  if (!StartedGame || GameEnded) return;
  // The timer keeps running while a visit is refused. If the marble has used up its breaks, the
  // wolf may therefore come as soon as the next marble resets the count.
  _timeWolf += engine::Time::DeltaTime();
  if (_timeWolf >= _rndBreakTime && BallCreated && !_wolfExists && !_blockWolf &&
      _currentMachinesBroken < _maxBrokenMachinesByBall) {
    // Set before the routine starts, so that the next frame cannot launch a second visit.
    _wolfExists = true;
    StartRoutine(WolfVisit());
  }
}

// Ends a visit that found no target. The drawn break time stays as it is, but the wolf has to wait
// it out again from zero.
void Controller::GiveUpVisit() {
  _wolfExists = false;
  _timeWolf = 0;
}

engine::Routine Controller::WolfVisit() {
  std::vector<bool> breakable;
  // One entry per machine, missing ones included as false, so the chosen index fits _machineSteps
  // directly.
  for (const auto& m : _machineSteps) breakable.push_back(m && m->CanUse());
  int index = BreakChoice::Choose(breakable, _currentMachinesBroken, BallCreated ? BallCreated->Index : 0,
                                  _maxIndexDestroy, _rndBreakTime,
                                  [](int a, int b) { return engine::Random::Range(a, b); });
  if (index == BreakChoice::kNone || !_wolf) {
    GiveUpVisit();
    co_return;
  }
  engine::Ref<Machine> machine = _machineSteps[static_cast<size_t>(index)];
  DrawBreakTime();
  // Counted before the blows fall and taken back below if the break is called off.
  ++_currentMachinesBroken;
  // The wolf is placed and turned while still inactive, so it is not seen jumping over from its
  // last machine.
  if (machine->WolfBreakPos) _wolf->SetPosition(machine->WolfBreakPos->Position());
  machine->Flip(_wolfSkeleton.Get());
  _wolfMachine = machine;
  co_await WolfShowsUp(machine.Get());
  // The marble may have set off towards the machine while the wolf was
  // hitting it: a machine that holds the marble is never broken.
  if (machine && machine->CanUse()) {
    machine->Breaking();
    ++_breaks;
    if (Smoke) {
      Smoke->obj().SetPosition(machine->obj().Position());
      Smoke->Play();
    }
    // A hand is shown only while HandEnabled holds, which the first repair clears, and only if no
    // other hand is on screen.
    if (HandEnabled && !_handObject && Player()) StartRoutine(HandTutorial(machine));
  } else {
    ++_breaksCalledOff;
    // A new marble may have reset the count during the visit, so it is lowered only when above
    // zero.
    if (_currentMachinesBroken > 0) --_currentMachinesBroken;
  }
  co_await WolfLeaves();
  _wolfMachine = nullptr;
  // Reset after the wolf has gone, so the next wait counts from its departure and not from the
  // start of this visit.
  _timeWolf = 0;
  _wolfExists = false;
}

engine::Routine Controller::WolfShowsUp(Machine* target) {
  // The pointer is held as a reference because the routine spans many frames, and the machine is
  // tested again at each blow.
  engine::Ref<Machine> machine = target;
  _wolf->SetActive(true);
  if (_wolfAppears) ManagerSound::PlaySound(_wolfAppears.ptr, true);
  engine::Object* rising = RisingPart();
  if (rising) {
    Vec3 p = rising->LocalPosition();
    rising->SetLocalPosition(Vec3(p.x, _risingHidden, p.z));
    if (CodeAnimation::Instance)
      CodeAnimation::Instance->Animate(rising, 0.5f, Curve::LINEAR, 0, {}, {}, {}, {}, _risingShown);
  }
  for (auto& p : _particles)
    if (p) p->Play();
  if (_wolfSkeleton && CodeAnimation::Instance)
    CodeAnimation::Instance->Animate(&_wolfSkeleton->obj(), 0.2f, Curve::OUT_BACK, 0, 0.5f, 0.5f);
  CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, CharID::WOLF);
  if (_wolfSkeleton && _wolfSkeleton->HasAnimation("evil")) {
    auto entry = _wolfSkeleton->SetAnimation(0, "evil", false);
    // The wait ends a tenth of a second past the animation's length at the latest, so a skeleton
    // that does not advance cannot hold the visit up. Without an entry there is no wait.
    float waited = 0, limit = entry ? entry->Duration() + 0.1f : 0.f;
    while (entry && !entry->IsComplete() && waited < limit) {
      co_await engine::Wait::NextFrame();
      waited += engine::Time::DeltaTime();
    }
  }
  // Three blows of 0.83 seconds take about 2.5 seconds. They are only show: the machine stays
  // intact until WolfVisit calls Breaking, so the marble can still enter it meanwhile.
  for (int blow = 0; blow < 3; ++blow) {
    if (_wolfSkeleton) _wolfSkeleton->AddAnimation(0, "attack_portal", false);
    if (Break) ManagerSound::PlaySound(Break.ptr, true);
    if (machine && CodeAnimation::Instance)
      CodeAnimation::Instance->Animate(&machine->obj(), 0.25f, Curve::SOFT_LOOP, 0.1f, 1.1f, 1.1f);
    if (_wolfHitParticles) {
      if (machine) _wolfHitParticles->obj().SetPosition(machine->obj().Position());
      _wolfHitParticles->Play();
    }
    if (CameraShake) CameraShake->SoftShake();
    if (machine) machine->Hit();
    engine::Device::Vibrate();
    co_await engine::Wait::Seconds(0.83f);
  }
}

engine::Routine Controller::WolfLeaves() {
  if (engine::Object* rising = RisingPart(); rising && CodeAnimation::Instance)
    CodeAnimation::Instance->Animate(rising, 0.75f, Curve::LINEAR, 0, {}, {}, {}, {}, _risingHidden);
  if (_wolfSkeleton && CodeAnimation::Instance)
    CodeAnimation::Instance->Animate(&_wolfSkeleton->obj(), 0.75f, Curve::OUT_BACK, 0, 0.2f, 0.2f);
  for (auto& p : _particles)
    if (p) p->Stop();
  // Matches the two 0.75-second animations above; switching the wolf off sooner would cut them
  // short.
  co_await engine::Wait::Seconds(0.75f);
  if (_wolf) _wolf->SetActive(false);
}

// ---- the tutorial hand ---------------------------------------------------------------

engine::Routine Controller::HandTutorial(engine::Ref<Machine> machine) {
  Main* hub = Main::Instance.Get();
  CharacterMove* player = Player();
  if (!hub || !hub->HandTemplate || !player || !machine) co_return;
  // Both ends of the hand's path share z = -1, so it moves in one plane. A machine without a
  // RepairPos is pointed at by its own position.
  Vec3 from(player->obj().Position2(), -1);
  Vec3 to(machine->RepairPos ? machine->RepairPos->Position2() : machine->obj().Position2(), -1);
  _hand = Hand::Spawn(*hub->HandTemplate.ptr, from);
  _handObject = &_hand->obj();
  _handObject->name = "TutorialHand";
  _handInvoker = std::make_unique<HandInvoker>(_hand.Get());
  _handInvoker->AddCommand(std::make_shared<CommandTeleport>(from, Hand::HandAnimation::Idle));
  _handInvoker->AddCommand(std::make_shared<CommandTravel>(to, 1.f, Hand::HandAnimation::ClickAndRelease));
  // The loop runs as a routine of its own, repeating the jump to the character and the one-second
  // travel to the machine, while this routine waits for HandEnabled to drop.
  StartRoutine(_handInvoker->ExecuteLoop());
  co_await engine::Wait::While([this] { return HandEnabled; });
  // The commands are dropped before the hand they move is destroyed.
  _handInvoker->ClearQueue();
  if (_handObject) engine::Destroy(_handObject.Get());
  _handObject = nullptr;
}

// ---- end ---------------------------------------------------------------------------------

void Controller::End2() {
  // Lets a tutorial hand still on screen go, in case play ends without passing through EndRoutine.
  HandEnabled = false;
  for (const auto& c : _characters)
    if (c) c->obj().SetActive(false);
  // The bar is drawn on the overlay layer, which the finish flow does not cover.
  if (_progressBar) _progressBar->obj().SetActive(false);
}

}  // namespace MarbleRace
