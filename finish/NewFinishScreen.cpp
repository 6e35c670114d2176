/*
 * Runs the end-of-game flow as one coroutine that awaits each screen's entrance and exit in turn.
 * Awake takes the ended level from the hub, and Start resets the screens and picks the victory or
 * defeat sequence from that level's result. Both sequences finish on the play-again screen, and
 * GoBack and RestartGame each start a separate routine to leave it. Screens and effects that are
 * not set are skipped, so a partly filled scene still runs through to the end.
 */
#include "finish/NewFinishScreen.h"

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "finish/GiveMarblesScreen.h"
#include "finish/LoseScreen.h"
#include "finish/PlayAgainScreen.h"
#include "finish/WellDoneScreen.h"
#include "frontend/canvas/CanvasController.h"
#include "gameframe/level/Level.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(NewFinishScreen)

namespace {
constexpr float kAuthoredHalfHeight = 5;  // the scene is laid out for a camera half-height of 5
}  // namespace

// Level, Instance and sequence_ are left out because they are set while running, not by the scene.
void NewFinishScreen::Fields(engine::FieldList& f) {
  f.Add("SubsceneParent", &NewFinishScreen::SubsceneParent)
      .Add("WellDoneScreen", &NewFinishScreen::WellDoneScreen)
      .Add("GiveMarblesScreen", &NewFinishScreen::GiveMarblesScreen)
      .Add("PlayAgainScreen", &NewFinishScreen::PlayAgainScreen)
      .Add("LostScreen", &NewFinishScreen::LostScreen)
      .Add("Confetti", &NewFinishScreen::Confetti)
      .Add("StarEffects", &NewFinishScreen::StarEffects)
      .Add("_backgroundColor", &NewFinishScreen::_backgroundColor)
      .Add("_backgroundLines", &NewFinishScreen::_backgroundLines)
      .Add("_color", &NewFinishScreen::_color)
      .Add("_mustShowMarblesToBottle", &NewFinishScreen::_mustShowMarblesToBottle)
      .Add("Wolf", &NewFinishScreen::Wolf)
      .Add("Character", &NewFinishScreen::Character);
}

// Start depends on the level taken here. When the hub has none to give, the static Level keeps
// whatever it held; when the component is not a Level, the cast makes it null, which later reads
// as a win.
void NewFinishScreen::Awake() {
  // The hub keeps the level that ended until this scene wakes and takes it.
  if (Main::Instance)
    if (engine::Component* ended = Main::Instance->TakeEndedLevel()) Level = dynamic_cast<::Level*>(ended);
  Instance = this;
  // With no level the marbles are shown, in line with IsVictory treating that case as a win.
  _mustShowMarblesToBottle = Level ? Level->FirstTime : true;
  if (Character && Main::Instance) {
    // The profile's skeleton has to be set before Initialize, so that the character is set up from
    // it. Without profile data, the one already on the component is used.
    if (auto data = Main::Instance->GetProfileDataAsset()) Character->SetSkeletonData(data);
    Character->Initialize();
  }
}

// Another finish screen may have taken Instance before this one is destroyed, so it is cleared
// only if it still points here.
void NewFinishScreen::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

bool NewFinishScreen::IsVictory() const { return !Level || Level->Victory; }

// Reset must come before the sequence starts, or it would undo the first steps of an entrance
// already under way.
void NewFinishScreen::Start() {
  if (CanvasController::Instance) CanvasController::Instance->ApplyCanvasState(CanvasController::CanvasState::ON_GETREWARD);
  Reset();
  sequence_ = StartRoutine(IsVictory() ? VictoryRoutine() : DefeatRoutine());
}

void NewFinishScreen::Reset() {
  // Fits the layout to the current camera: a half-height of 6 gives a scale of 6 / 5 = 1.2, and 5
  // leaves it at 1.
  if (engine::Camera* camera = engine::Camera::Main()) obj().SetLocalScale(camera->halfHeight / kAuthoredHalfHeight);
  if (WellDoneScreen) WellDoneScreen->Reset();
  if (GiveMarblesScreen) GiveMarblesScreen->Reset();
  if (PlayAgainScreen) PlayAgainScreen->Reset();
  if (LostScreen) LostScreen->Reset();
}

// Each co_await holds the next step until the screen has finished moving, so two screens do not
// overlap. The confetti and stars play through the whole entrance and the 1.8 seconds after it.
engine::Routine NewFinishScreen::VictoryRoutine() {
  ManagerSound::StopMusic(false);
  if (StarEffects) StarEffects->Play();
  if (Confetti) Confetti->Play();
  if (WellDoneScreen) co_await WellDoneScreen->InAnimation();
  co_await engine::Wait::Seconds(1.8f);
  if (Confetti) Confetti->Stop();
  if (StarEffects) StarEffects->Stop();
  if (WellDoneScreen) co_await WellDoneScreen->OutAnimation();
  // The marbles come only with a first completion; otherwise the flow goes straight from "well
  // done" to play again.
  if (_mustShowMarblesToBottle && GiveMarblesScreen) {
    co_await GiveMarblesScreen->InAnimation();
    co_await engine::Wait::Seconds(1.6f);
    co_await GiveMarblesScreen->OutAnimation();
  }
  if (StarEffects) StarEffects->Stop();
  if (Confetti) Confetti->Stop();
  if (PlayAgainScreen) co_await PlayAgainScreen->InAnimation();
  co_await engine::Wait::NextFrame();
}

// Has the same shape as the victory sequence, but without marbles, and the effects are stopped
// instead of played.
engine::Routine NewFinishScreen::DefeatRoutine() {
  ManagerSound::StopMusic(false);
  if (Confetti) Confetti->Stop();
  if (StarEffects) StarEffects->Stop();
  if (LostScreen) co_await LostScreen->InAnimation();
  co_await engine::Wait::Seconds(1.7f);
  if (LostScreen) co_await LostScreen->OutAnimation();
  co_await engine::Wait::NextFrame();
  if (PlayAgainScreen) co_await PlayAgainScreen->InAnimation();
}

// Fades between the two backgrounds over 0.15 seconds, one alpha going to 0 as the other goes to
// 1. A `color` passed in keeps its own alpha, while the _color fallback is forced to 1. Without
// the easing engine nothing changes.
void NewFinishScreen::ChangeBackGround(bool value, std::optional<engine::Color> color) {
  if (!CodeAnimation::Instance) return;
  auto* anim = CodeAnimation::Instance.Get();
  constexpr auto kLinear = CodeAnimation::CurveType::LINEAR;
  if (value) {
    if (_backgroundColor) anim->BlendColor(_backgroundColor.Get(), 0.15f, kLinear, 0, {}, {}, {}, 0.f);
    if (_backgroundLines) anim->BlendColor(_backgroundLines.Get(), 0.15f, kLinear, 0, {}, {}, {}, 1.f);
    return;
  }
  if (_backgroundLines) anim->BlendColor(_backgroundLines.Get(), 0.15f, kLinear, 0, {}, {}, {}, 0.f);
  if (!_backgroundColor) return;
  if (color)
    anim->BlendColor(_backgroundColor.Get(), 0.15f, kLinear, 0, color->r, color->g, color->b, color->a);
  else
    anim->BlendColor(_backgroundColor.Get(), 0.15f, kLinear, 0, _color.r, _color.g, _color.b, 1.f);
}

// The routine is not stored in sequence_, so Sequence() still refers to the victory or defeat
// flow.
void NewFinishScreen::GoBack() { StartRoutine(BackRoutine()); }

void NewFinishScreen::RestartGame() { StartRoutine(RestartRoutine()); }

engine::Routine NewFinishScreen::BackRoutine() {
  ManagerSound::StopMusic(false);
  co_await engine::Wait::Seconds(1);
  // Running tweens are stopped before the scene changes, so that none goes on moving objects that
  // are about to disappear.
  if (CodeAnimation::Instance) CodeAnimation::Instance->StopAllRoutines();
  Transition::Load("MenuScene");
}

// The level restarts before the overlay is removed. Destroying SubsceneParent stays last because
// it takes down what this scene shows, possibly this component with it. With no level, only the
// overlay goes.
engine::Routine NewFinishScreen::RestartRoutine() {
  ManagerSound::StopMusic(false);
  co_await engine::Wait::Seconds(1);
  if (CodeAnimation::Instance) CodeAnimation::Instance->StopAllRoutines();
  if (Level) Level->Restart();
  if (SubsceneParent) engine::Destroy(SubsceneParent.Get());
}
