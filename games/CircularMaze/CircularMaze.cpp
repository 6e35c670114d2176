/*
 * Runs a round maze that the player turns with a finger until the balls have rolled out. Awake
 * fills a pool of balls, which NewLevel reuses for each maze it draws from _levelTemplates. The
 * pointer's angle round the centre becomes angular velocity in FixedUpdate, and Update2 then looks
 * for balls at the exit ring. BallExit counts them and, after the last, asks for the next maze or
 * ends the game. _canMove blocks turning from that moment until the new maze is ready.
 */
#include "games/CircularMaze/CircularMaze.h"

#include "app/hub/Main.h"
#include "app/scenes/Transition.h"
#include "gameframe/character/InGameCharacter.h"
#include "gameframe/hand/CommandTeleport.h"
#include "gameframe/hand/CommandTravel.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/progress/ProgressBar.h"
#include "games/CircularMaze/CircularMazeBall.h"
#include "games/CircularMaze/TurnMath.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/HitArea.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(CircularMaze::CircularMaze)

namespace CircularMaze {

using engine::Vec2;
using engine::Vec3;

void CircularMaze::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("_startAngle", &CircularMaze::_startAngle)
      .Add("_levelTemplates", &CircularMaze::_levelTemplates)
      .Add("_ballsSprites", &CircularMaze::_ballsSprites)
      .Add("_ballPF", &CircularMaze::_ballPF)
      .Add("_ballsNumber", &CircularMaze::_ballsNumber)
      .Add("_progressBar", &CircularMaze::_progressBar)
      .Add("_pello", &CircularMaze::_pello)
      .Add("_wolf", &CircularMaze::_wolf)
      .Add("_handEnabled", &CircularMaze::_handEnabled)
      .Add("_poolBalls", &CircularMaze::_poolBalls)
      .Add("_exitedBalls", &CircularMaze::_exitedBalls)
      .Add("_walls", &CircularMaze::_walls)
      .Add("_dragging", &CircularMaze::_dragging)
      .Add("_oldAngle", &CircularMaze::_oldAngle)
      .Add("_canMove", &CircularMaze::_canMove)
      .Add("_maxTurnSpeed", &CircularMaze::_maxTurnSpeed)
      .Add("_exitRadius", &CircularMaze::_exitRadius)
      .Add("PlayedMazes", &CircularMaze::PlayedMazes);
}

void CircularMaze::Awake() {
  _handEnabled = true;
  Instance = this;
  if (!_ballPF) return;
  for (int i = 0; i < _ballsNumber; ++i) {
    engine::Object* o = _ballPF->Instantiate(&obj());
    o->name = "Ball" + std::to_string(i + 1);
    // Update2 passes over inactive balls, so a pooled ball cannot count as out before it is in
    // play.
    o->SetActive(false);
    // Every look can be drawn, the first one too.
    if (!_ballsSprites.empty())
      if (auto* look = o->GetComponentInChildren<engine::SpriteRenderer>(true))
        look->sprite = _ballsSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_ballsSprites.size())))];
    if (auto* ball = o->GetComponent<CircularMazeBall>()) _poolBalls.emplace_back(ball);
  }
}

void CircularMaze::OnDestroy() {
  // Cleared only if it still points here, so a newer maze object that has taken over Instance
  // keeps it.
  if (Instance.Get() == this) Instance = nullptr;
  if (_handInvoker) _handInvoker->ClearQueue();
}

void CircularMaze::Start2() {
  if (Main* hub = Main::Instance.Get())
    if (_pello)
      if (auto data = hub->GetProfileDataAsset()) _pello->SetSkeleton(data);
  // Each maze uses up one template, and one more than Iterations is played, since BallExit still
  // asks for another while CurrentLevel is below Iterations. With too few, neither a maze nor the
  // tutorial hand is started.
  if (_levelTemplates.size() < static_cast<size_t>(Iterations + 1)) {
    engine::Log::Error("CircularMaze: _levelTemplates holds " + std::to_string(_levelTemplates.size()) +
                       " mazes, a game needs " + std::to_string(Iterations + 1));
    return;
  }
  StartRoutine(NewLevel(0.1f));
  StartRoutine(HandTutorial());
}

// The wait comes first, so the solved maze stays in view while the characters react: 0.1 s at the
// start, 2 s between mazes.
engine::Routine CircularMaze::NewLevel(float delay) {
  co_await engine::Wait::Seconds(delay);
  if (_walls) engine::Destroy(_walls.Get());
  _walls = nullptr;
  // With no body set, FixedUpdate returns at once and never touches the destroyed walls.
  _wallsRigidBody = nullptr;
  if (_levelTemplates.empty()) co_return;
  const int i = engine::Random::Range(0, static_cast<int>(_levelTemplates.size()));
  // Copied out before the erase below removes the entry; the erase is what keeps an entry from
  // being drawn twice.
  const engine::Asset<engine::Template> chosen = _levelTemplates[static_cast<size_t>(i)];
  _levelTemplates.erase(_levelTemplates.begin() + i);
  if (!chosen) co_return;
  engine::Object* maze = chosen->Instantiate(&obj());
  maze->name = "Maze";
  maze->SetLocalPosition(Vec3(0, 0, 0));
  maze->SetLocalRotation(0);
  _walls = maze;
  _wallsRigidBody = maze->GetComponent<engine::RigidBody>();
  PlayedMazes.push_back(chosen.path);
  // The small random offsets keep the balls from all starting on exactly the same point.
  for (const auto& ball : _poolBalls)
    if (ball) ball->PlaceAt({engine::Random::Range(-0.05f, 0.05f), engine::Random::Range(-0.05f, 0.05f)});
  _exitedBalls = 0;
  // A finger still held from the last maze turns the new one from where it is now.
  if (_dragging) {
    _startAngle = TurnMath::PointerAngle(PointerWorld(), obj().Position2());
    _oldAngle = 0;
  }
  // Set last, so a finger can turn the maze only once walls, balls and counter are ready.
  _canMove = true;
}

// ---- turning ----------------------------------------------------------------

Vec2 CircularMaze::PointerWorld() const {
  engine::Camera* cam = engine::Camera::Main();
  return cam ? cam->ScreenToWorld(engine::Input::PointerPosition()) : Vec2{};
}

void CircularMaze::OnPointerDown(const engine::PointerEvent& e) {
  // A press between mazes starts no drag; the finger has to press again once the maze is there.
  if (!_canMove) return;
  _startAngle = TurnMath::PointerAngle(e.world, obj().Position2());
  _dragging = true;
  _oldAngle = 0;
}

void CircularMaze::OnPointerUp(const engine::PointerEvent&) { _dragging = false; }

void CircularMaze::FixedUpdate() {
  if (!_wallsRigidBody) return;
  // The maze never drifts: without a turning finger it stands, also between mazes.
  _wallsRigidBody->SetAngularVelocity(0);
  // Polling the pointer also ends the drag when the release never reached OnPointerUp, for example
  // away from the maze.
  if (!engine::Input::PointerHeld()) _dragging = false;
  if (!_canMove || !_dragging) return;
  // The first step of a drag ends the tutorial, as HandTutorial waits for this flag to fall.
  _handEnabled = false;
  // This is the whole turn since the press, not the step's: with a start of 30 and the pointer now
  // at 50 it is -20. StepDelta compares it with the last step's value in _oldAngle, so only the
  // change drives the spin.
  const float turn = _startAngle - TurnMath::PointerAngle(PointerWorld(), obj().Position2());
  const float delta = TurnMath::StepDelta(_oldAngle, turn);
  _wallsRigidBody->SetAngularVelocity(TurnMath::SpinFor(delta, engine::Time::FixedDeltaTime(), _maxTurnSpeed));
  _oldAngle = turn;
}

// ---- balls out ------------------------------------------------------------------

// Every frame, after the physics steps: a ball that touches the exit ring is out.
void CircularMaze::Update2() {
  for (const auto& ball : _poolBalls) {
    if (!ball || ball->Exited || !ball->obj().ActiveSelf()) continue;
    // Measured in the maze object's own space, so its place and scale in the scene do not matter.
    // The ball's edge counts, not its centre: with an _exitRadius of 3 and a radius of 0.25 it is
    // out from 2.75. Exited balls were skipped above, so none leaves twice.
    const Vec2 p = obj().InverseTransformPoint(ball->obj().Position2());
    if (p.Length() + ball->Radius() >= _exitRadius) ball->Leave();
  }
}

void CircularMaze::BallExit() {
  // With five balls the first four exits return here and the fifth goes on.
  if (++_exitedBalls < _ballsNumber) return;
  _exitedBalls = 0;
  _canMove = false;
  if (_pello) _pello->StartWinAnimation(true, false);
  if (_wolf) _wolf->StartLoseAnimation(true);
  if (CurrentLevel < Iterations) {
    Next();
    // Read after Next, so the bar uses the level count as Next left it. With Iterations 3 and
    // CurrentLevel 1 it shows 0.25; the full bar is left to End2.
    if (_progressBar) _progressBar->SetAmount(static_cast<float>(CurrentLevel) / static_cast<float>(Iterations + 1));
  } else {
    StartRoutine(WinLater());
  }
}

// Gives the last win and lose animations two seconds before the game ends.
engine::Routine CircularMaze::WinLater() {
  co_await engine::Wait::Seconds(2.f);
  End(true);
}

void CircularMaze::Next2() { StartRoutine(NewLevel(2.f)); }

// Takes the maze out of play: its hit area and the walls' colliders are switched off at once,
// while the characters stay for another second before EndRoutine hides them.
void CircularMaze::End2() {
  StartRoutine(EndRoutine());
  if (auto* own = GetComponent<engine::CircleHitArea>()) own->SetEnabled(false);
  if (_walls)
    for (auto* c : _walls->GetComponentsInChildren<engine::Collider>()) c->SetEnabled(false);
  if (_progressBar) _progressBar->SetAmount(1);
}

engine::Routine CircularMaze::EndRoutine() {
  co_await engine::Wait::Seconds(1.f);
  if (_pello) _pello->obj().SetActive(false);
  if (_wolf) _wolf->obj().SetActive(false);
}

// Loading the scene afresh also brings back the full _levelTemplates, which NewLevel uses up.
void CircularMaze::Restart2() { Transition::Load("CircularMaze"); }

// ---- the tutorial hand ------------------------------------------------------------

engine::Routine CircularMaze::HandTutorial() {
  Main* hub = Main::Instance.Get();
  if (!hub || !hub->HandTemplate) co_return;
  // Round the maze over its outer ring (in the maze's own space), pressed all the way: a turning drag.
  const Vec2 corners[4] = {{1.9f, 1.9f}, {-1.9f, 1.9f}, {-1.9f, -1.9f}, {1.9f, -1.9f}};
  _hand = Hand::Spawn(*hub->HandTemplate.ptr, Vec3(obj().TransformPoint(corners[0]), -1));
  if (!_hand) co_return;
  _handObject = &_hand->obj();
  _handObject->name = "TutorialHand";
  _handInvoker = std::make_unique<HandInvoker>(_hand.Get());
  _handInvoker->AddCommand(std::make_shared<CommandTeleport>(Vec3(obj().TransformPoint(corners[0]), -1), Hand::HandAnimation::Idle));
  // The remainder brings the fourth trip back to corner 0, closing the loop; at 0.5 s a side, a
  // lap takes two seconds.
  for (int i = 1; i <= 4; ++i)
    _handInvoker->AddCommand(
        std::make_shared<CommandTravel>(Vec3(obj().TransformPoint(corners[i % 4]), -1), 0.5f, Hand::HandAnimation::Hold));
  StartRoutine(_handInvoker->ExecuteLoop());
  co_await engine::Wait::Until([this] { return !_handEnabled; });
  // The queue is emptied before the hand is destroyed, so no travel command is left to move an
  // object that is gone.
  if (_handInvoker) _handInvoker->ClearQueue();
  if (_handObject) engine::Destroy(_handObject.Get());
}

}  // namespace CircularMaze
