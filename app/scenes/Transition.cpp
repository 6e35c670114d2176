/*
 * Load stores the target's name and brings in the transition scene, whose object then starts Run.
 * Run is one routine in strict order: cover, load with activation held back, activate, uncover,
 * destroy itself. The cover is complete before the load is requested and stays up until the load
 * has finished.
 */
#include "app/scenes/Transition.h"

#include <algorithm>

#include "app/scenes/ManagerScenes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Transition)

void Transition::Fields(engine::FieldList& f) {
  f.Add("_fadeImage", &Transition::_fadeImage)
      .Add("_fadeTime", &Transition::_fadeTime)
      .Add("_loadingGif", &Transition::_loadingGif);
}

void Transition::Load(const std::string& scene) {
  if (ManagerScenes::IsLoaded("Transition")) return;
  // The load is asynchronous: the transition object reads SceneToLoad after this.
  ManagerScenes::LoadSceneAdditive("Transition");
  SceneToLoad = scene;
}

void Transition::Start() { StartRoutine(Run()); }

void Transition::SetCover(float v) {
  // Colour and alpha move together, from transparent black at 0 to opaque white at 1.
  if (_fadeImage) _fadeImage->color = engine::Color(v, v, v, v);
}

void Transition::ShowSpinner(bool show) {
  if (_loadingGif) _loadingGif->SetActive(show);
}

engine::Routine Transition::Run() {
  // Loading the target whole replaces the current scenes, and this object must outlive that to
  // uncover the new one.
  engine::World::Get().KeepAlive(object());
  ShowSpinner(false);
  float t = 0;
  while (t < _fadeTime) {
    SetCover(std::clamp(t / _fadeTime, 0.f, 1.f));
    t += engine::Time::DeltaTime();
    co_await engine::Wait::NextFrame();
  }
  // The loop's last value is below 1, since t is still under _fadeTime there; this closes the
  // cover fully. It also covers at once when _fadeTime is 0.
  SetCover(1);

  auto op = ManagerScenes::LoadScene(SceneToLoad);
  // Activation waits until the spinner is showing, so the first wait ends at 0.9 and only the
  // second goes on to 1.
  op->allowSceneActivation = false;
  while (op->progress < 0.9f) co_await engine::Wait::NextFrame();
  ShowSpinner(true);
  op->allowSceneActivation = true;
  while (op->progress < 1.0f) co_await engine::Wait::NextFrame();
  ShowSpinner(false);

  t = 0;
  while (t < _fadeTime) {
    SetCover(1 - std::clamp(t / _fadeTime, 0.f, 1.f));
    t += engine::Time::DeltaTime();
    co_await engine::Wait::NextFrame();
  }
  SetCover(0);
  // Off first: an interface marked for destruction must not be drawn in its last frame.
  obj().SetActive(false);
  engine::Destroy(object());
}
