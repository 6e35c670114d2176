/*
 * Runs each puzzle as a switch between two phases. StartDrawingPhase puts the ball back in the
 * wolf's hand and allows drawing; StartTravelPhase locks drawing and lets a routine throw the ball
 * a moment later. While the ball travels, Update2 watches its speed and returns to drawing when it
 * is stuck or too fast. NextLevel closes a solved puzzle and either swaps in the next one or
 * starts EndGame. The routines share _travelling, GameFinished and the tutorial flags with the
 * button handlers, so a routine that has waited must look at them again before it acts.
 */
#include "games/DrawingTheWay/Controller.h"

#include <cmath>

#include "app/hub/Main.h"
#include "app/scenes/Fade.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "frontend/menu/AppDefaultButton.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/character/InGameCharacter.h"
#include "gameframe/character/SkeletonReactions.h"
#include "gameframe/hand/CommandTeleport.h"
#include "gameframe/hand/CommandTravel.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/progress/ProgressEffects.h"
#include "games/DrawingTheWay/DrawingController.h"
#include "games/DrawingTheWay/DrawingLevel.h"
#include "games/DrawingTheWay/Pieces.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(DrawingTheWay::Controller)

namespace DrawingTheWay {

using engine::Vec2;
using engine::Vec3;
using Expr = CharacterExpressions::ExpressionType;
using CharId = CharacterExpressions::CharacterID;

void Controller::AssetsByProfile::Fields(engine::FieldList& f) {
  f.Add("InGameCharacter", &AssetsByProfile::InGameCharacter).Add("ProfileCharacter", &AssetsByProfile::ProfileCharacter);
}

void Controller::WolfAnimSound::Fields(engine::FieldList& f) {
  f.Add("_anim", &WolfAnimSound::_anim).Add("_sound", &WolfAnimSound::_sound);
}

void Controller::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("_marbleTemplate", &Controller::_marbleTemplate)
      .Add("_drawingLevels", &Controller::_drawingLevels)
      .Add("_playButton", &Controller::_playButton)
      .Add("_restartButton", &Controller::_restartButton)
      .Add("_profilesInGameCharacter", &Controller::_profilesInGameCharacter)
      .Add("_characterZone", &Controller::_characterZone)
      .Add("_wolf", &Controller::_wolf)
      .Add("_wolfHand", &Controller::_wolfHand)
      .Add("_wolfAnims", &Controller::_wolfAnims)
      .Add("_grid", &Controller::_grid)
      .Add("_one", &Controller::_one)
      .Add("_two", &Controller::_two)
      .Add("_drawingSound", &Controller::_drawingSound)
      .Add("_wellDoneSound", &Controller::_wellDoneSound)
      .Add("_wrongSound", &Controller::_wrongSound)
      .Add("_throwBall", &Controller::_throwBall)
      .Add("_craterSound", &Controller::_craterSound)
      .Add("_logSound", &Controller::_logSound)
      .Add("_wolfs", &Controller::_wolfs)
      .Add("_tutorialCheck", &Controller::_tutorialCheck)
      .Add("_tutorialCheckPlay", &Controller::_tutorialCheckPlay)
      .Add("_currentLevelCompleted", &Controller::_currentLevelCompleted)
      .Add("_drawingTime", &Controller::_drawingTime)
      .Add("_drawingTimer", &Controller::_drawingTimer)
      .Add("_skeleton", &Controller::_skeleton)
      .Add("IsDrawing", &Controller::IsDrawing)
      .Add("_counter", &Controller::_counter)
      .Add("_replayed", &Controller::_replayed)
      .Add("_stuckTime", &Controller::_stuckTime)
      .Add("_stuckSpeed", &Controller::_stuckSpeed)
      .Add("_maxFallSpeed", &Controller::_maxFallSpeed)
      .Add("_stuckHints", &Controller::_stuckHints)
      .Add("_travelling", &Controller::_travelling);
}

void Controller::Awake() { Instance = this; }

void Controller::OnDestroy() {
  // Cleared only while it still points here, so a controller destroyed after another one has woken
  // does not wipe the newer one's entry.
  if (Instance.Get() == this) Instance = nullptr;
  if (_handInvoker) _handInvoker->ClearQueue();
}

// ---- the saved puzzle index -----------------------------------------------------

int Controller::IndexPlay() const {
  auto p = ManagerUser::CurrentProfile;
  int n = static_cast<int>(_drawingLevels.items.size());
  if (!p || n == 0) return 0;
  int i = p->GetLastLevelGamePlayed(Games::DRAW_THE_WAY);
  // Brings any saved number into 0..n-1. With 20 puzzles 23 gives 3, and -1 gives 19: the
  // remainder of a negative number is negative in C++, so n is added before the second remainder.
  return ((i % n) + n) % n;
}

void Controller::AdvanceIndexPlay() {
  auto p = ManagerUser::CurrentProfile;
  if (!p) return;
  p->SetLastLevelGamePlayed(Games::DRAW_THE_WAY);
  // A child who stops after this puzzle goes on with the next one next time.
  ManagerUser::DataSave();
}

// ---- set-up -----------------------------------------------------------------

void Controller::Start2() {
  for (auto& entry : _profilesInGameCharacter)
    if (entry.InGameCharacter) entry.InGameCharacter->obj().SetActive(false);
  if (_skeleton)
    if (Main* hub = Main::Instance.Get())
      if (auto data = hub->GetProfileDataAsset()) {
        // The data goes in before Initialize and the first animation, so that idle plays on the
        // skeleton chosen for this profile.
        _skeleton->SetSkeletonData(data);
        _skeleton->Initialize();
        _skeleton->SetAnimation(0, "idle", true);
      }
  if (_playButton) _playButton->_onClick.Add([this] { StartTravelPhase(); }, this);
  if (_restartButton) _restartButton->_onClick.Add([this] { RestartDrawingPhase(false); }, this);
  if (_drawingLevels.items.empty()) {
    engine::Log::Error("DrawTheWay: no puzzles");
    return;
  }
  // The order matters: CreateLevel finds the drawing controller and makes the ball, which
  // StartDrawingPhase then unlocks and resets. The tutorial further down reads its points from the
  // level made here.
  CreateLevel();
  StartDrawingPhase();
  IsDrawing = false;
  if (Main* hub = Main::Instance.Get(); hub && hub->HandTemplate) {
    _hand = Hand::Spawn(*hub->HandTemplate.ptr, Vec3(0, 0, -1));
    _handObject = &_hand->obj();
    _handObject->name = "TutorialHand";
    _handInvoker = std::make_unique<HandInvoker>(_hand.Get());
    StartRoutine(HandTutorial());
  }
}

// Builds the puzzle at the profile's current index under _grid; NextLevel calls it again once the
// index has moved on. When the template gives no DrawingLevel, _currentLevel stays null and the
// rest of the set-up is skipped, so callers have to check it.
void Controller::CreateLevel() {
  const auto& tpl = _drawingLevels.items[static_cast<size_t>(IndexPlay())];
  engine::Object* o = tpl ? tpl->Instantiate(Vec3(0, 0, 0), _grid.Get()) : nullptr;
  _currentLevel = o ? o->GetComponent<DrawingLevel>() : nullptr;
  if (!_currentLevel) {
    engine::Log::Error("DrawTheWay: puzzle " + std::to_string(IndexPlay()) + " has no DrawingLevel");
    return;
  }
  ToogleButtons(true, false, 0);
  StartRoutine(WolfGreeting());
  LoadLevelData();
  // The ball is made once and kept for the later puzzles; ResetBallStats brings it back to the
  // hand each time.
  if (!_marble && _marbleTemplate && _wolfHand) {
    engine::Object* ball = _marbleTemplate->Instantiate(_wolfHand.Get());
    ball->name = "Ball";
    ball->SetLocalPosition(Vec3(0, 0, 0));
    _marble = ball->GetComponent<engine::RigidBody>();
    if (auto* s = ball->GetComponentInChildren<engine::SpriteRenderer>()) s->sortingOrder = 10;
  }
}

engine::Routine Controller::WolfGreeting() {
  co_await engine::Wait::Seconds(0.5f);
  if (_wolfAnims.empty() || !_wolf) co_return;
  const WolfAnimSound& a = _wolfAnims[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_wolfAnims.size())))];
  _wolf->SetAnimation(0, a._anim, false);
  _wolf->AddAnimation(0, "idle", true);
  if (!a._sound.empty())
    ManagerSound::PlaySound(a._sound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(a._sound.size())))].ptr);
}

// The same wolf and goal zone serve one puzzle after another, so they are moved to the new start
// and end points. Needs a valid _currentLevel, which CreateLevel has checked.
void Controller::LoadLevelData() {
  _currentDrawingController = _currentLevel->GetDrawingController();
  if (_wolf) _wolf->obj().SetPosition(Vec3(_currentLevel->StartLevelPos(), 0));
  if (_characterZone) _characterZone->obj().SetPosition(Vec3(_currentLevel->EndLevelPos(), 0));
}

// Puts the ball at rest in the wolf's hand, wherever it was. It is kinematic there, so gravity
// cannot pull it out before the throw. NextLevel hides the ball, so it must end up active here.
void Controller::ResetBallStats() {
  if (!_marble || !_wolfHand) return;
  engine::Object& ball = _marble->obj();
  ball.SetParent(_wolfHand.Get(), false);
  ball.SetLocalPosition(Vec3(0, 0, 0));
  ball.SetActive(false);
  ball.SetActive(true);
  _marble->SetKinematic(true);
  _marble->SetVelocity({0, 0});
  ball.SetLocalRotation(0);
  _marble->SetAngularVelocity(0);
}

void Controller::StartDrawingPhase() {
  ResetBallStats();
  // Lowering the flag also calls off a throw that is still in its short delay, because
  // StartTravelPhaseRoutine checks it after waiting.
  _travelling = false;
  // Each attempt starts with a clean stuck count, so the hint does not come early.
  _counter = 0;
  _stuckHints = 0;
  ToogleButtons(true, false, 0.3f);
  if (_currentDrawingController) _currentDrawingController->_canDraw = true;
}

// Whether the buttons are enabled changes at once, whether they are shown changes after the wait.
// The pending routine is stopped first; otherwise an older delayed switch, say the 0.3 seconds of
// a restart, could land after a newer call and undo it.
void Controller::ToogleButtons(bool play, bool restart, float wait) {
  if (_playButton) _playButton->Enable(play);
  if (_restartButton) _restartButton->Enable(restart);
  if (_buttonsRoutine) _buttonsRoutine.Stop();
  _buttonsRoutine = StartRoutine(ToogleButtonsRoutine(play, restart, wait));
}

engine::Routine Controller::ToogleButtonsRoutine(bool play, bool restart, float wait) {
  if (wait > 0) co_await engine::Wait::Seconds(wait);
  if (_playButton) _playButton->obj().SetActive(play);
  if (_restartButton) _restartButton->obj().SetActive(restart);
}

// ---- drawing ---------------------------------------------------------------------

void Controller::Drawed() { _tutorialCheck = true; }

void Controller::StartDrawing() {
  if (!_drawingSound) return;
  // The source is made on the first stroke and reused afterwards: a paused one resumes, a stopped
  // one plays again.
  if (!_drawingAudioSource) {
    _drawingAudioSource = ManagerSound::PlaySoundCustom(_drawingSound.ptr, true);
    if (_drawingAudioSource) {
      _drawingAudioSource->obj().name = "DrawingSound";
      _drawingAudioSource->obj().SetParent(&obj());
    }
  } else if (_drawingAudioSource->IsPaused()) {
    _drawingAudioSource->Resume();
  } else if (!_drawingAudioSource->IsPlaying()) {
    _drawingAudioSource->Play();
  }
  // Gives the sound a full _drawingTime before Update2 may pause it.
  _drawingTimer = 0;
}

void Controller::Update2() {
  float dt = engine::Time::DeltaTime();
  _drawingTimer += dt;
  if (GameFinished) return;
  // One looping source, resumed while points are added, paused a moment after the finger stops.
  if (_drawingAudioSource) {
    // With the default _drawingTime of 0.1 seconds, shorter gaps between added points do not
    // interrupt the sound.
    if (IsDrawing) {
      if (_drawingAudioSource->IsPaused()) _drawingAudioSource->Resume();
      _drawingTimer = 0;
    } else if (_drawingAudioSource->IsPlaying() && _drawingTimer >= _drawingTime) {
      _drawingAudioSource->Pause();
    }
  }
  // After play is pressed _travelling is already true, but the ball rests in the hand until the
  // throw. The parent check keeps that standstill from counting as stuck.
  if (!_marble || !_travelling || _marble->obj().Parent() == _wolfHand.Get()) return;
  Vec2 v = _marble->Velocity();
  // The count is kept when the ball speeds up again, so slow spells add up within one attempt: two
  // seconds and later a little over one pass the default limit of 3.
  if (std::hypot(v.x, v.y) < _stuckSpeed) {
    _counter += dt;
    if (_counter > _stuckTime) {
      // Starting again from zero gives the hint a span of its own: by default it comes after about
      // 3 slow seconds and the automatic restart after about 6.
      _counter = 0;
      ProgressEffects::WrongOverlayFlash(true);
      // The first time the hint points at restart; if the ball still does not
      // move, the drawing comes back by itself.
      if (++_stuckHints >= 2) {
        RestartDrawingPhase(false);
        return;
      }
      _replayRoutineHand = StartRoutine(HandReplayTutorial());
    }
  }
  // The sign is dropped, so a ball flung upwards is caught too: 16 and -16 both exceed the default
  // 15.
  if (std::abs(v.y) > _maxFallSpeed) {
    RestartDrawingPhase(false);
    ProgressEffects::WrongOverlayFlash(true);
  }
}

// ---- play and restart --------------------------------------------------------------

void Controller::StartTravelPhase() {
  // A second press during the same attempt is ignored, so one attempt gives one throw.
  if (GameFinished || _travelling || !_currentLevel) return;
  // Ends the wait of HandTutorial at the play button, or makes it skip that part if it has not got
  // there yet.
  _tutorialCheckPlay = true;
  _travelling = true;
  if (_currentDrawingController) _currentDrawingController->_canDraw = false;
  ToogleButtons(false, true, 0.3f);
  StartRoutine(StartTravelPhaseRoutine());
}

engine::Routine Controller::StartTravelPhaseRoutine() {
  if (_wolf) {
    _wolf->SetAnimation(0, "throw", false);
    _wolf->AddAnimation(0, "idle", true);
  }
  if (!_wolfs.empty())
    ManagerSound::PlaySound(_wolfs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_wolfs.size())))].ptr);
  co_await engine::Wait::Seconds(0.2f);
  // A restart or the end of the game may have come during the wait; the ball then stays in the
  // hand.
  if (!_marble || !_travelling || GameFinished) co_return;
  ManagerSound::PlaySound(_throwBall.ptr, true);
  // The ball leaves the hand before it becomes dynamic and gets its push last. From this change of
  // parent on, Update2 watches its speed.
  _marble->obj().SetParent(_grid.Get(), true);
  _marble->SetKinematic(false);
  _marble->SetVelocity({_currentLevel ? _currentLevel->InitialForce() : 3.f, 0});
}

void Controller::ClearCurrentLines() {
  if (_currentDrawingController) _currentDrawingController->ClearLines();
}

// Wipes the attempt and starts drawing again on the same puzzle. ResetDelegate is raised before
// StartDrawingPhase, so its listeners are told before drawing is allowed again. After the last
// puzzle the call does nothing.
void Controller::RestartDrawingPhase(bool wrongSound) {
  if (GameFinished) return;
  _replayed = true;
  ClearCurrentLines();
  ResetBallStats();
  if (wrongSound) {
    if (Main* hub = Main::Instance.Get()) hub->BadAction();
    ManagerSound::PlaySound(_wrongSound.ptr);
  }
  ResetDelegate.Invoke();
  StartDrawingPhase();
}

// ---- a solved puzzle ------------------------------------------------------------

engine::Routine Controller::NextLevel(std::string anim) {
  _counter = 0;
  // Lowered before anything else happens to the ball, so Update2 does not take its standstill
  // during the change of puzzle for being stuck.
  _travelling = false;
  if (_marble) {
    ProgressEffects::WinParticlesBurst(Vec3(_marble->obj().Position2(), 0), true);
    _marble->SetKinematic(true);
    _marble->SetVelocity({0, 0});
    _marble->obj().SetActive(false);
  }
  BlockingGravity.Invoke();
  ++_currentLevelCompleted;
  ManagerSound::PlaySound(_wellDoneSound.ptr);
  ToogleButtons(false, false, 0);
  // Must come before CreateLevel below, which reads the index to choose the puzzle. It also runs
  // for the last puzzle, so the next game does not begin with the one just solved.
  AdvanceIndexPlay();
  if (_currentLevelCompleted < Iterations) {
    CharacterExpressions::PlayCharacterExpression(Expr::GOOD_ACTION, CharId::NOTSET);
    if (_skeleton) {
      _skeleton->SetAnimation(0, anim, false);
      _skeleton->AddAnimation(0, "idle", true);
    }
    co_await engine::Wait::Seconds(1.2f);
    ClearCurrentLines();
    _levelBefore = _currentLevel;
    LevelTransition();
    co_await engine::Wait::Seconds(0.1f);
    // The old puzzle stays for the first 0.1 seconds of the fade and is removed before the new one
    // is made.
    if (_levelBefore) engine::Destroy(&_levelBefore->obj());
    CreateLevel();
    StartDrawingPhase();
    if (_characterZone) {
      _characterZone->obj().SetPosition(Vec3(_currentLevel ? _currentLevel->EndLevelPos() : Vec2{}, 0));
      // Restarted only after the zone stands at the new goal.
      _characterZone->Restart();
    }
    co_await engine::Wait::Seconds(0.1f);
  } else {
    StartRoutine(EndGame());
    co_await engine::Wait::Seconds(0.1f);
  }
  // A hint still on show belongs to the solved puzzle, so its routine is stopped before the hand
  // goes. HandReplayTutorial spawns a new hand if a later puzzle needs one.
  if (_replayRoutineHand) _replayRoutineHand.Stop();
  if (_handObject) engine::Destroy(_handObject.Get());
}

void Controller::LevelTransition() {
  if (Fade* f = Fade::Instance.Get()) f->FadeTo(_one, _two, Fade::Option::Standard, 0.1f, 0.4f);
}

engine::Routine Controller::EndGame() {
  // Raised before the first wait, so play, restart and the ball checks are already off while the
  // closing animations run. The two waits hold back End for 0.25 + 1.75 = 2 seconds.
  GameFinished = true;
  co_await engine::Wait::Seconds(0.25f);
  if (_wolf) {
    _wolf->SetAnimation(0, "angry", false);
    _wolf->AddAnimation(0, "sad", true);
  }
  CharacterExpressions::PlayCharacterExpression(Expr::LOSE, CharId::WOLF);
  if (_skeleton) {
    if (auto* r = _skeleton->obj().GetComponent<SkeletonReactions>()) r->SetEnabled(false);
    _skeleton->SetAnimation(0, "derision", false);
    _skeleton->AddAnimation(0, "idle", true, 0.8f);
  }
  CharacterExpressions::PlayCharacterExpression(Expr::DERISION, CharId::NOTSET);
  ClearCurrentLines();
  co_await engine::Wait::Seconds(1.75f);
  End(true);
}

void Controller::End2() {
  // Raising both flags lets a HandTutorial that is still waiting run to its end.
  _tutorialCheck = _tutorialCheckPlay = true;
  GameFinished = true;
  if (_handObject) engine::Destroy(_handObject.Get());
  // Update2 returns early once GameFinished is set and would no longer pause this sound, so it is
  // stopped here.
  if (_drawingAudioSource) _drawingAudioSource->Stop();
  StartRoutine(DeleteEnd());
}

// The pieces stay in place for one more second and are then hidden, not destroyed.
engine::Routine Controller::DeleteEnd() {
  co_await engine::Wait::Seconds(1.f);
  if (_characterZone) _characterZone->obj().SetActive(false);
  if (_wolf) _wolf->obj().SetActive(false);
  if (_currentLevel) _currentLevel->obj().SetActive(false);
  if (_playButton) _playButton->obj().SetActive(false);
  if (_restartButton) _restartButton->obj().SetActive(false);
}

// ---- tutorial hand ---------------------------------------------------------------

engine::Routine Controller::HandTutorial() {
  // Shows the hand in two parts: it traces the puzzle's points until the child has drawn, then
  // taps the play button until that is pressed. With fewer than two points there is no path, and
  // the first part is skipped.
  std::vector<Vec2> pts = _currentLevel ? _currentLevel->TutorialPoints() : std::vector<Vec2>{};
  if (pts.size() >= 2 && _hand) {
    _handObject->SetPosition(Vec3(pts[0], -1));
    _handInvoker->AddCommand(std::make_shared<CommandTeleport>(Vec3(pts[0], -1), Hand::HandAnimation::Hold));
    // The first point is a teleport and the last one releases, so this loop covers just those
    // between. Four points give one teleport, two held moves and one move with release; two points
    // add nothing here.
    for (size_t i = 1; i + 1 < pts.size(); ++i)
      _handInvoker->AddCommand(std::make_shared<CommandTravel>(Vec3(pts[i], -1), 1.f, Hand::HandAnimation::Hold));
    _handInvoker->AddCommand(
        std::make_shared<CommandTravel>(Vec3(pts.back(), -1), 1.f, Hand::HandAnimation::HoldAndRelease));
    engine::RoutineHandle loop = StartRoutine(_handInvoker->ExecuteLoop());
    co_await engine::Wait::Until([this] { return _tutorialCheck; });
    // The loop is stopped before the queue is emptied, so it does not run on a queue that is being
    // cleared.
    loop.Stop();
    if (_handInvoker) _handInvoker->ClearQueue();
  }
  if (_hand && _playButton && !_tutorialCheckPlay) {
    Vec3 at(_playButton->obj().Position2(), -1);
    _handObject->SetPosition(at);
    _handInvoker->AddCommand(std::make_shared<CommandTeleport>(at, Hand::HandAnimation::ClickAndRelease));
    engine::RoutineHandle loop = StartRoutine(_handInvoker->ExecuteLoop());
    co_await engine::Wait::Until([this] { return _tutorialCheckPlay; });
    loop.Stop();
  }
  // NextLevel or End2 may have destroyed the hand during the waits above.
  if (_handObject) {
    if (_handInvoker) _handInvoker->ClearQueue();
    engine::Destroy(_handObject.Get());
  }
}

engine::Routine Controller::HandReplayTutorial() {
  // A hand already on show, from the tutorial or an earlier hint, is left alone. A hidden one is
  // reused, and one that was destroyed is spawned anew.
  if (_handObject && _handObject->ActiveSelf()) co_return;
  Main* hub = Main::Instance.Get();
  if (!_handObject) {
    if (!hub || !hub->HandTemplate) co_return;
    _hand = Hand::Spawn(*hub->HandTemplate.ptr, Vec3(0, 0, -1));
    _handObject = &_hand->obj();
    _handObject->name = "HintHand";
  } else {
    _handObject->SetActive(true);
  }
  if (_restartButton) _handObject->SetPosition(Vec3(_restartButton->obj().Position2(), -1));
  if (_hand) StartRoutine(_hand->Click(0.5f));
  co_await engine::Wait::Seconds(0.1f);
  co_await engine::Wait::Until([this] { return _replayed || !_handObject; });
  _replayed = false;
  // Hidden rather than destroyed, so the next hint in this puzzle can show it again.
  if (_handObject) _handObject->SetActive(false);
}

}  // namespace DrawingTheWay
