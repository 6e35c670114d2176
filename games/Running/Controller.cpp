/*
 * Runs the race against the wolf from the countdown to the result. Start2 dresses the ship and
 * places the first segment, Intro waits for the countdown, and InitGame sets the world moving and
 * asks for the next segment. Update2 turns presses into tilt, engine and sound and advances the
 * race clock, while FixedUpdate lifts the aircraft. Bonuses and traps shift that clock and change
 * the speed for a while through ImpactModifySpeed. Near the end of the clock CreateLevel lays the
 * finish, and EndLevel picks the winner and plays the ending before it calls End.
 */
#include "games/Running/Controller.h"

#include <algorithm>
#include <stdexcept>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/character/InGameCharacter.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/movers/SingleParallax.h"
#include "gameframe/progress/CameraShake.h"
#include "gameframe/progress/FullScreenCountDown.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/Running/Ground.h"
#include "games/Running/Player.h"
#include "games/Running/RaceMath.h"
#include "games/Running/Wolf.h"
#include "games/Running/WolfIndicator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(Running::Controller)

namespace Running {

using Curve = CodeAnimation::CurveType;
using Expr = CharacterExpressions::ExpressionType;
using engine::Vec2;
using engine::Vec3;

void ShipsConfiguration::Fields(engine::FieldList& f) {
  f.Add("_name", &ShipsConfiguration::_name)
      .Add("_exteriorShip", &ShipsConfiguration::_exteriorShip)
      .Add("_interiorShip", &ShipsConfiguration::_interiorShip)
      .Add("_interiorPos", &ShipsConfiguration::_interiorPos)
      .Add("_sizeColliders", &ShipsConfiguration::_sizeColliders)
      .Add("_firesLocalPosition", &ShipsConfiguration::_firesLocalPosition)
      .Add("_fires", &ShipsConfiguration::_fires);
}

void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("StartGame", &Controller::StartGame)
      .Add("Player", &Controller::Player)
      .Add("_force", &Controller::_force)
      .Add("_initPos", &Controller::_initPos)
      .Add("_characterSelected", &Controller::_characterSelected)
      .Add("_shipsConfig", &Controller::_shipsConfig)
      .Add("WolfIndicator", &Controller::WolfIndicator)
      .Add("Wolf", &Controller::Wolf)
      .Add("_floorPa", &Controller::_floorPa)
      .Add("_backgroundPa", &Controller::_backgroundPa)
      .Add("_background2Pa", &Controller::_background2Pa)
      .Add("_cloudsPa", &Controller::_cloudsPa)
      .Add("_map", &Controller::_map)
      .Add("Items", &Controller::Items)
      .Add("CameraShake", &Controller::CameraShake)
      .Add("_interiorShip", &Controller::_interiorShip)
      .Add("_exteriorShip", &Controller::_exteriorShip)
      .Add("Fires", &Controller::Fires)
      .Add("_colliders", &Controller::_colliders)
      .Add("_mask", &Controller::_mask)
      .Add("_playTime", &Controller::_playTime)
      .Add("_finishLead", &Controller::_finishLead)
      .Add("VelocityBase", &Controller::VelocityBase)
      .Add("VelocityBaseModify", &Controller::VelocityBaseModify)
      .Add("_reducedVelocity", &Controller::_reducedVelocity)
      .Add("_incrementedVelocity", &Controller::_incrementedVelocity)
      .Add("RecoverVelocity", &Controller::RecoverVelocity)
      .Add("XRobotAccelerateWhenPlayerStops", &Controller::XRobotAccelerateWhenPlayerStops)
      .Add("_iterations", &Controller::_iterations)
      .Add("_maxLevelsAtSameTime", &Controller::_maxLevelsAtSameTime)
      .Add("_levels", &Controller::_levels)
      .Add("_inGameCharacterWolf", &Controller::_inGameCharacterWolf)
      .Add("_motor", &Controller::_motor)
      .Add("_countDown", &Controller::_countDown)
      .Add("_startDelay", &Controller::_startDelay)
      .Add("_enabledHand", &Controller::_enabledHand)
      .Add("_currTime", &Controller::_currTime)
      .Add("_endLevelCreated", &Controller::_endLevelCreated)
      .Add("_endLevel", &Controller::_endLevel)
      .Add("_winGame", &Controller::_winGame)
      .Add("_ended", &Controller::_ended)
      .Add("_createdLevels", &Controller::_createdLevels);
}

void Controller::Awake() {
  // With fewer than three segments the middle draw would give the finish (or
  // nothing) and the race would end at once.
  if (_levels.size() < 3)
    throw std::invalid_argument("scenes/Running.json: Controller._levels needs a start, at least one middle and a finish segment (has " +
                                std::to_string(_levels.size()) + ")");
  for (size_t i = 0; i < _levels.size(); ++i)
    if (!_levels[i]) throw std::invalid_argument("scenes/Running.json: Controller._levels[" + std::to_string(i) + "] is empty");
  if (Items.empty()) throw std::invalid_argument("scenes/Running.json: Controller.Items is empty");
  if (_shipsConfig.size() < 4)
    throw std::invalid_argument("scenes/Running.json: Controller._shipsConfig needs one entry per character (has " +
                                std::to_string(_shipsConfig.size()) + ")");
  // A throw above leaves before this point, so a badly filled scene is not published as Instance
  // and does not set _valid, which Start2 tests.
  Instance = this;
  VelocityBaseModify = 0;
  _valid = true;
}

void Controller::OnDestroy() {
  // The handler captures this controller, so it has to come off the countdown before the
  // controller goes.
  if (_countDown && _countDownId) _countDown->_onEndCountDown.Remove(_countDownId);
  if (Instance.Get() == this) Instance = nullptr;
}

engine::Vec3 Controller::PlayerPosition() const { return Player ? Player->obj().Position() : Vec3(); }

int Controller::LiveSegments() const {
  int n = 0;
  // Destroyed segments stay in the list as empty references until CreateLevel clears them out, so
  // the list's size alone would count too many.
  for (const auto& g : _instancedLevels)
    if (g) ++n;
  return n;
}

// The aircraft of the current character with its pilot, flames and colliders.
void Controller::SetUpShip() {
  auto character = ManagerUser::CurrentProfile ? ManagerUser::CurrentProfile->CharacterProfile
                                               : Profiles::Profile::Character::Pello;
  // Awake has made sure of at least four configurations, so the upper bound is 3 or more and the
  // index is valid even for an unexpected character value.
  const int c = std::clamp(static_cast<int>(character), 0, static_cast<int>(_shipsConfig.size()) - 1);
  if (_characterSelected)
    if (Main* hub = Main::Instance.Get())
      if (auto data = hub->GetProfileDataAsset()) _characterSelected->SetSkeletonData(data);
  const ShipsConfiguration& cfg = _shipsConfig[static_cast<size_t>(c)];
  // Flames are cleared first because a ship may have fewer of them than there are slots; the
  // unused slots would otherwise keep their old skeleton.
  for (auto& fire : Fires)
    if (fire) fire->ClearSkeletonData();
  for (size_t i = 0; i < cfg._fires.size() && i < Fires.size(); ++i) {
    if (!Fires[i] || !cfg._fires[i]) continue;
    if (i < cfg._firesLocalPosition.size()) Fires[i]->obj().SetLocalPosition(cfg._firesLocalPosition[i]);
    Fires[i]->SetSkeletonData(cfg._fires[i].ptr, cfg._fires[i].path);
    Fires[i]->SetAnimation(0, "idle", true);
  }
  if (_interiorShip && cfg._interiorShip) {
    _interiorShip->SetSprite(cfg._interiorShip.ptr, cfg._interiorShip.path);
    _interiorShip->obj().SetLocalPosition(cfg._interiorPos);
  }
  if (_exteriorShip && cfg._exteriorShip) _exteriorShip->SetSprite(cfg._exteriorShip.ptr, cfg._exteriorShip.path);
  // Each child sits at its own height in the cockpit (their heads differ).
  if (_characterSelected) {
    // The offset is taken from the current height, so running this set-up twice would lower the
    // child twice.
    Vec3 p = _characterSelected->obj().LocalPosition();
    if (character == Profiles::Profile::Character::Odrin) p.y -= 0.04f;
    if (character == Profiles::Profile::Character::Mina) p.y -= 0.06f;
    if (character == Profiles::Profile::Character::Bastel) p.y -= 0.08f;
    _characterSelected->obj().SetLocalPosition(p);
    // A mix time of 0 makes the two faces switch at once instead of blending. The face plays on
    // track 1 and the body on track 0, so they can change separately.
    _characterSelected->SetMix("face_happy", "face_normal", 0);
    _characterSelected->SetMix("face_normal", "face_happy", 0);
    _characterSelected->SetAnimation(0, "ship_idle", true);
    _characterSelected->SetAnimation(1, "face_normal", true);
  }
  if (_mask) _mask->SetActive(false);
  for (size_t i = 0; i < _colliders.size(); ++i)
    if (_colliders[i] && i < cfg._sizeColliders.size()) _colliders[i]->size = cfg._sizeColliders[i];
}

void Controller::Start2() {
  if (!_valid) return;  // the load error has been logged; nothing to race on
  SetUpShip();
  // A kinematic body ignores gravity and forces, which keeps the aircraft at its start height
  // until Update2 releases it on the first press.
  if (Player && Player->RB2D) Player->RB2D->SetKinematic(true);
  if (engine::Camera* cam = engine::Camera::Main()) _posPlayer = Vec3(cam->ViewportToWorld(_initPos.xy()), 0);
  if (Player) Player->obj().SetPosition(_posPlayer);
  // Nearer layers move faster: clouds run at half the floor's speed and the background at a
  // quarter. ModifySingleParallax halves it again for the second background, so a base of 8 gives
  // 8, 4, 2 and 1.
  _floorSpeed = VelocityBase;
  _cloudsSpeed = VelocityBase * 0.5f;
  _bgSpeed = VelocityBase * 0.25f;
  for (SingleParallax* p : {_floorPa.Get(), _backgroundPa.Get(), _background2Pa.Get(), _cloudsPa.Get()})
    if (p) p->TimeRecoverParallax = RecoverVelocity;
  if (_map) _mapPos = _map->LocalPosition();

  ModifyLevelSpeed(0);
  // Before the race the ground stands still while the clouds and backgrounds drift slowly.
  ModifySingleParallax(0.f, 0.1f, 0.05f);
  engine::Object* start = _levels[0]->Instantiate();
  start->name = "Segment0";
  _level = start->GetComponent<Ground>();
  if (_level) {
    // CreateLevel places the next segment relative to the last one in this list, so the start
    // segment has to be in it before the race begins.
    _instancedLevels.push_back(_level);
    _level->Init(_iterations);
  }
  _enabledHand = true;
  StartRoutine(Intro());
}

// The instruction, then the countdown, then the race.
engine::Routine Controller::Intro() {
  co_await engine::Wait::Seconds(_startDelay);
  if (_countDown) {
    _countDownId = _countDown->_onEndCountDown.Add([this] { InitGame(); }, this);
    _countDown->StartCountDown();
  } else {
    InitGame();
  }
}

void Controller::InitGame() {
  // Keeps a second call from starting another motor sound, hand and segment.
  if (StartGame || GameFinished) return;
  if (_motor) {
    _motorSource = ManagerSound::PlaySoundCustom(_motor.ptr, true);
    if (_motorSource) {
      // The source is created now but kept paused; ProgressiveVolume starts it again on the first
      // press.
      _motorSource->Pause();
      _motorSource->loop = true;
      _motorSource->obj().SetParent(object(), false);
    }
  }
  ModifyLevelSpeed(VelocityBase);
  StartRoutine(HandTutorial());
  ModifySingleParallax(_floorSpeed, _cloudsSpeed, _bgSpeed);
  // The start segment gets the same _iterations value as in Start2. The count goes down only after
  // this, so the next segment receives one less.
  if (_level) _level->Init(_iterations);
  _level = nullptr;
  --_iterations;
  // The aircraft hovers at its start height until the child's first press:
  // a child who waits for the hand does not crash into the ground at once.
  StartGame = true;
  CreateLevel();
}

void Controller::CreateLevel() {
  // Once the finish has been laid, later calls do nothing, so no segment can follow it.
  if (_endLevelCreated || GameFinished) return;
  size_t index;
  if (_endLevel) {
    index = _levels.size() - 1;
    _endLevelCreated = true;
  } else {
    // Draws a middle segment. With five entries the bounds are 1 and 4, and index 4 is the finish,
    // so this relies on the upper bound being left out of the draw.
    index = static_cast<size_t>(engine::Random::Range(1, static_cast<int>(_levels.size()) - 1));
  }
  engine::Object* o = _levels[index]->Instantiate();
  o->name = "Segment" + std::to_string(++_createdLevels);
  Ground* g = o->GetComponent<Ground>();
  float lastX = 0;
  // Searches from the newest segment back to the first one still alive, since entries may have
  // been destroyed. The new segment goes its own Weight to the right: with the last at x 18 and a
  // Weight of 20, it lands at 38. With none alive it is measured from 0.
  for (auto it = _instancedLevels.rbegin(); it != _instancedLevels.rend(); ++it)
    if (*it) {
      lastX = (*it)->obj().Position().x;
      break;
    }
  o->SetPosition(Vec3(lastX + (g ? g->Weight : 0), 0, 0));
  if (g) {
    g->Init(_iterations);
    --_iterations;
    _instancedLevels.push_back(g);
  }
  // Empty entries have to go before the count below; they would make the list look full, and
  // front() could be a dead reference.
  _instancedLevels.erase(std::remove_if(_instancedLevels.begin(), _instancedLevels.end(), [](const auto& r) { return !r; }),
                         _instancedLevels.end());
  // The limit is tested after the new segment is added, so one fewer than the limit remains: with
  // a limit of 3, the third segment pushes out the first.
  if (static_cast<int>(_instancedLevels.size()) >= _maxLevelsAtSameTime) {
    engine::Destroy(&_instancedLevels.front()->obj());
    _instancedLevels.erase(_instancedLevels.begin());
  }
}

void Controller::Update2() {
  if (!StartGame) return;
  if (engine::Input::PointerDown()) {
    _enabledHand = false;
    // The first press hands the aircraft over to physics; on later presses the body is no longer
    // kinematic and this is skipped.
    if (Player && Player->RB2D && Player->RB2D->IsKinematic()) Player->RB2D->SetKinematic(false);
    // Press and release share one tilt routine, so a new tilt has to stop the old one or both
    // would write the angle.
    _routine.Stop();
    _routine = StartRoutine(Rotation(15));
    if (Player) Player->AccelerateEngine(false);
    StartVolume(0.35f, 1);
  }
  if (engine::Input::PointerUp()) {
    _routine.Stop();
    _routine = StartRoutine(Rotation(0));
    if (Player) Player->DeAccelerateEngine();
    if (_motorSource) StartVolume(0, 0.85f);
  }
  // The clock follows the world's speed and not real time: while the aircraft is held against a
  // stopper and the speed has eased to 0.5 or below, the race makes no progress.
  if (VelocityBaseModify > 0.5f) {
    if (_currTime < _playTime) _currTime = RaceMath::AddTime(_currTime, engine::Time::DeltaTime(), _playTime);
    // Stays set once reached, so a trap that takes time off afterwards does not call the finish
    // back. With a _playTime of 60 and a _finishLead of 5, it is set just after 55.
    if (!_endLevel) _endLevel = _currTime > _playTime - _finishLead;
    if (_map) {
      _mapPos = _map->LocalPosition();
      _mapPos.x = RaceMath::MapX(_currTime, _playTime);
      _map->SetLocalPosition(_mapPos);
    }
  }
}

void Controller::FixedUpdate() {
  if (!StartGame || GameFinished || !engine::Input::PointerHeld() || !Player || !Player->RB2D) return;
  // Scaling by the step length makes the lift independent of the physics rate: a _force of 10 at
  // steps of 0.02 s gives 0.2 per step, or 10 over a second of holding.
  Player->RB2D->AddForce(Vec2(0, _force * engine::Time::FixedDeltaTime()), engine::ForceMode::Impulse);
}

engine::Routine Controller::Rotation(float v) {
  // The tilt turns the first child, not the object that carries the rigid body, so physics is not
  // disturbed.
  engine::Object* body = Player && !Player->obj().Children().empty() ? Player->obj().Children().front() : nullptr;
  if (!body) co_return;
  const float start = body->LocalRotation();
  float t = 0;
  while (t < 0.5f) {
    t += engine::Time::DeltaTime();
    // The factor reaches 1 after half a second: from 0 to 15 degrees, the angle is 7.5 at 0.25 s.
    // The last pass is capped at 1, so it ends exactly on v.
    body->SetLocalRotation(start + (v - start) * std::min(1.f, 2 * t));
    co_await engine::Wait::NextFrame();
  }
}

void Controller::StartVolume(float maxVolume, float time) {
  // One fade at a time, otherwise a press and a release would both write the volume.
  _audioRoutine.Stop();
  _audioRoutine = StartRoutine(ProgressiveVolume(_motorSource, maxVolume, time));
}

engine::Routine Controller::ProgressiveVolume(engine::Ref<engine::AudioSource> s, float maxVolume, float time) {
  if (!s) co_return;
  if (!s->IsPlaying()) s->Play();
  const float from = s->volume;
  float t = 0;
  // The source can be destroyed during a fade, so it is tested again on each pass. A fade to 0
  // leaves it playing silently, and a time of 0 leaves the volume as it was.
  while (t < time && s) {
    t += engine::Time::DeltaTime();
    // From where it is, so a quick press after a release does not click.
    s->volume = from + (maxVolume - from) * std::clamp(t / time, 0.f, 1.f);
    co_await engine::Wait::NextFrame();
  }
}

engine::Routine Controller::VelocityModify(float desired) {
  // RecoverVelocity is used here as a duration in seconds. Going from 4 to 8 with a value of 2,
  // the speed is 6 after one second; with a value of 0 the loop is skipped and the speed is set at
  // once.
  const float start = VelocityBaseModify;
  float t = 0;
  while (t < RecoverVelocity) {
    t += engine::Time::DeltaTime();
    VelocityBaseModify = start + (desired - start) * std::clamp(RecoverVelocity > 0 ? t / RecoverVelocity : 1.f, 0.f, 1.f);
    co_await engine::Wait::NextFrame();
  }
  VelocityBaseModify = desired;
}

void Controller::ModifyLevelSpeed(float v) {
  // The new change starts from the speed reached so far, so interrupting an old one causes no
  // jump.
  _velocityRoutine.Stop();
  _velocityRoutine = StartRoutine(VelocityModify(v));
}

void Controller::ModifySingleParallax(std::optional<float> floor, std::optional<float> clouds, std::optional<float> bg) {
  if (_floorPa) _floorPa->ModifySpeed(floor);
  if (_cloudsPa) _cloudsPa->ModifySpeed(clouds);
  if (_backgroundPa) _backgroundPa->ModifySpeed(bg);
  // An empty value is passed on as empty, because halving it would mean reading a value that is
  // not there.
  if (_background2Pa) _background2Pa->ModifySpeed(bg ? std::optional<float>(*bg * 0.5f) : std::nullopt);
}

void Controller::EnableWolfIndicator(bool b) {
  // Ignored outside the race, which is why EndLevelRoutine, having cleared StartGame, switches the
  // indicator off directly.
  if (!StartGame || !WolfIndicator) return;
  WolfIndicator->obj().SetActive(b);
}

void Controller::DestroyObject(engine::Object* gm, float time) {
  if (gm) engine::Destroy(gm, time);
}

void Controller::StopRoutines() {
  // Without this, an earlier impact would still wake from its wait and set the speed back to
  // VelocityBase in the middle of the new one.
  _modifySpeed.Stop();
  _wolfRoutine.Stop();
  // Stopping the fade freezes the motor at its present volume until StartVolume is called again.
  _audioRoutine.Stop();
  for (SingleParallax* p : {_floorPa.Get(), _backgroundPa.Get(), _background2Pa.Get(), _cloudsPa.Get()})
    if (p) p->_routine.Stop();
  _velocityRoutine.Stop();
}

void Controller::AcceleratePlayer() {
  if (!StartGame) return;
  CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION);
  // Has to come before the new ImpactModifySpeed is started, since it stops the routine held in
  // _modifySpeed.
  StopRoutines();
  if (_characterSelected) {
    _characterSelected->SetAnimation(1, "face_happy", true);
    _characterSelected->AddAnimation(1, "face_normal", true, 1);
    _characterSelected->SetAnimation(0, "ship_accelerate", false);
    _characterSelected->AddAnimation(0, "ship_idle", true, 0);
  }
  if (Player && !Player->obj().Children().empty())
    if (CodeAnimation* tw = CodeAnimation::Instance.Get())
      tw->Animate(Player->obj().Children().front(), 0.25f, Curve::SOFT_LOOP, 0, 1.2f);
  // The bonus is two seconds of race progress, so it also moves the map marker on and brings the
  // finish nearer.
  _currTime = RaceMath::AddTime(_currTime, 2, _playTime);
  ProgressEffects::WinParticlesBurst(PlayerPosition(), true);
  _modifySpeed = StartRoutine(ImpactModifySpeed(_incrementedVelocity, false));
  if (Player) Player->AccelerateEngine(true);
}

void Controller::DesacceleratePlayer() {
  if (!StartGame) return;
  CharacterExpressions::PlayCharacterExpression(Expr::IMPACT);
  engine::Device::Vibrate();
  StopRoutines();
  ProgressEffects::WrongOverlayFlash(true);
  if (_characterSelected) {
    _characterSelected->SetAnimation(1, "face_surprise", true);
    _characterSelected->AddAnimation(1, "face_normal", true, 1);
    _characterSelected->SetAnimation(0, "ship_stop", false);
    _characterSelected->AddAnimation(0, "ship_idle", true, 0);
  }
  if (Player && !Player->obj().Children().empty())
    if (CodeAnimation* tw = CodeAnimation::Instance.Get())
      tw->Animate(Player->obj().Children().front(), 0.25f, Curve::SOFT_LOOP, 0, 0.85f);
  // The trap costs two seconds of progress, the mirror of the bonus in AcceleratePlayer.
  _currTime = RaceMath::AddTime(_currTime, -2, _playTime);
  _modifySpeed = StartRoutine(ImpactModifySpeed(_reducedVelocity, true));
  if (_inGameCharacterWolf) _inGameCharacterWolf->StartWinAnimation(true, false);
  if (Player) Player->DeAccelerateEngine();
}

engine::Routine Controller::ImpactModifySpeed(std::optional<float> v, bool trapImpact) {
  ModifyLevelSpeed(static_cast<float>(RaceMath::Whole(v.value_or(0))));
  // With no speed or a speed of 0 the level eases to a stop and stays there: the layers, the wolf
  // and the return to VelocityBase below are skipped.
  if (!v || *v == 0) co_return;
  _floorSpeed = *v;
  _cloudsSpeed = *v * 0.5f;
  _bgSpeed = *v * 0.25f;
  ModifySingleParallax(_floorSpeed, _cloudsSpeed, _bgSpeed);
  // The routine runs on the wolf, but its handle is kept here so that StopRoutines can end it on
  // the next impact.
  if (Wolf) _wolfRoutine = Wolf->StartRoutine(Wolf->Movement(trapImpact));
  // The easing to the new speed takes this same time, so the world has just reached it when the
  // way back to VelocityBase begins.
  co_await engine::Wait::Seconds(RecoverVelocity);
  ModifyLevelSpeed(VelocityBase);
  _floorSpeed = VelocityBase;
  _cloudsSpeed = VelocityBase * 0.5f;
  _bgSpeed = VelocityBase * 0.25f;
  ModifySingleParallax(_floorSpeed, _cloudsSpeed, _bgSpeed);
}

engine::Routine Controller::HandTutorial() {
  Main* hub = Main::Instance.Get();
  if (!hub || !hub->HandTemplate || !_enabledHand) co_return;
  Vec3 at(0, 0, -1);
  if (engine::Camera* cam = engine::Camera::Main()) at = Vec3(cam->ViewportToWorld({0.5f, 0.5f}), -1);
  _handObject = Hand::Spawn(*hub->HandTemplate.ptr, at);
  _handObject->obj().name = "TutorialHand";
  // The flag is read once per round, so after a press the hand finishes its current click and
  // release before it is removed. The object is tested again after the waits because it may have
  // been destroyed meanwhile.
  while (_enabledHand && _handObject) {
    Hand* h = _handObject.Get();
    co_await h->Click(0.2f);
    if (!_handObject) break;
    co_await engine::Wait::Seconds(0.6f);
    if (!_handObject) break;
    co_await _handObject->Release(0.1f);
    co_await engine::Wait::Seconds(0.5f);
  }
  if (_handObject) engine::Destroy(&_handObject->obj());
}

void Controller::EndLevel(Vec3 pos, Vec3 crashPos) {
  // The first call decides the ending; later ones are dropped, so the result is worked out once.
  if (_ended) return;
  _ended = true;
  StartRoutine(EndLevelRoutine(pos, crashPos));
}

engine::Routine Controller::EndLevelRoutine(Vec3 pos, Vec3 crashPos) {
  if (_map && _map->Parent()) _map->Parent()->SetActive(false);
  // Pending speed changes have to stop first, or one of them could set the world moving again
  // after the zero speeds below.
  StopRoutines();
  co_await engine::Wait::NextFrame();
  ModifyLevelSpeed(0);
  ModifySingleParallax(0.f, 0.f, 0.f);
  // From here Update2 and FixedUpdate ignore input, and bonuses, traps and new stopper contacts
  // have no effect.
  StartGame = false;
  _enabledHand = false;
  // A static body no longer falls or reacts to forces, so physics does not fight the tween that
  // flies the aircraft to its end position.
  if (Player && Player->RB2D) Player->RB2D->SetType(engine::BodyType::Static);
  if (Wolf) Wolf->WolfStop();
  // Both positions are read before the closing tweens start, so the result rests on where the two
  // were at the finish and not on the animation.
  const float wolfX = Wolf ? Wolf->obj().Position().x : 0.f;
  const float playerX = PlayerPosition().x;
  StartVolume(0, 0.25f);
  _winGame = RaceMath::Won(playerX, wolfX);
  if (_winGame) {
    CharacterExpressions::PlayCharacterExpression(Expr::WIN);
    ProgressEffects::WinGameSoundFX();
    if (_characterSelected) {
      _characterSelected->SetAnimation(1, "face_happy", true);
      _characterSelected->SetAnimation(0, "ship_win", true);
    }
    if (_inGameCharacterWolf) _inGameCharacterWolf->StartLoseAnimation(true);
  } else {
    ProgressEffects::LoseGameSoundFX();
    if (_characterSelected) {
      _characterSelected->SetAnimation(1, "face_bad", true);
      _characterSelected->SetAnimation(0, "sad", true);
    }
    if (_inGameCharacterWolf) _inGameCharacterWolf->StartWinAnimation(true, true);
    // The craft's gloating wiggle carries the event that plays the wolf's win voice (once).
    if (Wolf && Wolf->_skeletonObject) {
      Wolf->_skeletonObject->SetAnimation(0, "win", false);
      Wolf->_skeletonObject->AddAnimation(0, "idle", true, 0);
    }
  }
  if (_mask) _mask->SetActive(false);
  // Whoever is ahead takes 2 s to reach the end position and the other 2.5 s; the player's own
  // tween below uses the opposite test. At equal x the player counts as ahead.
  const float d = wolfX > playerX ? 2.f : 2.5f;
  CodeAnimation* tw = CodeAnimation::Instance.Get();
  if (Wolf && tw) {
    engine::Object* w = &Wolf->obj();
    if (_winGame) {
      Wolf->EngineFailure();
      if (!_instancedLevels.empty() && _instancedLevels.back()) w->SetParent(&_instancedLevels.back()->obj(), true);
      // The beaten wolf's crash is split in two: x moves evenly for half of d, while the drop
      // starts halfway through that and ends with it. With d at 2.5, x takes 1.25 s and the drop
      // runs from 0.625 s to 1.25 s.
      tw->Animate(w, d * 0.5f, Curve::LINEAR, 0, {}, {}, {}, crashPos.x);
      tw->Animate(w, d * 0.25f, Curve::IN_CUBIC, d * 0.25f, {}, {}, {}, {}, crashPos.y, {}, -80.f);
    } else {
      tw->Animate(w, d, Curve::LINEAR, 0, {}, {}, {}, pos.x, pos.y);
    }
  }
  EnableWolfIndicator(false);
  if (WolfIndicator) WolfIndicator->obj().SetActive(false);
  if (Player && tw) tw->Animate(&Player->obj(), playerX >= wolfX ? 2.f : 2.5f, Curve::LINEAR, 0, {}, {}, {}, pos.x, pos.y);
  if (_winGame) {
    // This wait matches the length of the wolf's fall, so the camera shakes as it hits. With d at
    // 2.5 the burst follows 0.5 s later and End comes 1.75 s after that, 3.5 s in total.
    co_await engine::Wait::Seconds(d * 0.5f);
    if (CameraShake) CameraShake->CustomImmediateShake(0.25f, Curve::SOFT_LOOP, engine::Random::Range(-0.25f, 0.25f),
                                                      engine::Random::Range(-0.75f, 0.75f), 2);
    co_await engine::Wait::Seconds(3 - d);
    ProgressEffects::WinParticlesBurst(Vec3(0, 0, 0), true);
    co_await engine::Wait::Seconds(1.75f);
  } else {
    // A loss has no crash to wait for, but the flights still need time to finish: with d at 2 the
    // two waits make 3.25 s, longer than the slower 2.5 s flight.
    co_await engine::Wait::Seconds(3 - d * 0.5f);
    co_await engine::Wait::Seconds(1.25f);
  }
  End(_winGame);
  // The 0.25 s fade started above is long over by now, so the motor is silent when its source is
  // removed.
  if (_motorSource) {
    _motorSource->Stop();
    engine::Destroy(&_motorSource->obj());
  }
}

// Clearing the flag is enough: HandTutorial leaves its loop and destroys the hand itself.
void Controller::End2() { _enabledHand = false; }

}  // namespace Running
