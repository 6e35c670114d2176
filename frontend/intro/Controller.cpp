/*
 * Plays the intro as a single coroutine that shows a tableau, awaits its AnimationIn and hides it
 * before showing the next. Awake hides the top bar and leaves only the first group active, so it
 * must run before Start launches the sequence. After the last tableau the menu scene is loaded.
 */
#include "frontend/intro/Controller.h"

#include "app/scenes/Transition.h"
#include "frontend/canvas/CanvasController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

ENGINE_REGISTER_COMPONENT(AppIntro::Controller)

namespace AppIntro {

void Controller::Fields(engine::FieldList& f) {
  f.Add("_kidsPlayingScene", &Controller::_kidsPlayingScene)
      .Add("_wolfLaughingScene", &Controller::_wolfLaughingScene)
      .Add("_kidsAngryScene", &Controller::_kidsAngryScene)
      .Add("_handsTogetherScene", &Controller::_handsTogetherScene)
      .Add("_transformationScene", &Controller::_transformationScene);
}

namespace {
// A template because each tableau is a component of its own type; an unassigned one is skipped.
template <class T>
void ShowGroup(const engine::Ref<T>& tableau, bool visible) {
  if (tableau) tableau->object()->SetActive(visible);
}
}  // namespace

void Controller::Awake() {
  if (CanvasController::Instance) CanvasController::Instance->ApplyCanvasState(CanvasController::CanvasState::HIDE);
  Instance = this;
  ShowGroup(_kidsPlayingScene, true);
  ShowGroup(_wolfLaughingScene, false);
  ShowGroup(_kidsAngryScene, false);
  ShowGroup(_handsTogetherScene, false);
  ShowGroup(_transformationScene, false);
}

void Controller::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void Controller::Start() { StartRoutine(StartAnimation()); }

// The waits inside the tableaux set the pace: 14.2, 1.5, 2.5, 2.5 and 3 seconds, 23.7 in all.
engine::Routine Controller::StartAnimation() {
  if (_kidsPlayingScene) co_await _kidsPlayingScene->AnimationIn();
  ShowGroup(_kidsPlayingScene, false);
  ShowGroup(_wolfLaughingScene, true);
  if (_wolfLaughingScene) co_await _wolfLaughingScene->AnimationIn();
  ShowGroup(_wolfLaughingScene, false);
  ShowGroup(_kidsAngryScene, true);
  if (_kidsAngryScene) co_await _kidsAngryScene->AnimationIn();
  ShowGroup(_kidsAngryScene, false);
  ShowGroup(_handsTogetherScene, true);
  if (_handsTogetherScene) co_await _handsTogetherScene->AnimationIn();
  ShowGroup(_handsTogetherScene, false);
  ShowGroup(_transformationScene, true);
  if (_transformationScene) co_await _transformationScene->AnimationIn();
  // The last group is left active, so the screen isn't empty while the transition starts.
  Transition::Load("MenuScene");
}

}  // namespace AppIntro
