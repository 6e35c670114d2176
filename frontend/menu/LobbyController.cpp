/*
 * Plays the lobby's intro as one timed routine and then loads the profile menu. Awake hides the
 * canvas, the icon and the title before Start launches the routine, which brings them in step by
 * step. The waits do not depend on the optional objects, so a missing skeleton or clip leaves the
 * timing of the rest unchanged.
 */
#include "frontend/menu/LobbyController.h"

#include "app/anim/CodeAnimation.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "frontend/canvas/CanvasController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(LobbyController)

void LobbyController::Fields(engine::FieldList& f) {
  f.Add("_pelloIcon", &LobbyController::_pelloIcon)
      .Add("_pelloSkeleton", &LobbyController::_pelloSkeleton)
      .Add("_titleSkeleton", &LobbyController::_titleSkeleton)
      .Add("_mainMusic", &LobbyController::_mainMusic)
      .Add("_narration", &LobbyController::_narration)
      .Add("_jumpVoice", &LobbyController::_jumpVoice)
      .Add("_waveVoice", &LobbyController::_waveVoice);
}

void LobbyController::Awake() {
  if (CanvasController::Instance) CanvasController::Instance->ApplyCanvasState(CanvasController::CanvasState::HIDE);
  // A scale of zero hides the icon while keeping it active, and gives the elastic pop its starting
  // size.
  if (_pelloIcon) _pelloIcon->SetLocalScale(engine::Vec3(0, 0, 0));
  if (_titleSkeleton) _titleSkeleton->object()->SetActive(false);
}

void LobbyController::Start() { StartRoutine(AnimationIn(1.f)); }

// With the delay of 1 s from Start, the icon pops at 1 s, the title comes at 2 s, the wave at 4 s,
// the jump at 7 s and the profile menu at 8 s.
engine::Routine LobbyController::AnimationIn(float delay) {
  ManagerSound::PlayMusic(_mainMusic.ptr, false);
  co_await engine::Wait::Seconds(delay);
  if (_pelloIcon && CodeAnimation::Instance)
    CodeAnimation::Instance->Animate(_pelloIcon.Get(), 1.f, CodeAnimation::CurveType::OUT_ELASTIC, 0, 1.f, 1.f, 1.f);
  if (_narration) ManagerSound::PlayNarration(_narration.ptr, true);
  co_await engine::Wait::Seconds(1.f);
  if (_titleSkeleton) {
    _titleSkeleton->object()->SetActive(true);
    _titleSkeleton->SetAnimation(0, "in2", false);
    _titleSkeleton->AddAnimation(0, "idle", true, 0);
  }
  co_await engine::Wait::Seconds(2.f);
  ManagerSound::PlaySound(ManagerSound::VoiceClip(_waveVoice), false);
  if (_pelloSkeleton) {
    _pelloSkeleton->SetAnimation(0, "lobby_wave", false);
    // Queued behind the one-shot wave, so the figure falls back to a looping idle.
    _pelloSkeleton->AddAnimation(0, "lobby_idle", true, 0);
  }
  co_await engine::Wait::Seconds(3.f);
  ManagerSound::PlaySound(ManagerSound::VoiceClip(_jumpVoice), false);
  if (_pelloSkeleton) {
    _pelloSkeleton->SetAnimation(0, "lobby_jump", false);
    _pelloSkeleton->AddAnimation(0, "lobby_idle", true, 0);
  }
  co_await engine::Wait::Seconds(1.f);
  Transition::Load("ProfileMenu");
}
