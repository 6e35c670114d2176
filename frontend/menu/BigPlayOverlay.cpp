/*
 * Keeps the overlay inactive until Show, then brings the play button in from scale zero and makes
 * it pressable only after it has grown; Hide disables the button and switches the overlay off.
 */
#include "frontend/menu/BigPlayOverlay.h"

#include "app/anim/CodeAnimation.h"
#include "frontend/menu/AppDefaultButton.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

ENGINE_REGISTER_COMPONENT(BigPlayOverlay)

void BigPlayOverlay::Fields(engine::FieldList& f) {
  f.Add("_playButton", &BigPlayOverlay::_playButton).Add("_playButtonInitialScale", &BigPlayOverlay::_playButtonInitialScale);
}

void BigPlayOverlay::Awake() {
  // Must be read before OnEnable sets the scale to zero; x serves for all three axes.
  if (_playButton) _playButtonInitialScale = _playButton->object()->LocalScale().x;
  awoken_ = true;
  object()->SetActive(false);
}

void BigPlayOverlay::OnEnable() {
  if (!_playButton) return;
  _playButton->Enable(false);
  _playButton->object()->SetLocalScale(engine::Vec3(0, 0, 0));
}

void BigPlayOverlay::Show() {
  // Activation comes first, so that OnEnable shrinks and disables the button before the routine
  // starts.
  object()->SetActive(true);
  StartRoutine(ShowRoutine());
}

engine::Routine BigPlayOverlay::ShowRoutine() {
  co_await engine::Wait::Seconds(1.f);
  const float s = _playButtonInitialScale;
  if (_playButton && CodeAnimation::Instance)
    CodeAnimation::Instance->Animate(_playButton->object(), 0.7f, CodeAnimation::CurveType::OUT_ELASTIC, 0, s, s, s);
  // Matches the 0.7 s growth, so the idle loop and presses begin 1.7 s after Show.
  co_await engine::Wait::Seconds(0.7f);
  if (_playButton) {
    _playButton->StartIdleAnimation(1.2f);
    _playButton->Enable(true);
  }
  co_await engine::Wait::NextFrame();
}

void BigPlayOverlay::Hide() {
  if (_playButton) _playButton->Enable(false);
  object()->SetActive(false);
}
