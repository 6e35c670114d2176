/*
 * Runs the penalty game: targets appear on an arc round the goal, a click on one becomes a save
 * and a timeout becomes a shot at the cage. Start2 leads through SetUp, Intro and the countdown to
 * StartGame, whose SpawnRoutine keeps drawing targets from a ring of reused objects.
 * ClickGoalPoint and GoalPointTimeout start routines that throw a ball with SpawnBall and count
 * towards Iterations or _maxfails. Those routines overlap in time and share GameFinished, _won and
 * _lost, so the first limit reached decides the result, and EndOnce lets a single End through.
 */
#include "games/Penalty/Controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/scenes/Fade.h"
#include "app/sound/ManagerSound.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/progress/CameraShake.h"
#include "gameframe/progress/FullScreenCountDown.h"
#include "gameframe/progress/ProgressBar.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/Penalty/GoalPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(Penalty::Controller)

namespace Penalty {

using Curve = CodeAnimation::CurveType;
using Expr = CharacterExpressions::ExpressionType;
using Who = CharacterExpressions::CharacterID;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kPi = 3.14159265358979f;
CodeAnimation* Tween() { return CodeAnimation::Instance.Get(); }
// The cast goes by number, so Character and CharacterID must give the same child the same value;
// SetUp casts the other way. Without a current profile the keeper is Pello.
Who CurrentWho() {
  auto c = ManagerUser::CurrentProfile ? ManagerUser::CurrentProfile->CharacterProfile : Profiles::Profile::Character::Pello;
  return static_cast<Who>(static_cast<int>(c));
}
// Every child but the keeper, in the fixed order.
template <class F>
void ForFriends(F f) {
  for (Who w : {Who::PELLO, Who::ODRIN, Who::MINA, Who::BASTEL})
    if (w != CurrentWho()) f(w);
}
}  // namespace

void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("_goalTime", &Controller::_goalTime)
      .Add("_goalPointTemplate", &Controller::_goalPointTemplate)
      .Add("_ballTemplate", &Controller::_ballTemplate)
      .Add("_spawnTime", &Controller::_spawnTime)
      .Add("_angle", &Controller::_angle)
      .Add("_blockAngles", &Controller::_blockAngles)
      .Add("_wolfIntro", &Controller::_wolfIntro)
      .Add("_sceneParent", &Controller::_sceneParent)
      .Add("_zoomPosition", &Controller::_zoomPosition)
      .Add("_restY", &Controller::_restY)
      .Add("_bracket", &Controller::_bracket)
      .Add("_wolf", &Controller::_wolf)
      .Add("_one", &Controller::_one)
      .Add("_two", &Controller::_two)
      .Add("_goodAction", &Controller::_goodAction)
      .Add("_goalArea", &Controller::_goalArea)
      .Add("_characterSelected", &Controller::_characterSelected)
      .Add("_charactersJail", &Controller::_charactersJail)
      .Add("_cage", &Controller::_cage)
      .Add("_realCage", &Controller::_realCage)
      .Add("_cageFallY", &Controller::_cageFallY)
      .Add("_fatalGoalPointer", &Controller::_fatalGoalPointer)
      .Add("_maxfails", &Controller::_maxfails)
      .Add("_maxPool", &Controller::_maxPool)
      .Add("_shotParticle", &Controller::_shotParticle)
      .Add("_splashParticles", &Controller::_splashParticles)
      .Add("_shotStopParticles", &Controller::_shotStopParticles)
      .Add("_leftSide", &Controller::_leftSide)
      .Add("_rightSide", &Controller::_rightSide)
      .Add("_cameraShake", &Controller::_cameraShake)
      .Add("_progressBar", &Controller::_progressBar)
      .Add("_lakeBubbles", &Controller::_lakeBubbles)
      .Add("_lakeFront", &Controller::_lakeFront)
      .Add("_countDown", &Controller::_countDown)
      .Add("_indexPool", &Controller::_indexPool)
      .Add("_fails", &Controller::_fails)
      .Add("_radius", &Controller::_radius)
      .Add("_enabledHand", &Controller::_enabledHand)
      .Add("_cageShoot", &Controller::_cageShoot)
      .Add("_throw", &Controller::_throw)
      .Add("_goalP", &Controller::_goalP)
      .Add("_boing", &Controller::_boing)
      .Add("_splash", &Controller::_splash)
      .Add("_tictac", &Controller::_tictac)
      .Add("_yMiddleUp", &Controller::_yMiddleUp)
      .Add("_yMiddleBottom", &Controller::_yMiddleBottom)
      .Add("_number", &Controller::_number)
      .Add("_side", &Controller::_side)
      .Add("_won", &Controller::_won)
      .Add("_lost", &Controller::_lost)
      .Add("_ends", &Controller::_ends)
      .Add("_playing", &Controller::_playing);
}

// Stops on missing scene data before Instance is set. The limits match later use: SpawnBall
// indexes three save positions a side, and _goodAction is drawn from by index, which needs at
// least one entry. _valid becomes true last, and Start2 does nothing without it.
void Controller::Awake() {
  if (!_goalPointTemplate || !_ballTemplate || !_goalArea)
    throw std::invalid_argument("scenes/Penalty.json: Controller needs _goalPointTemplate, _ballTemplate and _goalArea");
  if (_leftSide.size() < 3 || _rightSide.size() < 3)
    throw std::invalid_argument("scenes/Penalty.json: Controller._leftSide and _rightSide need three save positions each");
  if (_maxPool < 2) throw std::invalid_argument("scenes/Penalty.json: Controller._maxPool must be at least 2");
  if (_goodAction.empty()) throw std::invalid_argument("scenes/Penalty.json: Controller._goodAction is empty");
  Instance = this;
  _valid = true;
}

// Instance is cleared only while it still points here, so a Controller that has since taken its
// place stays registered. The countdown's callback holds this pointer and has to go too.
void Controller::OnDestroy() {
  if (_countDown && _countDownId) _countDown->_onEndCountDown.Remove(_countDownId);
  if (Instance.Get() == this) Instance = nullptr;
}

engine::Vec3 Controller::ArcCentre() const {
  engine::Rect r;
  if (_goalArea && _goalArea->WorldBounds(r)) return Vec3(r.Center(), 0);
  return Vec3(0, 0, 0);
}

void Controller::SetUp() {
  if (_wolfIntro && _wolfIntro->Parent()) _wolfIntro->Parent()->SetActive(true);
  engine::Rect r;
  // Half the width of the goal area is the arc's radius: a width of 6 gives 3. Without bounds
  // _radius keeps the value it had.
  if (_goalArea && _goalArea->WorldBounds(r)) _radius = r.w / 2;
  _enabledHand = true;
  Main* hub = Main::Instance.Get();
  if (_characterSelected) {
    if (hub)
      if (auto data = hub->GetProfileDataAsset()) _characterSelected->SetSkeletonData(data);
    for (auto [a, b] : {std::pair{"face_happy", "face_normal"}, std::pair{"face_bad", "face_normal"}}) {
      _characterSelected->SetMix(a, b, 0);
      _characterSelected->SetMix(b, a, 0);
    }
    _characterSelected->SetAnimation(0, "idle", false);
    _characterSelected->AddAnimation(0, "idle_defense", true, 0);
  }
  if (_wolf) _wolf->SetMix("idle", "gun", 0);
  for (int i = 0; i < _maxPool; ++i) {
    engine::Object* o = _goalPointTemplate->Instantiate(obj().Position());
    o->name = "GoalPoint" + std::to_string(i);
    o->SetActive(false);
    _poolGoalPoints.emplace_back(o->GetComponent<GoalPoint>());
  }
  // The cage holds the keeper's three friends, whoever the keeper is.
  size_t k = 0;
  ForFriends([&](Who w) {
    if (k >= _charactersJail.size() || !_charactersJail[k]) return;
    if (hub)
      if (auto data = hub->GetProfileDataAsset(static_cast<Profiles::Profile::Character>(static_cast<int>(w))))
        _charactersJail[k]->SetSkeletonData(data);
    ++k;
  });
  for (auto& f : _charactersJail)
    if (f) f->SetAnimation(0, "jail1", true);
  if (_tictac) {
    // Stopped at once, so set-up ends with a silent source that will loop when played.
    // GoalPointTimeoutRoutine stops it on a miss and HidePlayer destroys it.
    TictacSource = ManagerSound::PlaySoundCustom(_tictac.ptr, false);
    if (TictacSource) {
      TictacSource->obj().SetParent(object(), false);
      TictacSource->Stop();
      TictacSource->loop = true;
    }
  }
}

void Controller::Start2() {
  if (!_valid) return;
  SetUp();
  StartRoutine(Intro());
}

// The waits add up to 4.75 s before the countdown: 0.25 + 1.4 + 0.3 + 1.4 + 1.4. The tweens and
// animations run beside them, so a changed duration needs its wait changed as well.
engine::Routine Controller::Intro() {
  co_await engine::Wait::Seconds(0.25f);
  if (_wolf) {
    _wolf->SetAnimation(0, "gun3", false);
    _wolf->AddAnimation(0, "idle", true, 0);
  }
  if (_wolfIntro && Tween()) Tween()->Animate(_wolfIntro.Get(), 1.5f, Curve::LINEAR, 0, 1.3f, 1.3f);
  CharacterExpressions::PlayCharacterExpression(Expr::HEY, Who::WOLF);
  co_await engine::Wait::Seconds(1.4f);
  if (_sceneParent) {
    _sceneParent->SetLocalScale(Vec3(2, 2, 2));
    _sceneParent->SetLocalPosition(_zoomPosition);
  }
  if (_bracket) _bracket->color.a = 0;
  if (Fade* fade = Fade::Instance.Get()) fade->FadeTo(_one, _two, Fade::Option::Standard, 0.2f, 0.3f);
  co_await engine::Wait::Seconds(0.3f);
  if (_wolfIntro) _wolfIntro->SetActive(false);
  ForFriends([](Who w) { CharacterExpressions::PlayCharacterExpression(Expr::FEAR, w); });
  for (auto& f : _charactersJail)
    if (f) f->SetAnimation(0, "scare_loop", true);
  co_await engine::Wait::Seconds(1.4f);
  if (_sceneParent && Tween()) Tween()->Animate(_sceneParent.Get(), 1, Curve::IN_OUT_QUAD, 0, 1.f, 1.f, 1.f, 0.f, _restY);
  for (auto& f : _charactersJail)
    if (f) f->SetAnimation(0, "jail1", true);
  co_await engine::Wait::Seconds(1.4f);
  if (_progressBar) _progressBar->obj().SetActive(true);
  if (_countDown) {
    _countDown->obj().SetActive(true);
    _countDownId = _countDown->_onEndCountDown.Add([this] { StartGame(); }, this);
    _countDown->StartCountDown();
  } else {
    StartGame();
  }
}

// The guard keeps a second call from starting another spawn loop beside the first.
void Controller::StartGame() {
  if (_playing || GameFinished) return;
  _playing = true;
  _spawnRoutine = StartRoutine(SpawnRoutine());
  if (_bracket && Tween()) Tween()->BlendColor(_bracket.Get(), 0.35f, Curve::LINEAR, 0, 1.f, 1.f, 1.f, 1.f);
}

// Points come at a fixed beat of _spawnTime, whether or not the last one has been answered, so
// several may be up together.
engine::Routine Controller::SpawnRoutine() {
  co_await engine::Wait::NextFrame();
  while (!GameFinished) {
    SpawnGoalPoint();
    co_await engine::Wait::Seconds(_spawnTime);
  }
}

// Steps round the pool: with 4 points, index 3 is followed by 0. A point still in use is handed
// out again if the ring comes back to it, so _maxPool has to cover the points up at one time.
GoalPoint* Controller::GetNextPoint() {
  if (_poolGoalPoints.empty()) return nullptr;
  _indexPool = (_indexPool + 1) % static_cast<int>(_poolGoalPoints.size());
  return _poolGoalPoints[static_cast<size_t>(_indexPool)].Get();
}

// Angles are degrees, counterclockwise from the right, with the low end in y and the high end in x
// for both _angle and _blockAngles. With the centre at (0, 0) and a radius of 3, 90 gives (0, 3)
// and 180 gives (-3, 0).
GoalPoint* Controller::SpawnGoalPoint() {
  float a = engine::Random::Range(_angle.y, _angle.x);
  // Redraw while inside the blocked part (a blocked part covering the whole arc gives up after many draws).
  for (int i = 0; i < 200 && a >= _blockAngles.y && a <= _blockAngles.x; ++i) a = engine::Random::Range(_angle.y, _angle.x);
  const float t = a * kPi / 180.f;
  Vec3 c = ArcCentre();
  Vec3 pos(c.x + _radius * std::cos(t), c.y + _radius * std::sin(t), 0);
  GoalPoint* p = GetNextPoint();
  if (!p) return nullptr;
  p->obj().SetPosition(pos);
  p->obj().SetActive(true);
  p->Setup(_goalTime);
  _goals.emplace_back(p);
  if (_goalP) ManagerSound::PlaySound(_goalP.ptr, true);
  if (_enabledHand) StartRoutine(HandTutorial(pos));
  return p;
}

// Sorts a point into one of six saves, kept in _side and _number for the dive's name and for
// SpawnBall. With limits 1 and -1, a point at (-2, 1.5) gives left and 1, one at (2, 0) right and
// 2. A height equal to a limit counts as the middle, and x = 0 as right.
void Controller::CheckBallHeight(Vec3 position) {
  _side = position.x < 0 ? "left" : "right";
  _number = position.y > _yMiddleUp ? 1 : position.y < _yMiddleBottom ? 3 : 2;
}

void Controller::ClickGoalPoint(GoalPoint* goalPoint) {
  if (!goalPoint || GameFinished) return;
  CharacterExpressions::PlayCharacterExpression(Expr::EFFORT);
  // Shot is set while a timeout plays out, so a late click cannot turn that miss into a save as
  // well.
  if (goalPoint->Shot) return;
  ProgressEffects::WinParticlesBurst(goalPoint->obj().Position(), true);
  StartRoutine(ClickGoalAnimation(goalPoint));
}

// Takes a Ref rather than a bare pointer, since the point may be destroyed between two waits and
// is tested again after them.
engine::Routine Controller::ClickGoalAnimation(engine::Ref<GoalPoint> goalPoint) {
  _enabledHand = false;
  if (Tween()) Tween()->Animate(&goalPoint->obj(), 0.25f, Curve::SOFT_LOOP, 0, 1.1f, 1.1f);
  goalPoint->Touched();
  goalPoint->Disable();
  co_await engine::Wait::NextFrame();
  if (!goalPoint) co_return;
  const Vec3 at = goalPoint->obj().Position();
  CheckBallHeight(at);
  const std::string dive = "penalty_" + _side + std::to_string(_number);
  engine::Ref<engine::SkeletonAnimation> keeper = _characterSelected;
  // Keeper and name go in as parameters, not as captures. The lambda object is gone while its
  // routine still waits, and a coroutine keeps copies of its parameters but not of what the lambda
  // captured.
  StartRoutine([](engine::Ref<engine::SkeletonAnimation> k, std::string name) -> engine::Routine {
    co_await engine::Wait::Seconds(0.1f);
    if (k) k->SetAnimation(0, name, false);
  }(keeper, dive));
  co_await engine::Wait::NextFrame();
  // Started before the score is counted: SpawnBall gives up when GameFinished is already set, and
  // the winning save still needs its ball.
  StartRoutine(SpawnBall(at, true));
  ++CurrentLevel;
  // The share of saves needed: 3 of 10 gives 0.3. The max keeps an Iterations of 0 from dividing
  // by zero.
  if (_progressBar) _progressBar->SetAmount(static_cast<float>(CurrentLevel) / static_cast<float>(std::max(1, Iterations)));
  // A game already lost cannot be won here, because the last miss sets GameFinished too.
  if (CurrentLevel >= Iterations && !GameFinished) {
    GameFinished = true;
    _won = true;
    _spawnRoutine.Stop();
  }
  for (auto& f : _charactersJail) {
    if (!f) continue;
    f->SetAnimation(0, _goodAction[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_goodAction.size())))], false);
    f->SetAnimation(1, "face_happy", false);
    f->AddAnimation(0, "jail1", true, 0);
    f->AddAnimation(1, "face_normal", true, 0);
  }
  co_await engine::Wait::Seconds(0.2f);
  if (_characterSelected) _characterSelected->AddAnimation(0, "idle_defense", true, 0);
  if (goalPoint && Tween()) Tween()->Animate(&goalPoint->obj(), 0.45f, Curve::IN_SINE, 0, 0.f, 0.f);
  co_await engine::Wait::Seconds(0.1f);
  // _won belongs to the game, not to this save. An earlier save whose waits end after the winning
  // one was counted goes on into the ending as well, and EndOnce keeps that to one End.
  if (!_won) {
    if (!GameFinished) CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION);
    co_return;
  }
  for (auto& p : _poolGoalPoints)
    if (p) p->obj().SetActive(false);
  DropHand();
  co_await engine::Wait::Seconds(0.4f);
  if (_characterSelected) {
    _characterSelected->SetAnimation(0, "jump2", false);
    _characterSelected->AddAnimation(0, "win", false, 0);
    _characterSelected->AddAnimation(0, "idle_defense", false, 0);
  }
  for (auto& f : _charactersJail) {
    if (!f) continue;
    f->SetAnimation(0, _goodAction[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_goodAction.size())))], false);
    f->AddAnimation(0, "win", false, 0);
    f->AddAnimation(0, "idle", false, 0);
    f->SetAnimation(1, "face_happy", false);
  }
  CharacterExpressions::PlayCharacterExpression(Expr::WIN);
  co_await engine::Wait::Seconds(1);
  CharacterExpressions::PlayCharacterExpression(Expr::LOSE, Who::WOLF);
  if (_wolf) _wolf->SetAnimation(0, "sad", true);
  co_await engine::Wait::Seconds(1.5f);
  EndOnce(true);
}

void Controller::GoalPointTimeout(GoalPoint* goalPoint) {
  if (goalPoint) StartRoutine(GoalPointTimeoutRoutine(goalPoint));
}

// Counts one miss and plays its reaction. Once set, Shot stays true until the routine is done,
// which blocks clicks on the point; both later exits clear it so that the pooled point can be used
// again.
engine::Routine Controller::GoalPointTimeoutRoutine(engine::Ref<GoalPoint> goalPoint) {
  if (GameFinished || !goalPoint) co_return;
  goalPoint->Shot = true;
  if (TictacSource) TictacSource->Stop();
  if (_characterSelected) {
    _characterSelected->SetAnimation(0, "scare", false);
    _characterSelected->AddAnimation(0, "idle_defense", true, 0);
  }
  StartRoutine(SpawnBall(goalPoint->obj().Position(), false));
  ++_fails;
  if (_fails >= _maxfails && !GameFinished) {
    GameFinished = true;
    _lost = true;
    _spawnRoutine.Stop();
  }
  if (Tween()) Tween()->Animate(&goalPoint->obj(), 0.4f, Curve::IN_SINE, 0, 0.f, 0.f);
  co_await engine::Wait::Seconds(0.6f);
  for (auto& f : _charactersJail) {
    if (!f) continue;
    f->SetAnimation(1, "face_bad", false);
    if (f->HasAnimation("jail3")) f->SetAnimation(0, "jail3", false);
    f->AddAnimation(0, "jail1", true, 0);
    f->AddAnimation(1, "face_normal", true, 0);
  }
  // Measured from where the cage hangs now, so misses add up: from 1.0 it sinks to 0.8, then to
  // 0.6.
  if (_cage && Tween()) Tween()->Animate(_cage.Get(), 0.4f, Curve::IN_OUT_BACK, 0, {}, {}, {}, {}, _cage->LocalPosition().y - 0.2f);
  ForFriends([](Who w) { CharacterExpressions::PlayCharacterExpression(Expr::IMPACT, w); });
  CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, Who::WOLF);
  if (_cameraShake) _cameraShake->SoftShake();
  if (!_lost) {
    if (goalPoint) goalPoint->Shot = false;
    co_return;
  }
  DropHand();
  for (auto& p : _poolGoalPoints)
    if (p) p->obj().SetActive(false);
  co_await engine::Wait::Seconds(0.2f);
  if (_characterSelected) _characterSelected->SetAnimation(0, "sad", true);
  if (_realCage) {
    // Freed from its parent with its world place kept, so the tweens below work in world heights:
    // from y = 2 it rises to 2.25, then falls to _cageFallY.
    _realCage->SetParent(nullptr, true);
    if (Tween()) Tween()->Animate(_realCage.Get(), 0.3f, Curve::OUT_QUAD, 0, {}, {}, {}, {}, _realCage->Position().y + 0.25f);
  }
  co_await engine::Wait::Seconds(0.3f);
  if (_realCage && Tween()) Tween()->Animate(_realCage.Get(), 0.5f, Curve::IN_QUAD, 0, {}, {}, {}, {}, _cageFallY);
  co_await engine::Wait::Seconds(0.4f);
  if (_lakeFront) _lakeFront->SetActive(true);
  if (_splashParticles) _splashParticles->Play();
  if (_splash) ManagerSound::PlaySound(_splash.ptr, false);
  ForFriends([](Who w) { CharacterExpressions::PlayCharacterExpression(Expr::FEAR, w); });
  co_await engine::Wait::Seconds(1);
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Who::WOLF);
  if (_wolf) _wolf->SetAnimation(0, "win", true);
  co_await engine::Wait::Seconds(2);
  EndOnce(false);
  if (goalPoint) goalPoint->Shot = false;
}

// Each shot throws a ball of its own, so a goal and a save close together never share one.
engine::Routine Controller::SpawnBall(Vec3 goalPos, bool goalkeeper) {
  if (GameFinished) co_return;
  const auto& side = _side == "left" ? _leftSide : _rightSide;
  // _number runs from 1 to 3 and the lists from 0; the clamp keeps any other value inside the
  // three entries Awake asks for. A miss ignores the side and goes to _fatalGoalPointer.
  engine::Object* target = goalkeeper ? side[static_cast<size_t>(std::clamp(_number - 1, 0, 2))].Get() : _fatalGoalPointer.Get();
  if (!target) co_return;
  const Vec3 to = target->Position();
  // The ball starts 10 units from its target, on the line from the target through the goal point,
  // so it flies in over a point nearer than that. Goal point (3, 4) and target (0, 0) give the
  // direction (0.6, 0.8) and a start at (6, 8). When the two coincide the direction is zero and
  // the ball starts on its target.
  Vec2 d = goalPos.xy() - to.xy();
  d = d.Length() > 0.00001f ? d.Normalized() : Vec2(0, 0);
  engine::Object* ball = _ballTemplate->Instantiate(obj().Parent());
  ball->name = "Ball";
  _balls.emplace_back(ball);
  ball->SetLocalScale(ball->LocalScale() * 1.7f);
  ball->SetPosition(Vec3(to.x + 10 * d.x, to.y + 10 * d.y, 0));
  if (_throw) ManagerSound::PlaySound(_throw.ptr, true);
  if (_wolf) {
    _wolf->SetAnimation(0, "gun", false);
    _wolf->AddAnimation(0, "idle", true, 0);
  }
  engine::Ref<engine::Object> b = ball;
  if (goalkeeper) {
    if (Tween()) Tween()->Animate(ball, 0.5f, Curve::LINEAR, 0, 1.2f, 1.2f, {}, to.x, to.y);
    co_await engine::Wait::Seconds(0.5f);
    if (_shotStopParticles) {
      _shotStopParticles->obj().SetPosition(to);
      _shotStopParticles->Play();
    }
    if (_boing) ManagerSound::PlaySound(_boing.ptr, false);
    co_await engine::Wait::NextFrame();
    // The rebound is two tweens at once: a sideways drift for 0.5 s, and height in two halves, up
    // 1 and then down 3. A ball stopped at y = 1 rises to about 2 and falls to about -1.
    if (b && Tween()) {
      Tween()->Animate(b.Get(), 0.5f, Curve::LINEAR, 0, {}, {}, {}, static_cast<float>(engine::Random::Range(-2, 2)));
      Tween()->Animate(b.Get(), 0.25f, Curve::OUT_QUAD, 0, {}, {}, {}, {}, b->Position().y + 1);
    }
    co_await engine::Wait::Seconds(0.25f);
    if (b && Tween()) Tween()->Animate(b.Get(), 0.25f, Curve::IN_QUAD, 0, {}, {}, {}, {}, b->Position().y - 3);
    co_await engine::Wait::Seconds(0.25f);
  } else {
    if (Tween()) Tween()->Animate(ball, 0.75f, Curve::LINEAR, 0, 0.4f, 0.4f, {}, to.x, to.y);
    co_await engine::Wait::Seconds(0.75f);
    ProgressEffects::WrongOverlayFlash(true);
    if (_shotParticle) {
      _shotParticle->obj().SetPosition(to);
      _shotParticle->Play();
    }
    if (!_cageShoot.empty()) {
      const auto& clip = _cageShoot[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_cageShoot.size())))];
      if (clip) ManagerSound::PlaySound(clip.ptr, true);
    }
  }
  if (b) engine::Destroy(b.Get());
  _balls.erase(std::remove_if(_balls.begin(), _balls.end(), [&](const auto& r) { return !r || r == b; }), _balls.end());
}

engine::Routine Controller::HandTutorial(Vec3 desiredPos) {
  Main* hub = Main::Instance.Get();
  if (!hub || !hub->HandTemplate) co_return;
  if (!_objectHand) {
    _objectHand = Hand::Spawn(*hub->HandTemplate.ptr, Vec3(0, 0, -1));
    _objectHand->obj().name = "TutorialHand";
  }
  _objectHand->obj().SetPosition(Vec3(desiredPos.x, desiredPos.y, -1));
  // Loops until a first click or DropHand clears _enabledHand. Both conditions are tested again
  // after the hand's click, as the hand may be destroyed meanwhile.
  while (_enabledHand && _objectHand) {
    Hand* h = _objectHand.Get();
    co_await h->Click(0.25f);
    if (!_enabledHand || !_objectHand) break;
    co_await _objectHand->Release(0.1f);
    co_await engine::Wait::Seconds(0.3f);
  }
  if (_objectHand) engine::Destroy(&_objectHand->obj());
}

// The flag goes first, so a HandTutorial still waiting leaves its loop when it wakes.
void Controller::DropHand() {
  _enabledHand = false;
  if (_objectHand) engine::Destroy(&_objectHand->obj());
}

// Several routines may reach the ending; the count lets the first one through, with its result.
void Controller::EndOnce(bool victory) {
  if (_ends > 0) return;
  ++_ends;
  End(victory);
}

void Controller::End2() {
  GameFinished = true;
  StartRoutine(HidePlayer());
}

engine::Routine Controller::HidePlayer() {
  co_await engine::Wait::Seconds(1.5f);
  if (_progressBar) _progressBar->obj().SetActive(false);
  if (_realCage) _realCage->SetActive(false);
  if (_lakeBubbles) _lakeBubbles->SetActive(false);
  if (_characterSelected) _characterSelected->obj().SetActive(false);
  if (TictacSource) {
    TictacSource->Stop();
    engine::Destroy(&TictacSource->obj());
  }
  // _goals gains an entry at every spawn, so a pooled point may be listed many times; switching it
  // off again changes nothing.
  for (auto& g : _goals)
    if (g) g->obj().SetActive(false);
}

}  // namespace Penalty
