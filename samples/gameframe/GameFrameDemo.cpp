/*
 * Drives the demo as one endless coroutine: Run awaits an optional countdown, then repeats the
 * hand, the good moves, the bad move and the full bar, awaiting each part to its end so that they
 * do not overlap. The countdown reports back through a listener that sets _counted, which Run
 * waits for. Within the moves, a missing character, bar or camera shake is skipped while the waits
 * still run, so their timing stays the same.
 */
#include "samples/gameframe/GameFrameDemo.h"

#include "app/hub/Main.h"
#include "gameframe/character/InGameCharacter.h"
#include "gameframe/hand/CommandTeleport.h"
#include "gameframe/hand/CommandTravel.h"
#include "gameframe/hand/Hand.h"
#include "gameframe/hand/HandInvoker.h"
#include "gameframe/progress/CameraShake.h"
#include "gameframe/progress/FullScreenCountDown.h"
#include "gameframe/progress/ProgressBar.h"
#include "gameframe/progress/ProgressEffects.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

ENGINE_REGISTER_COMPONENT(GameFrameDemo)

void GameFrameDemo::Fields(engine::FieldList& f) {
  f.Add("_handTemplate", &GameFrameDemo::_handTemplate)
      .Add("_handPath", &GameFrameDemo::_handPath)
      .Add("_child", &GameFrameDemo::_child)
      .Add("_wolf", &GameFrameDemo::_wolf)
      .Add("_progressBar", &GameFrameDemo::_progressBar)
      .Add("_countDown", &GameFrameDemo::_countDown)
      .Add("_shake", &GameFrameDemo::_shake)
      .Add("_burstPosition", &GameFrameDemo::_burstPosition)
      .Add("_autoStartAfter", &GameFrameDemo::_autoStartAfter)
      .Add("_handSeconds", &GameFrameDemo::_handSeconds)
      .Add("_goodMoves", &GameFrameDemo::_goodMoves)
      .Add("_phase", &GameFrameDemo::_phase)
      .Add("_passes", &GameFrameDemo::_passes);
}

// Constructor and destructor are defined here, where HandInvoker is a complete type, because the
// unique_ptr needs that to delete it.
GameFrameDemo::GameFrameDemo() = default;
GameFrameDemo::~GameFrameDemo() = default;

void GameFrameDemo::Start() {
  if (_countDown) _endId = _countDown->_onEndCountDown.Add([this] { _counted = true; });
  StartRoutine(Run());
}

void GameFrameDemo::OnDestroy() {
  // The listener captures this, so it must not outlive the component; _endId stays 0 when none was
  // added.
  if (_countDown && _endId) _countDown->_onEndCountDown.Remove(_endId);
  if (_invoker) _invoker->ClearQueue();
}

engine::Routine GameFrameDemo::Run() {
  if (_countDown) {
    _phase = "countdown";
    co_await engine::Wait::Seconds(_autoStartAfter);
    // Nobody pressed the play button: press it, as a child would.
    if (_countDown && !_countDown->_counting && !_counted) {
      if (_countDown->_playButton) _countDown->_playButton->onClick.Invoke();
      else _countDown->StartCountDown();
    }
    // Also ends when the countdown goes away, since _counted could then stay false for ever.
    co_await engine::Wait::Until([this] { return _counted || !_countDown; });
  }
  while (true) {
    co_await ShowHand();
    // Dividing by one more than the count keeps the bar short of full: 3 moves give 0.25, 0.5 and
    // 0.75, leaving 1 to FullBar.
    for (int i = 1; i <= _goodMoves; ++i) co_await GoodMove(static_cast<float>(i) / static_cast<float>(_goodMoves + 1));
    co_await BadMove();
    co_await FullBar();
    ++_passes;
  }
}

engine::Routine GameFrameDemo::ShowHand() {
  _phase = "hand";
  const engine::Template* tpl = _handTemplate.ptr.get();
  if (!tpl && Main::Instance) tpl = Main::Instance->HandTemplate.ptr.get();
  if (!tpl || _handPath.size() < 3) {
    engine::Log::Warning("GameFrameDemo: no hand template or fewer than three hand points");
    co_return;
  }
  // Spawned once; later passes show the same hand and reuse its invoker.
  if (!_handObject) {
    Hand* hand = Hand::Spawn(*tpl, _handPath[0], object());
    _handObject = hand->object();
    _invoker = std::make_unique<HandInvoker>(hand);
  }
  _handObject->SetActive(true);
  _invoker->AddCommand(std::make_shared<CommandTeleport>(_handPath[0]));
  _invoker->AddCommand(std::make_shared<CommandTravel>(_handPath[1], 0.9f, Hand::HandAnimation::ClickAndRelease));
  _invoker->AddCommand(std::make_shared<CommandTravel>(_handPath[2], 1.2f, Hand::HandAnimation::HoldAndRelease));
  // Started beside this routine and not awaited at once, because the loop goes on until the queue
  // is cleared after _handSeconds.
  engine::RoutineHandle loop = StartRoutine(_invoker->ExecuteLoop());
  co_await engine::Wait::Seconds(_handSeconds);
  _invoker->ClearQueue();
  // Without this wait the old loop could still be running when the hand is hidden or the next pass
  // queues its commands.
  co_await loop;  // ends at its next check
  if (_handObject) _handObject->SetActive(false);
}

engine::Routine GameFrameDemo::GoodMove(float amount) {
  _phase = "good";
  if (_child) _child->StartWinAnimation();
  if (_progressBar) _progressBar->SetAmount(amount);
  ProgressEffects::WinParticlesBurst(_burstPosition);
  co_await engine::Wait::Seconds(2.2f);
}

engine::Routine GameFrameDemo::BadMove() {
  _phase = "bad";
  ProgressEffects::WrongOverlayFlash();
  if (_shake) _shake->SoftShake();
  if (_wolf) _wolf->StartWinAnimation();
  co_await engine::Wait::Seconds(0.6f);
  if (_child) _child->StartLoseAnimation();
  co_await engine::Wait::Seconds(2.4f);
}

engine::Routine GameFrameDemo::FullBar() {
  _phase = "win";
  if (_progressBar) _progressBar->SetAmount(1);
  if (_wolf) _wolf->StartLoseAnimation();
  co_await engine::Wait::Seconds(0.5f);
  ProgressEffects::WinParticlesBurst(_burstPosition);
  ProgressEffects::WinGameSoundFX();
  if (_child) _child->StartWinAnimation(true, true);
  co_await engine::Wait::Seconds(3);
  if (_progressBar) _progressBar->SetAmountInstant(0);
}
