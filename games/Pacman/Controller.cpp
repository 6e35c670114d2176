/*
 * Runs a game of several mazes, from picking each one to the final count of the pots. SelectLevel
 * builds a maze, and CanMove turning true opens play; FixedUpdate then steers the child's marble
 * while AddPoints counts each pickup and sends it flying to a pot. CheckList notices the emptied
 * maze and starts ChangeMaze, which either swaps in the next maze or hands over to EndRoutine. The
 * long steps are routines that overlap, so they share state through CanMove, StartedGame, _ended
 * and _enabledHand, and check their references again after waiting.
 */
#include "games/Pacman/Controller.h"

#include <algorithm>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/scenes/Fade.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "finish/MarblesAnimationEnd.h"
#include "gameframe/character/InGameCharacter.h"
#include "gameframe/hand/CommandTeleport.h"
#include "gameframe/hand/CommandTravel.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/Pacman/FSMWolf.h"
#include "games/Pacman/Item.h"
#include "games/Pacman/LevelCreator.h"
#include "games/Pacman/Steering.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tilemap/GridAgent.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(Pacman::Controller)

namespace Pacman {

using engine::Vec2;
using engine::Vec3;
using Curve = CodeAnimation::CurveType;

void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("_wolf", &Controller::_wolf)
      .Add("_levels", &Controller::_levels)
      .Add("_playerText", &Controller::_playerText)
      .Add("_wolfText", &Controller::_wolfText)
      .Add("CurrLvl", &Controller::CurrLvl)
      .Add("_one", &Controller::_one)
      .Add("_two", &Controller::_two)
      .Add("Items", &Controller::Items)
      .Add("_playerCounter", &Controller::_playerCounter)
      .Add("_wolfCounter", &Controller::_wolfCounter)
      .Add("Player", &Controller::Player)
      .Add("_playerTrail", &Controller::_playerTrail)
      .Add("_trailColors", &Controller::_trailColors)
      .Add("_playerLooks", &Controller::_playerLooks)
      .Add("_smooth", &Controller::_smooth)
      .Add("_speedBall", &Controller::_speedBall)
      .Add("_srIconPlayer", &Controller::_srIconPlayer)
      .Add("_inGameCharacter", &Controller::_inGameCharacter)
      .Add("CanMove", &Controller::CanMove)
      .Add("StartedGame", &Controller::StartedGame)
      .Add("_wolfPot", &Controller::_wolfPot)
      .Add("_pelloPot", &Controller::_pelloPot)
      .Add("_wolfPotSparkle", &Controller::_wolfPotSparkle)
      .Add("_pelloPotSparkle", &Controller::_pelloPotSparkle)
      .Add("_potCapacity", &Controller::_potCapacity)
      .Add("_potScale", &Controller::_potScale)
      .Add("_anim", &Controller::_anim)
      .Add("_enabledHand", &Controller::_enabledHand)
      .Add("_sound", &Controller::_sound)
      .Add("GlassHit", &Controller::GlassHit)
      .Add("_current", &Controller::_current)
      .Add("PlayedMazes", &Controller::PlayedMazes)
      .Add("_ended", &Controller::_ended);
}

// ---- set-up -----------------------------------------------------------------

void Controller::Awake() {
  Instance = this;
  _enabledHand = true;
  // The character's number is the index into _trailColors and _playerLooks; without a current
  // profile it is Pello's. An index past the end of a list leaves that part of the marble as the
  // scene set it.
  const auto character = static_cast<size_t>(ManagerUser::CurrentProfile ? ManagerUser::CurrentProfile->CharacterProfile
                                                                         : Profiles::Profile::Character::Pello);
  if (Player) {
    if (!_playerTrail) _playerTrail = Player->GetComponentInChildren<engine::TrailRenderer>(true);
    if (_playerTrail && character < _trailColors.size()) _playerTrail->colorGradient = _trailColors[character];
    if (character < _playerLooks.size())
      if (auto* look = Player->GetComponentInChildren<engine::SpriteRenderer>(true))
        look->sprite = _playerLooks[character];
  }
  if (_srIconPlayer)
    if (Main* hub = Main::Instance.Get())
      if (auto icon = hub->GetProfileJarIcon()) _srIconPlayer->SetSprite(icon);
  if (_playerText) _playerText->SetText("0");
  if (_wolfText) _wolfText->SetText("0");
}

void Controller::OnDestroy() {
  // Cleared only if it still points here, so a controller that has registered itself since then
  // keeps its place.
  if (Instance.Get() == this) Instance = nullptr;
  if (_invoker) _invoker->ClearQueue();
}

void Controller::Start2() {
  if (_inGameCharacter)
    if (Main* hub = Main::Instance.Get())
      if (auto data = hub->GetProfileDataAsset()) _inGameCharacter->SetSkeleton(data);
  // A scene that lost its maze list cannot be played; say so and stand.
  if (_levels.size() < static_cast<size_t>(Iterations + 1)) {
    // ChangeMaze plays Iterations + 1 mazes and SelectLevel uses up one entry for each, so a
    // shorter list would run out before the end.
    engine::Log::Error("Pacman: _levels holds " + std::to_string(_levels.size()) + " mazes, a game needs " +
                       std::to_string(Iterations + 1));
    return;
  }
  SelectLevel();
}

void Controller::SelectLevel() {
  if (_levels.empty()) return;
  const int i = engine::Random::Range(0, static_cast<int>(_levels.size()));
  // Copied before the erase, which would otherwise remove the entry while it is still needed.
  // Erasing it keeps the same entry from being drawn twice.
  const engine::Asset<engine::Template> chosen = _levels[static_cast<size_t>(i)];
  _levels.erase(_levels.begin() + i);
  if (!chosen) return;
  engine::Object* maze = chosen->Instantiate(Vec3(obj().Position2(), 0));
  maze->name = "Maze";
  CurrLvl = maze->GetComponent<LevelCreator>();
  PlayedMazes.push_back(chosen.path);
}

// Play starts when the first maze has popped up all its marbles.
void Controller::Update2() {
  // _initDone limits this to the first maze; for later ones ChangeMaze waits for CanMove and sets
  // StartedGame itself.
  if (!_initDone && CanMove) {
    _initDone = true;
    InitGame();
  }
}

void Controller::InitGame() {
  StartedGame = true;
  if (_enabledHand) StartRoutine(HandTutorial());
}

engine::RigidBody* Controller::PlayerBody() const { return Player ? Player->GetComponent<engine::RigidBody>() : nullptr; }

void Controller::SetPositions(Vec2 player, Vec2 wolf) {
  if (Player) {
    if (auto* rb = PlayerBody()) {
      rb->SetVelocity({0, 0});
      rb->SetPosition(player);
    }
    Player->SetPosition(player);
    Player->SetActive(true);
    // Without this the trail would draw a streak from the old place to the new one.
    if (_playerTrail) _playerTrail->Clear();
  }
  // The smoothing must not carry speed from the previous maze into this one.
  _camVelocity = {0, 0, 0};
  if (_wolf) {
    engine::Object& w = _wolf->obj();
    w.SetActive(true);
    // As a child of the maze the wolf would be destroyed with it, which is why ChangeMaze detaches
    // it first.
    if (CurrLvl) w.SetParent(&CurrLvl->obj());
    // A wolf with a path agent is moved through the agent, and the plain position is only the
    // fallback. Init comes last, so it starts from the new place.
    if (_wolf->_aiPath) _wolf->_aiPath->Warp(wolf);
    else w.SetPosition(wolf);
    _wolf->Init();
  }
}

// ---- steering -----------------------------------------------------------------

void Controller::FixedUpdate() {
  engine::RigidBody* rb = PlayerBody();
  if (!rb) return;
  const float dt = engine::Time::FixedDeltaTime();
  // Any of these stops the marble at once and clears the smoothing, so the next drag begins from
  // standstill.
  if (!engine::Input::PointerHeld() || !CanMove || !StartedGame || GameFinished || _ended) {
    rb->SetVelocity({0, 0});
    _camVelocity = {0, 0, 0};
    return;
  }
  // The first drag that counts ends the tutorial: HandTutorial waits for this flag to fall.
  _enabledHand = false;
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  const Vec2 target = cam->ScreenToWorld(engine::Input::PointerPosition());
  const Vec2 here = rb->Position();
  // SmoothDamp reads and updates v, so it is kept in _camVelocity from one physics step to the
  // next.
  Vec2 v = _camVelocity.xy();
  const Vec2 next = Steering::SmoothDamp(here, target, v, _smooth, _speedBall, dt);
  _camVelocity = Vec3(v, 0);
  // The physics carries it there, so a hedge in the way stops it.
  rb->SetVelocity((next - here) * (1.f / dt));
}

// ---- collecting -----------------------------------------------------------------

void Controller::AddPoints(bool isWolf, Item* item) {
  ManagerSound::PlaySound(_sound.ptr, true);
  // The point counts at the pickup, not at the landing, so the score does not depend on the flight
  // finishing.
  int& counter = isWolf ? _wolfCounter : _playerCounter;
  ++counter;
  if (engine::Text* label = isWolf ? _wolfText.Get() : _playerText.Get()) label->SetText(std::to_string(counter));
  StartRoutine(FlyToPot(item, isWolf ? _wolfPot : _pelloPot, isWolf ? _wolfPotSparkle : _pelloPotSparkle));
}

engine::Routine Controller::FlyToPot(engine::Ref<Item> item, engine::Ref<engine::Object> pot,
                                     engine::Ref<engine::ParticleSystem> sparkle) {
  if (!item || !pot) co_return;
  // Detached from the maze, because ChangeMaze destroys the maze 0.8 s after the last pickup,
  // while that marble needs 1.2 s to reach the pot.
  item->obj().SetParent(nullptr);
  co_await engine::Wait::Seconds(0.2f);
  if (!item || !pot || !CodeAnimation::Instance) co_return;
  CodeAnimation& tween = *CodeAnimation::Instance;
  item->StopPulse();
  // Read after the pulse has stopped, as the pot size is a share of it: 0.25 of a scale of 0.8
  // gives 0.2.
  const float s = item->obj().LocalScale().x;
  const Vec2 p = pot->Position2();
  // Height and sideways motion are separate tweens that add up to an arc: half a second up, half a
  // second down, and one steady second across.
  tween.Animate(&item->obj(), 0.5f, Curve::OUT_QUAD, 0, {}, {}, {}, {}, p.y + 3.5f);
  // A little to either side of the pot's middle, so the marbles heap up instead
  // of balancing in one tower.
  const float x = p.x + engine::Random::Range(-0.3f, 0.3f);
  engine::RoutineHandle across = tween.Animate(&item->obj(), 1.f, Curve::LINEAR, 0, {}, {}, {}, x);
  co_await engine::Wait::Seconds(0.5f);
  if (!item || !pot) co_return;
  engine::RoutineHandle down = tween.Animate(&item->obj(), 0.5f, Curve::IN_QUAD, 0, {}, {}, {}, {}, p.y + 1.05f);
  engine::RoutineHandle shrink = tween.Animate(&item->obj(), 0.5f, Curve::LINEAR, 0, _potScale * s, _potScale * s);
  co_await engine::Wait::Seconds(0.5f);
  if (!item || !pot) co_return;
  // The tweens end here: one more step of theirs after the move into the pot
  // would set the marble's place in the pot's own (scaled) space.
  for (engine::RoutineHandle* h : {&across, &down, &shrink}) CodeAnimation::Stop(*h);
  // Sets the exact end values, since the stopped tweens may have been just short of them.
  item->obj().SetPosition(Vec2(x, p.y + 1.05f));
  item->obj().SetLocalScale(Vec3(_potScale * s, _potScale * s, 1));
  // Marbles gather under the pot's first child if it has one, otherwise under the pot itself.
  engine::Object* heap = pot->Children().empty() ? pot.Get() : pot->Children().front();
  // With a capacity of 90, the marble that finds 89 children still settles, and the one that finds
  // 90 melts away.
  if (static_cast<int>(heap->Children().size()) < _potCapacity) {
    item->AddToPot();
    item->obj().SetParent(heap);
  } else {
    // A full pot: the marble sinks into the heap instead of piling over the rim.
    tween.Animate(&item->obj(), 0.3f, Curve::IN_BACK, 0.25f, 0.f, 0.f);
    // The delay outlasts the shrinking, so the marble is gone from sight before it is destroyed.
    engine::Destroy(&item->obj(), 0.6f);
  }
  co_await engine::Wait::Seconds(0.2f);
  ManagerSound::PlaySound(GlassHit.ptr, true);
  if (sparkle) sparkle->Play();
}

void Controller::CheckList(Item* it) {
  // Dead references go too, since one left behind would keep the list from ever becoming empty.
  std::erase_if(Items, [&](const engine::Ref<Item>& m) { return !m || m.Get() == it; });
  // CanMove also guards against a second start: once the change has begun, further calls with an
  // empty list return here.
  if (!Items.empty() || !CanMove) return;
  CanMove = false;
  StartedGame = false;
  ++CurrentLevel;
  StartRoutine(ChangeMaze());
}

engine::Routine Controller::ChangeMaze() {
  _current += 1;
  if (_inGameCharacter) _inGameCharacter->StartWinAnimation(true, false);
  if (Player) ProgressEffects::WinParticlesBurst(Vec3(Player->Position2(), 0), true);
  // _current was just raised, so with Iterations at 2 the first two emptied mazes give 1 and 2 and
  // lead to another, and the third gives 3 and ends the game.
  if (_current > static_cast<float>(Iterations)) {
    co_await EndRoutine();
    co_return;
  }
  co_await engine::Wait::Seconds(0.7f);
  if (Fade* fade = Fade::Instance.Get()) fade->FadeTo(_one, _two, Fade::Option::Standard, 0.2f, 0.3f);
  // Must come before the maze is destroyed, or the wolf would go with it; SetPositions attaches it
  // to the next maze.
  if (_wolf) _wolf->obj().SetParent(nullptr);
  co_await engine::Wait::Seconds(0.1f);
  if (CurrLvl) engine::Destroy(&CurrLvl->obj());
  CurrLvl = nullptr;
  SelectLevel();
  // CheckList set CanMove to false, so this holds until the new maze opens play.
  co_await engine::Wait::Until([this] { return CanMove; });
  StartedGame = true;
}

// ---- the end ------------------------------------------------------------------------

engine::Routine Controller::EndRoutine() {
  // Steering stops from here on, as FixedUpdate checks this flag.
  _ended = true;
  if (_playerTrail) _playerTrail->obj().SetActive(false);
  if (_wolf) _wolf->obj().SetActive(false);
  if (Player) Player->SetActive(false);
  // The last marble needs about 1.4 s from pickup to its landing sound, so it is in the pot before
  // the heaps are frozen.
  co_await engine::Wait::Seconds(2.f);
  for (const auto& pot : {_wolfPot, _pelloPot}) {
    if (!pot) continue;
    for (auto* body : pot->GetComponentsInChildren<engine::RigidBody>()) {
      // Kinematic bodies ignore gravity and pushes, so with their speeds cleared the heaps keep
      // their shape during the closing animation.
      body->SetType(engine::BodyType::Kinematic);
      body->SetVelocity({0, 0});
      body->SetAngularVelocity(0);
      body->SetFreezeRotation(true);
    }
  }
  // A tie goes to the child: 40 against 40 is a win.
  const bool win = _playerCounter >= _wolfCounter;
  if (_anim) co_await _anim->Show(win);
  End(win);
}

void Controller::End2() {
  // Lets a waiting HandTutorial run on and remove the hand, even if the child never dragged.
  if (_handObject) _enabledHand = false;
  if (CurrLvl) CurrLvl->obj().SetActive(false);
}

void Controller::Restart2() { Transition::Load("Pacman"); }

// ---- the tutorial hand ----------------------------------------------------------------

engine::Routine Controller::HandTutorial() {
  Main* hub = Main::Instance.Get();
  if (!hub || !hub->HandTemplate || !Player) co_return;
  const Vec2 at = Player->Position2();
  _hand = Hand::Spawn(*hub->HandTemplate.ptr, Vec3(at, -1));
  if (!_hand) co_return;
  _handObject = &_hand->obj();
  _handObject->name = "TutorialHand";
  _invoker = std::make_unique<HandInvoker>(_hand.Get());
  // Onto the marble, drag it along the corridor and let go; again.
  _invoker->AddCommand(std::make_shared<CommandTeleport>(Vec3(at, -1), Hand::HandAnimation::Idle));
  // Drags 1.5 units to the right in half a second; the next command returns to the start in a
  // tenth, ready for the loop to repeat.
  _invoker->AddCommand(std::make_shared<CommandTravel>(Vec3(at + Vec2(1.5f, 0), -1), 0.5f, Hand::HandAnimation::HoldAndRelease));
  _invoker->AddCommand(std::make_shared<CommandTravel>(Vec3(at, -1), 0.1f, Hand::HandAnimation::Idle));
  // The loop runs as its own routine, which leaves this one free to wait for the flag.
  StartRoutine(_invoker->ExecuteLoop());
  co_await engine::Wait::Until([this] { return !_enabledHand; });
  // The queue is emptied before the hand is destroyed, because its commands act on that hand.
  if (_invoker) _invoker->ClearQueue();
  if (_handObject) engine::Destroy(_handObject.Get());
}

}  // namespace Pacman
