/*
 * Runs a race along x between two objects heading for one finish line: the wolf's is carried by a
 * single steady tween, the child's moves only when a ball scores. Start2 waits out the start
 * delay, then StartGame starts the tween, the engine sound and the hand tutorial. From then on
 * Update2 turns taps into throws and compares both positions with the line. Scores arrive through
 * BallInHall, which starts ScorePoints or leaves the points for the running one to pick up.
 * GameFinished, set by Win, Lose or End2, is the shared stop signal that the routines test again
 * after their waits.
 */
#include "games/CamelRace/Controller.h"

#include <cmath>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/level/PressOnInterface.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/CamelRace/Pieces.h"
#include "games/CamelRace/RaceMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(CamelRace::Controller)

namespace CamelRace {

using engine::Vec2;
using engine::Vec3;
using Expr = CharacterExpressions::ExpressionType;
using CharId = CharacterExpressions::CharacterID;

// Level's own fields are registered first. What is made during play, such as _engineSource,
// _scoreRoutine and _cor, is not in the list.
void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("GameStarted", &Controller::GameStarted)
      .Add("_colliders", &Controller::_colliders)
      .Add("_arrow", &Controller::_arrow)
      .Add("_balls", &Controller::_balls)
      .Add("_ballVel", &Controller::_ballVel)
      .Add("_refillTime", &Controller::_refillTime)
      .Add("_reservedParent", &Controller::_reservedParent)
      .Add("_throwBallSound", &Controller::_throwBallSound)
      .Add("_holeSound", &Controller::_holeSound)
      .Add("_endRace", &Controller::_endRace)
      .Add("_reservedBalls", &Controller::_reservedBalls)
      .Add("_player", &Controller::_player)
      .Add("_playerMove", &Controller::_playerMove)
      .Add("_smokePello", &Controller::_smokePello)
      .Add("_enemyDino", &Controller::_enemyDino)
      .Add("_time", &Controller::_time)
      .Add("_smokeWolf", &Controller::_smokeWolf)
      .Add("_handEnabled", &Controller::_handEnabled)
      .Add("_engineStart", &Controller::_engineStart)
      .Add("_engineLoop", &Controller::_engineLoop)
      .Add("_nextScore", &Controller::_nextScore)
      .Add("_character", &Controller::_character)
      .Add("_wolf", &Controller::_wolf)
      .Add("_wolfCar", &Controller::_wolfCar)
      .Add("_refilling", &Controller::_refilling)
      .Add("_startDelay", &Controller::_startDelay)
      .Add("_confetti", &Controller::_confetti)
      .Add("_thrown", &Controller::_thrown);
}

void Controller::Awake() {
  // The arrow, the holes and the obstacles find the race through Instance and cope with it being
  // null.
  Instance = this;
  if (_character)
    if (Main* hub = Main::Instance.Get())
      if (auto data = hub->GetProfileDataAsset()) {
        // The profile's skeleton goes in before the mixes are set below, so that they apply to the
        // skeleton that will be shown.
        _character->SetSkeletonData(data);
        _character->Initialize();
      }
  if (_character) {
    // A mix of 0 makes one face replace the other at once; blending two faces would show a halfway
    // one.
    _character->SetMix("face_happy", "face_normal", 0);
    _character->SetMix("face_normal", "face_happy", 0);
  }
  if (_wolf) {
    _wolf->SetMix("face_happy2", "face_angry", 0);
    _wolf->SetMix("face_angry", "face_happy2", 0);
    _wolf->SetAnimation(1, "face_happy2", false);
  }
  if (_wolfCar) _wolfCar->SetAnimation(0, "arm", true);
}

void Controller::OnDestroy() {
  // Cleared only while it still points here: a newer controller may already have taken Instance
  // over in its own Awake.
  if (Instance.Get() == this) Instance = nullptr;
  if (_engineSource) engine::Destroy(&_engineSource->obj());
}

void Controller::Start2() {
  ShowStock();
  if (_enemyDino) _wolfStartX = _enemyDino->Position().x;
  StartRoutine(DelayedStart());
}

engine::Routine Controller::DelayedStart() {
  // The level can be ended during this wait, so GameFinished is tested afterwards; otherwise a
  // race would start on a closed level.
  co_await engine::Wait::Seconds(_startDelay);
  if (!GameFinished) StartGame();
}

// ---- the start ------------------------------------------------------------------

void Controller::StartGame() {
  // A second call, or one after the end, does nothing, so there is one wolf tween and one engine
  // loop per race.
  if (GameStarted || GameFinished) return;
  StartRoutine(PreStart());
  ManagerSound::PlaySound(_engineStart.ptr);
  if (_engineLoop) {
    // The looping source is kept because it has to be stopped by hand: End2 silences it and
    // OnDestroy destroys its object.
    _engineSource = ManagerSound::PlaySoundCustom(_engineLoop.ptr, true);
    if (_engineSource) {
      _engineSource->obj().name = "EngineSound";
      _engineSource->obj().SetParent(&obj());
      _engineSource->volume = 0.35f;
    }
  }
  auto character = ManagerUser::CurrentProfile ? ManagerUser::CurrentProfile->CharacterProfile
                                               : Profiles::Profile::Character::Pello;
  if (_character) {
    _character->SetAnimation(0, character == Profiles::Profile::Character::Bastel ? "ship_wave" : "wave", false);
    _character->AddAnimation(0, "ship_idle", true);
  }
  CharacterExpressions::PlayCharacterExpression(Expr::HEY, CharId::NOTSET);
  // Opens the race: throws, the arrow's swing and the finish check in Update2 all wait for this
  // flag.
  GameStarted = true;
  if (_wolfCar) _wolfCar->SetAnimation(0, "idle", true);
  // Only the x target is given, so the wolf rides level and reaches the line's x after exactly
  // _time.seconds. The linear curve keeps the speed constant: 20 units in 40 s would be half a
  // unit a second. The handle lets End2 stop the ride.
  if (_enemyDino && _endRace && CodeAnimation::Instance)
    _cor = CodeAnimation::Instance->Animate(_enemyDino.Get(), _time.seconds, CodeAnimation::CurveType::LINEAR, 0, {}, {},
                                            {}, _endRace->Position().x);
  // Set before the routine starts, because HandTutorial's loop tests it at once; the first
  // accepted throw clears it.
  _handEnabled = true;
  StartRoutine(HandTutorial());
}

engine::Routine Controller::PreStart() {
  ManagerSound::PlayMusic(backgroundSound.ptr);
  co_await engine::Wait::Seconds(0.5f);
  // The level may have ended during the half second, and the smoke must not start after End2 has
  // stopped it.
  if (GameFinished) co_return;
  if (_smokePello) _smokePello->Play();
  if (_smokeWolf) _smokeWolf->Play();
}

engine::Routine Controller::HandTutorial() {
  Main* hub = Main::Instance.Get();
  if (!hub || !hub->HandTemplate) co_return;
  Hand* hand = Hand::Spawn(*hub->HandTemplate.ptr, Vec3(-1, -2, -1));
  _handObject = &hand->obj();
  _handObject->name = "TutorialHand";
  // Held as a Ref because the hand can be destroyed while this routine sleeps; it is tested again
  // after each click. A throw does not cut a gesture short: the loop sees _handEnabled only when
  // it comes round.
  engine::Ref<Hand> h = hand;
  while (_handEnabled && h) {
    co_await h->Click(0.5f);
    if (!h) break;
    co_await h->Release(0.5f);
  }
  if (_handObject) engine::Destroy(_handObject.Get());
}

// ---- throwing ---------------------------------------------------------------------

int Controller::StockCount() const { return _reservedParent ? static_cast<int>(_reservedParent->Children().size()) : 0; }

// Decides each child's visibility afresh from the count, so it can be called after any change.
// With 3 children and 2 balls in stock, child 0 is hidden and 1 and 2 show. Once GameFinished is
// set all of them are hidden.
void Controller::ShowStock() {
  int n = StockCount();
  for (int i = 0; i < n; ++i)
    _reservedParent->Children()[static_cast<size_t>(i)]->SetActive(!GameFinished && RaceMath::StockShows(i, n, _reservedBalls));
}

void Controller::Update2() {
  // The arrow measures from straight up, while cos and sin measure from the x axis, hence the 90
  // degrees. An arrow at -50 gives 40 degrees, about 0.70 rad, which is up and to the right.
  // Presses on the interface throw nothing.
  if (engine::Input::PointerDown() && _arrow &&
      !PressOnInterface(engine::PointerRouter::Pressed()))
    ThrowBall((_arrow->Angle() + 90.f) * 3.14159265f / 180.f);
  if (!GameStarted || GameFinished || !_enemyDino || !_endRace || !_player) return;
  // A hair's tolerance: the tween's last step can stop a rounding short of the line.
  float wolfX = _enemyDino->Position().x, childX = _player->Position().x, line = _endRace->Position().x - 1e-3f;
  // The first across the line wins, even while the other is still moving.
  if (childX >= line) {
    // Tested before the wolf, so a frame that finds both over the line counts as a win.
    Win();
    return;
  }
  if (wolfX >= line) {
    Lose();
    return;
  }
  bool ahead = wolfX >= childX;
  // The wolf reacts only when the lead changes hands. _wolfLeadKnown forces a reaction on the
  // first check, when _wolfAhead holds just its starting value. Equal positions count as the wolf
  // being ahead.
  if (!_wolfLeadKnown || ahead != _wolfAhead) {
    _wolfLeadKnown = true;
    _wolfAhead = ahead;
    if (_wolf) {
      if (ahead) {
        // Track 1 carries the face and track 0 the body, so the two can change independently.
        _wolf->SetAnimation(1, "face_happy2", false);
        _wolf->SetAnimation(0, "evil", false);
        _wolf->AddAnimation(0, "idle", true);
        CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, CharId::WOLF);
      } else {
        _wolf->SetAnimation(1, "face_angry", false);
        _wolf->SetAnimation(0, "idle", true);
        CharacterExpressions::PlayCharacterExpression(Expr::BAD_ACTION, CharId::WOLF);
      }
    }
  }
}

// Takes the angle in radians from the x axis. Taps before the start, after the end or with an
// empty stock are dropped here, which is why Update2 can call it without testing the race state.
void Controller::ThrowBall(float angle) {
  if (_reservedBalls <= 0 || !GameStarted || GameFinished || _balls.empty()) return;
  _handEnabled = false;
  ManagerSound::PlaySound(_throwBallSound.ptr, true);
  const auto& tpl = _balls[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_balls.size())))];
  Vec2 from = _arrow ? _arrow->obj().Position2() : Vec2{};
  if (tpl) {
    engine::Object* ball = tpl->Instantiate(Vec3(from, 0));
    ball->name = "Ball" + std::to_string(++_thrown);
    // The direction has length 1, so _ballVel alone sets the strength of the impulse, whatever the
    // angle.
    if (auto* rb = ball->GetComponent<engine::RigidBody>())
      rb->AddForce(Vec2{std::cos(angle), std::sin(angle)} * _ballVel, engine::ForceMode::Impulse);
  }
  // Take the ball out of the stock first, then see whether a refill is due,
  // so that a throw from a full stock starts one and the shown balls match.
  --_reservedBalls;
  ShowStock();
  // Called on every throw that leaves a gap; while one refill is running, further ones return at
  // once because of _refilling.
  if (_reservedBalls < StockCount()) StartRoutine(RefillBall());
}

// A single loop fills the whole stock, one ball per _refillTime: from 1 of 3 at 1.5 s each it is
// full after about 3 s. A throw made meanwhile lowers the count the loop tests, so it simply runs
// longer.
engine::Routine Controller::RefillBall() {
  if (_refilling) co_return;
  _refilling = true;
  co_await engine::Wait::NextFrame();
  while (_reservedBalls < StockCount() && !GameFinished) {
    co_await engine::Wait::Seconds(_refillTime);
    if (GameFinished) break;
    ++_reservedBalls;
    ShowStock();
    // The ball just added is the first of the shown children. With 3 children and the stock going
    // from 1 to 2, that is child 1.
    int i = StockCount() - _reservedBalls;
    if (i >= 0 && i < StockCount() && CodeAnimation::Instance) {
      engine::Object* shown = _reservedParent->Children()[static_cast<size_t>(i)];
      // Read before the shrink, since the tween grows the ball back to this scale.
      Vec3 s = shown->LocalScale();
      shown->SetLocalScale(Vec3(0.2f, 0.2f, 1));
      CodeAnimation::Instance->Animate(shown, 0.3f, CodeAnimation::CurveType::OUT_BACK, 0, s.x, s.y);
    }
  }
  // Reached by the break as well as by the normal exit; a flag left set would block later refills.
  _refilling = false;
}

// ---- points -------------------------------------------------------------------------

void Controller::BallInHall(int points) {
  // One ScorePoints at a time moves the player. Points landing meanwhile are summed in _nextScore,
  // because two routines would each set the position from their own start and pull the player back
  // and forth.
  if (GameFinished) return;
  if (!_scoreRoutine.IsRunning())
    _scoreRoutine = StartRoutine(ScorePoints(points));
  else
    _nextScore += points;
}

// Moves the player _playerMove units per point at one unit a second: 2 points at 0.5 make 1 unit
// in 1 s. The start is read here, so a queued move must begin only after the previous one has
// arrived.
engine::Routine Controller::ScorePoints(int points) {
  if (!_player) co_return;
  Vec3 start = _player->Position();
  Vec3 target(start.x + _playerMove * static_cast<float>(points), start.y, 0);
  if (_character) {
    _character->SetAnimation(0, "ship_accelerate", false);
    _character->SetAnimation(1, "face_happy", false);
    _character->AddAnimation(0, "ship_idle", true);
    _character->AddAnimation(1, "face_normal", false, 0.75f);
  }
  // An even draw decides who reacts to the score: the wolf in anger or the child's character in
  // joy.
  if (engine::Random::Value() < 0.5f) {
    CharacterExpressions::PlayCharacterExpression(Expr::BAD_ACTION, CharId::WOLF);
    if (_wolf) {
      _wolf->SetAnimation(0, "angry", false);
      _wolf->AddAnimation(0, "idle", true);
    }
  } else {
    CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, CharId::NOTSET);
  }
  // Distance doubles as time. With 0 points it is 0, the loop is skipped and the player is set to
  // where it already stands.
  float duration = target.x - start.x;  // one unit a second
  float elapsed = 0;
  while (elapsed < duration && !GameFinished) {
    co_await engine::Wait::NextFrame();
    elapsed += engine::Time::DeltaTime();
    float t = duration > 0 ? std::min(1.f, elapsed / duration) : 1.f;
    if (_player) _player->SetPosition(Vec3(start.x + (target.x - start.x) * t, start.y, 0));
  }
  // Leaves the player where the finish caught it, without jumping to the target, and drops the
  // queued points.
  if (GameFinished) co_return;
  if (_player) _player->SetPosition(target);
  if (_nextScore > 0) {
    // Taken and zeroed before the next routine starts, so no point is counted twice. Three 1-point
    // balls landing during a move become one move of 1.5 units. Storing the new handle keeps
    // BallInHall queueing while it runs.
    int next = _nextScore;
    _nextScore = 0;
    _scoreRoutine = StartRoutine(ScorePoints(next));
  }
}

// ---- the end ------------------------------------------------------------------------

void Controller::Win() {
  // Set first, so that Update2 does not come here again on the next frame while the player is
  // still over the line.
  GameFinished = true;
  // The lambda captures nothing and gets the controller as a parameter: a parameter is copied into
  // the coroutine's frame, while a capture would die with the temporary lambda at the first wait.
  StartRoutine([](Controller* self) -> engine::Routine {
    co_await engine::Wait::Seconds(3.f);
    self->End(true);
  }(this));
  if (_wolf) {
    _wolf->SetAnimation(1, "face_angry", false);
    _wolf->SetAnimation(0, "angry", false);
    _wolf->AddAnimation(0, "lose_idle", true);
  }
  if (_character) {
    _character->SetAnimation(1, "face_happy", false);
    _character->AddAnimation(0, "ship_win", true);
  }
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, CharId::NOTSET);
  CharacterExpressions::PlayCharacterExpression(Expr::LOSE, CharId::WOLF, true);
  ProgressEffects::WinGameSoundFX();
  if (_confetti) _confetti->Play();
}

void Controller::Lose() {
  // As in Win, this closes the race at once, while End follows three seconds later, after the
  // animations have had time to play.
  GameFinished = true;
  if (_wolfCar) _wolfCar->SetAnimation(0, "arm", true);
  StartRoutine([](Controller* self) -> engine::Routine {
    co_await engine::Wait::Seconds(3.f);
    self->End(false);
  }(this));
  if (_wolf) {
    _wolf->SetAnimation(1, "face_happy", false);
    _wolf->SetAnimation(0, "win", false);
    _wolf->AddAnimation(0, "idle", true);
  }
  if (_character) {
    // The face on track 1 would otherwise be laid over the sad animation on track 0.
    _character->ClearTrack(1);
    _character->SetAnimation(0, "sad", false);
  }
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, CharId::WOLF);
  ProgressEffects::LoseGameSoundFX();
}

// Sets GameFinished itself, so the shutdown also holds for an end that did not come through Win or
// Lose. The flag has to precede ShowStock, which hides the whole stock only when it is set.
void Controller::End2() {
  for (auto& c : _colliders)
    if (c) c->SetEnabled(false);
  _handEnabled = false;
  GameFinished = true;
  ShowStock();
  StartRoutine(EndRoutine());
  if (_smokePello) _smokePello->Stop();
  if (_smokeWolf) _smokeWolf->Stop();
  if (_engineSource) _engineSource->Stop();
  // Only a win bursts.
  if (Victory) ProgressEffects::WinParticlesBurst(Vec3(0, 0, 0), true);
  if (_wolfCar) _wolfCar->SetAnimation(0, "arm", true);
  // Win and Lose leave this tween alone, so after a win the wolf keeps riding until here.
  CodeAnimation::Stop(_cor);
}

// The racers stay in view for one more second, then both are switched off.
engine::Routine Controller::EndRoutine() {
  co_await engine::Wait::Seconds(1.f);
  if (_player) _player->SetActive(false);
  if (_enemyDino) _enemyDino->SetActive(false);
}

}  // namespace CamelRace
