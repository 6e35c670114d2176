/*
 * Runs the race as routines that share a few flags and one clock. The end of the countdown calls
 * StartGame, which starts the spawners, the clock and the background. BarMovement advances
 * _currTime, and Update2 and the spawners compare it with _gameTime to stop spawning four seconds
 * early. Update2 turns drags into lane changes, one at a time, with the Lanes helpers choosing the
 * target. The race finishes through Win when the clock runs out or through DiePlayer when the
 * lives do; both set GameFinished first, so the other path stays shut while the ending plays.
 */
#include "games/SubmarineRace/Controller.h"

#include <algorithm>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/hand/CommandTeleport.h"
#include "gameframe/hand/CommandTravel.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/movers/CameraStaticParallax.h"
#include "gameframe/progress/CameraShake.h"
#include "gameframe/progress/FullScreenCountDown.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/SubmarineRace/Lanes.h"
#include "games/SubmarineRace/ObjectMove.h"
#include "games/SubmarineRace/PlayerController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Field.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(SubmarineRace::Controller)

namespace SubmarineRace {

using engine::Vec2;
using engine::Vec3;
using Expr = CharacterExpressions::ExpressionType;
using Who = CharacterExpressions::CharacterID;
using Curve = CodeAnimation::CurveType;

void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("DebugMode", &Controller::DebugMode)
      .Add("_gameTime", &Controller::_gameTime)
      .Add("_progressBar", &Controller::_progressBar)
      .Add("_gameStarted", &Controller::_gameStarted)
      .Add("_stopSpawn", &Controller::_stopSpawn)
      .Add("_countDown", &Controller::_countDown)
      .Add("_bg", &Controller::_bg)
      .Add("_enemiesTimeStart", &Controller::_enemiesTimeStart)
      .Add("_spawnTime", &Controller::_spawnTime)
      .Add("_enemy", &Controller::_enemy)
      .Add("_waysPos", &Controller::_waysPos)
      .Add("_spawnPosX", &Controller::_spawnPosX)
      .Add("CameraShake", &Controller::CameraShake)
      .Add("_player", &Controller::_player)
      .Add("_movementDetect", &Controller::_movementDetect)
      .Add("_timeMoving", &Controller::_timeMoving)
      .Add("_impact", &Controller::_impact)
      .Add("_dash", &Controller::_dash)
      .Add("_bubblesBG", &Controller::_bubblesBG)
      .Add("_initPos", &Controller::_initPos)
      .Add("_bubbles", &Controller::_bubbles)
      .Add("_pressedY", &Controller::_pressedY)
      .Add("_isDragging", &Controller::_isDragging)
      .Add("_isMoving", &Controller::_isMoving)
      .Add("_hearths", &Controller::_hearths)
      .Add("_brokeHearth", &Controller::_brokeHearth)
      .Add("_hearthPS", &Controller::_hearthPS)
      .Add("_lives", &Controller::_lives)
      .Add("_point", &Controller::_point)
      .Add("_pointParent", &Controller::_pointParent)
      .Add("_pointSpawn", &Controller::_pointSpawn)
      .Add("_tutorialCheck", &Controller::_tutorialCheck)
      .Add("_currTime", &Controller::_currTime)
      .Add("_lane", &Controller::_lane)
      .Add("_enemiesSpawned", &Controller::_enemiesSpawned)
      .Add("_pointsSpawned", &Controller::_pointsSpawned)
      .Add("_lastSpawnTime", &Controller::_lastSpawnTime);
}

void Controller::Awake() {
  Instance = this;
  // A race needs lanes, one heart per life and the two templates; a scene
  // without them is refused here (an error naming the field, the game does
  // not start) rather than failing in the middle of a race.
  if (std::string problem = ConfigurationError(); !problem.empty()) {
    engine::Log::Error("scenes/SubmarineRace.json: SubmarineRace::Controller." + problem);
    SetEnabled(false);
    return;
  }
  // The profile's skeleton data goes in before the animations below are set on it.
  if (_player)
    if (Main* hub = Main::Instance.Get())
      if (auto data = hub->GetProfileDataAsset()) _player->SetSkeletonData(data);
  if (_player) {
    // Swimming and the face are on separate tracks, so Win can change the face without restarting
    // the swim.
    _player->SetAnimation(0, "scuba_swim", true);
    _player->SetAnimation(1, "face_normal", true);
  }
  if (_bubblesBG) {
    if (engine::AudioSource* src = ManagerSound::PlaySoundCustom(_bubblesBG.ptr, true)) {
      // The source is kept as well as parented, because End2 stops it by that reference.
      src->obj().SetParent(&obj());
      _audioSource = src;
    }
  }
}

std::string Controller::ConfigurationError() const {
  // The tutorial hand travels to lanes 2 and 0, so index 2 must exist.
  if (_waysPos.size() < 3) return "_waysPos: needs at least three lanes, has " + std::to_string(_waysPos.size());
  // Lanes::Up and Lanes::Down step through indexes, so a higher index has to mean a higher lane.
  if (!std::is_sorted(_waysPos.begin(), _waysPos.end())) return "_waysPos: lanes must be listed lowest first";
  // CollisionDetected uses the remaining lives as an index into the hearts. Two hearts for three
  // lives are refused; spare hearts are accepted.
  if (static_cast<int>(_hearths.size()) < _lives)
    return "_hearths: " + std::to_string(_hearths.size()) + " hearts for " + std::to_string(_lives) + " lives";
  if (!_enemy) return "_enemy: no creature template";
  if (!_point) return "_point: no collectible template";
  if (!_player || !_player->obj().Parent()) return "_player: the diver must sit in its group";
  return {};
}

void Controller::OnDestroy() {
  // Instance is cleared only while it still points here, so a controller that has since taken its
  // place is kept.
  if (Instance.Get() == this) Instance = nullptr;
  // The callback added in Start2 captures this and must not outlive it; the same pointer serves as
  // the key for removal.
  if (_countDown) _countDown->_onEndCountDown.RemoveAll(this);
  if (_handInvoker) _handInvoker->ClearQueue();
}

// Lane changes move this parent rather than the skeleton's own object, so Win can animate the
// diver separately. The result can be null, and callers check it.
engine::Object* Controller::DiverGroup() const { return _player ? _player->obj().Parent() : nullptr; }

void Controller::Start2() {
  engine::Object* group = DiverGroup();
  if (group && _initPos) group->SetPosition(Vec3(_initPos->Position2(), 0));
  if (group) {
    // The group is not snapped to the lane; the first move simply starts from its actual height.
    // This has to follow the placement above, or the lane would be picked from the old position.
    _lane = Lanes::Nearest(_waysPos, group->Position().y);
    // Where the diver swims is known only now that it has been placed.
    if (auto* pc = group->GetComponent<PlayerController>()) pc->TakeInitialX();
  }
  // With the default 3, SpawnEnemies waits 6 s before its first creature.
  _enemiesTimeStart *= 2;
  if (Main* hub = Main::Instance.Get(); hub && hub->HandTemplate && group) {
    _hand = Hand::Spawn(*hub->HandTemplate.ptr, Vec3(group->Position2(), -1));
    _handObject = &_hand->obj();
    _handObject->name = "TutorialHand";
    _handInvoker = std::make_unique<HandInvoker>(_hand.Get());
    _handObject->SetActive(false);
  }
  if (_countDown) _countDown->_onEndCountDown.Add([this] { StartGame(); }, this);
  StartRoutine(Tutorial());
}

void Controller::StartGame() {
  // A second call would start another clock and another pair of spawners.
  if (_gameStarted || GameFinished) return;
  _gameStarted = true;
  // The handles are kept so that a spawner can be stopped in the middle of a wait, not just at its
  // next loop check.
  _spawnEnemies = StartRoutine(SpawnEnemies());
  _spawnPoints = StartRoutine(SpawnPoint());
  StartRoutine(BarMovement());
  StartBackground();
}

// ---- swipes ----------------------------------------------------------------

void Controller::Update2() {
  if (!_gameStarted) return;
  engine::Camera* cam = engine::Camera::Main();
  // Without a main camera y stays 0, so a drag has no travel.
  const float y = cam ? cam->ScreenToWorld(engine::Input::PointerPosition()).y : 0;
  if (engine::Input::PointerDown() && !_isMoving) {
    _pressedY = y;
    _isDragging = true;
  } else if (engine::Input::PointerUp()) {
    _isDragging = false;
  } else if (engine::Input::PointerHeld() && y != _pressedY && !_isDragging && !_isMoving) {
    // a finger that stays down starts a new swipe after each lane change
    _pressedY = y;
    // ChangeLane ends the drag and MoveToLane blocks a new one until it is done. This branch then
    // measures afresh from the finger's current height, so one long slide can cross several lanes.
    _isDragging = true;
  }
  // With a press at 1.0 and the default travel of 0.6, reaching 1.6 moves up and reaching 0.4
  // moves down.
  if (_isDragging && !_isMoving) {
    if (y >= _pressedY + _movementDetect)
      ChangeLane(true);
    else if (y <= _pressedY - _movementDetect)
      ChangeLane(false);
  }
  // With a 60 s race this fires once, as the clock passes 56.
  if (_currTime > _gameTime - 4 && !_stopSpawn) {
    _stopSpawn = true;
    _spawnEnemies.Stop();
    _spawnPoints.Stop();
  }
}

void Controller::ChangeLane(bool up) {
  // The drag ends even at the outermost lane, so a held finger has to travel the full distance
  // again before the next try.
  _isDragging = false;
  const int to = up ? Lanes::Up(_waysPos, _lane) : Lanes::Down(_waysPos, _lane);
  if (to < 0) return;  // already at the top or the bottom: no sound, no move
  ManagerSound::PlaySound(_dash.ptr, up);
  StartRoutine(MoveToLane(to, up));
}

engine::Routine Controller::MoveToLane(int lane, bool up) {
  engine::Ref<engine::Object> group = DiverGroup();
  if (!group) co_return;
  _isMoving = true;
  // Set at the start of the move, so _lane already names the target while the diver is between
  // lanes.
  _lane = lane;
  const float from = group->Position().y;
  const float to = _waysPos[static_cast<size_t>(lane)];
  float t = 0;
  while (t < _timeMoving) {
    co_await engine::Wait::NextFrame();
    // The group may have been destroyed during the wait, so it is checked again before each use.
    if (!group) co_return;
    t += engine::Time::DeltaTime();
    Vec3 p = group->Position();
    // The last frame usually overshoots the duration, for example t = 0.506 of 0.5; Along caps it,
    // so the diver lands exactly on the lane.
    group->SetPosition(Vec3(p.x, Lanes::Along(from, to, t, _timeMoving), 0));
  }
  _isMoving = false;
  // Only a completed move up finishes the tutorial; moving down leaves the hand showing.
  if (up) _tutorialCheck = true;
}

// ---- spawning --------------------------------------------------------------

Vec3 Controller::SpawnPos() const {
  // Each draw is independent, so successive spawns can share a lane. Awake's lane check keeps the
  // range from being empty.
  const int lane = engine::Random::Range(0, static_cast<int>(_waysPos.size()));
  return Vec3(_spawnPosX, _waysPos[static_cast<size_t>(lane)], 0);
}

engine::Routine Controller::SpawnEnemies() {
  co_await engine::Wait::Seconds(_enemiesTimeStart);
  // The clock is tested after each wait, so a creature due past the cutoff is not made. Update2
  // also stops this routine from outside.
  while (!_stopSpawn && _currTime <= _gameTime - 4) {
    if (engine::Object* e = _enemy->Instantiate(SpawnPos())) {
      e->name = "Creature" + std::to_string(++_enemiesSpawned);
      _lastSpawnTime = _currTime;
    }
    co_await engine::Wait::Seconds(engine::Random::Range(_spawnTime.x, _spawnTime.y));
  }
}

engine::Routine Controller::SpawnPoint() {
  co_await engine::Wait::Seconds(_pointSpawn.y);
  while (!_stopSpawn && _currTime <= _gameTime - 4) {
    // Collectibles go under _pointParent, which is where StopBackground finds them to halt their
    // drift.
    if (engine::Object* p = _point->Instantiate(SpawnPos(), _pointParent.Get())) {
      p->name = "Collectible" + std::to_string(++_pointsSpawned);
      _lastSpawnTime = _currTime;
      engine::Destroy(p, 15.f);
    }
    co_await engine::Wait::Seconds(engine::Random::Range(_pointSpawn.x, _pointSpawn.y));
  }
}

// ---- hits ------------------------------------------------------------------

void Controller::CollisionDetected() {
  // Hits that arrive during either ending cost nothing.
  if (GameFinished || _lives <= 0) return;
  ProgressEffects::WrongOverlayFlash(true);
  // After the decrement _lives is the index of the heart just lost: going from 3 to 2 breaks
  // _hearths[2], so hearts break from the back of the list.
  _lives -= 1;
  if (_lives >= 0 && _lives < static_cast<int>(_hearths.size())) {
    engine::SpriteRenderer* heart = _hearths[static_cast<size_t>(_lives)].Get();
    if (heart) {
      heart->sprite = _brokeHearth;
      if (_hearthPS) {
        _hearthPS->obj().SetPosition(Vec3(heart->obj().Position2(), 0));
        _hearthPS->Emit(30);
      }
      if (CodeAnimation::Instance) {
        // a pop from a little bigger back to its own size
        const float s = heart->obj().LocalScale().x;
        // s was read before this enlargement; it is the size the pop settles back to.
        heart->obj().SetLocalScale(s * 1.35f);
        CodeAnimation::Instance->Animate(&heart->obj(), 0.35f, Curve::OUT_BACK, 0, s, s);
      }
    }
  }
  engine::Device::Vibrate();
  if (CameraShake) CameraShake->SoftShake();
  if (_lives <= 0) StartRoutine(DiePlayer());
  if (!_impact.empty())
    ManagerSound::PlaySound(_impact[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_impact.size())))].ptr);
}

// ---- the race clock and the end ----------------------------------------------

engine::Routine Controller::BarMovement() {
  engine::Ref<engine::Object> marker = _progressBar;
  const float startX = marker ? marker->LocalPosition().x : 0;
  float t = 0;
  // This loop is the only writer of _currTime during the race. DiePlayer ends it early by setting
  // GameFinished.
  while (t < _gameTime && !GameFinished) {
    _currTime = t;
    if (marker) {
      Vec3 p = marker->LocalPosition();
      // The marker runs from startX to its mirror image: from -4 it is at 0 halfway through the
      // race and at 4 at the end.
      marker->SetLocalPosition(Vec3(startX + (-startX - startX) * (t / _gameTime), p.y, 0));
    }
    co_await engine::Wait::NextFrame();
    t += engine::Time::DeltaTime();
  }
  // A lost race must not fall through to Win.
  if (GameFinished) co_return;
  // The loop last stored a time below _gameTime, so the final value is set here.
  _currTime = _gameTime;
  if (marker) marker->SetLocalPosition(Vec3(-startX, marker->LocalPosition().y, 0));
  // The race is over when its time is up, whatever the spawners are doing.
  _stopSpawn = true;
  _spawnEnemies.Stop();
  _spawnPoints.Stop();
  co_await Win();
}

engine::Routine Controller::Win() {
  // Set before the wait, so a creature touching the diver during the celebration cannot start
  // DiePlayer.
  GameFinished = true;
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Who::NOTSET, true);
  engine::Ref<engine::SkeletonAnimation> diver = _player;
  if (diver) {
    diver->AddAnimation(0, "scuba_win", true, 0);
    diver->SetAnimation(1, "face_happy", false);
    ProgressEffects::WinParticlesBurst(Vec3(diver->obj().Position2(), 0), true);
    // At 2.9 s the animation fits within the 3 s wait before End.
    if (CodeAnimation::Instance)
      CodeAnimation::Instance->Animate(&diver->obj(), 2.9f, Curve::LINEAR, 0, {}, {}, {}, 12.f);
  }
  co_await engine::Wait::Seconds(3.f);
  End(true);
}

engine::Routine Controller::DiePlayer() {
  // These flags and stops come before the first wait: the ending takes 0.5 + 0.7 + 1.5 = 2.7 s, in
  // which the clock could otherwise run out and call Win.
  GameFinished = true;
  _stopSpawn = true;
  _spawnEnemies.Stop();
  _spawnPoints.Stop();
  StopBackground();
  ManagerSound::StopMusic();
  co_await engine::Wait::Seconds(0.5f);
  CharacterExpressions::PlayCharacterExpression(Expr::FEAR, Who::NOTSET, false);
  co_await engine::Wait::Seconds(0.7f);
  if (_player) _player->SetAnimation(2, "face_bad", false);
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Who::WOLF, false);
  co_await engine::Wait::Seconds(1.5f);
  End(false);
}

void Controller::End2() {
  // Releases a Tutorial routine still waiting for the swipe, so that it clears the queue and
  // removes the hand.
  if (_handObject) _tutorialCheck = true;
  if (_bubbles) _bubbles->Stop();
  _gameStarted = false;
  _stopSpawn = true;
  _spawnEnemies.Stop();
  _spawnPoints.Stop();
  if (_audioSource) _audioSource->Stop();
  StartRoutine(PlayerEnd());
  StopBackground();
}

engine::Routine Controller::PlayerEnd() {
  engine::Ref<engine::Object> group = DiverGroup();
  if (!group) co_return;
  const Vec3 from = group->Position();
  float t = 0;
  // Carries the diver to x = 15 at its current height over two seconds, then hides it. The
  // fraction is capped at 1 because the last frame can pass the two seconds.
  while (t < 2 && group) {
    co_await engine::Wait::NextFrame();
    if (!group) co_return;
    t += engine::Time::DeltaTime();
    group->SetPosition(Vec3::Lerp(from, Vec3(15, from.y, 0), std::min(t / 2, 1.f)));
  }
  if (_player) _player->obj().SetActive(false);
}

void Controller::StartBackground() {
  if (!_bg) return;
  for (auto* p : _bg->GetComponentsInChildren<CameraStaticParallax>(true)) p->StartParallax();
  if (auto* own = _bg->GetComponent<CameraStaticParallax>()) own->StartParallax();
}

void Controller::StopBackground() {
  if (_bg) {
    for (auto* p : _bg->GetComponentsInChildren<CameraStaticParallax>(true)) p->StopParallax();
    if (auto* own = _bg->GetComponent<CameraStaticParallax>()) own->StopParallax();
  }
  // Collectibles are frozen by zeroing their direction. Creatures are not touched here;
  // EnemyController keeps moving them.
  if (_pointParent)
    for (auto* m : _pointParent->GetComponentsInChildren<ObjectMove>(true)) m->Direction = {0, 0, 0};
}

// ---- the tutorial ----------------------------------------------------------

engine::Routine Controller::Tutorial() {
  // Started from Start2, so it first sits out the countdown.
  co_await engine::Wait::Until([this] { return _gameStarted; });
  engine::Object* group = DiverGroup();
  if (!_handObject || !group || _waysPos.size() < 3) co_return;
  _handObject->SetActive(true);
  const float x = group->Position().x;
  // The hand starts at the diver's height, then drags to lane 2 and to the lowest lane. x is read
  // once, as lane changes leave it alone.
  _handInvoker->AddCommand(std::make_shared<CommandTeleport>(Vec3(x, group->Position().y, -1), Hand::HandAnimation::Hold));
  _handInvoker->AddCommand(
      std::make_shared<CommandTravel>(Vec3(x, _waysPos[2], -1), 0.5f, Hand::HandAnimation::HoldAndRelease));
  _handInvoker->AddCommand(
      std::make_shared<CommandTravel>(Vec3(x, _waysPos[0], -1), 0.5f, Hand::HandAnimation::HoldAndRelease));
  // The loop runs as its own routine, leaving this one free to wait for the child's swipe.
  StartRoutine(_handInvoker->ExecuteLoop());
  StartRoutine(CreateTutorialEnemy());
  co_await engine::Wait::Until([this] { return _tutorialCheck; });
  // The queue is emptied before the hand is destroyed, since its commands act on that hand.
  _handInvoker->ClearQueue();
  if (_handObject) engine::Destroy(_handObject.Get());
}

engine::Routine Controller::CreateTutorialEnemy() {
  co_await engine::Wait::Seconds(3.f);
  engine::Object* group = DiverGroup();
  if (GameFinished || !group) co_return;
  // This creature uses the diver's height instead of a random lane, so the child has a reason to
  // swipe. With default times it arrives 3 s before SpawnEnemies makes its first.
  if (engine::Object* e = _enemy->Instantiate(Vec3(_spawnPosX, group->Position().y, 0))) {
    e->name = "Creature" + std::to_string(++_enemiesSpawned);
    _lastSpawnTime = _currTime;
  }
}

}  // namespace SubmarineRace
