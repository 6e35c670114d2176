/*
 * Gives short feedback on request: a particle burst, an overlay that fades in and out, and sounds.
 * The static calls work through the one component held in Instance, which is claimed in Awake and
 * given up in OnDestroy, so a call outside that span does nothing. Awake also prepares what the
 * calls use: it makes the particle object from its template and leaves the overlay transparent and
 * inactive. The flash runs as a routine on the Instance component.
 */
#include "gameframe/progress/ProgressEffects.h"

#include "app/sound/ManagerSound.h"
#include "gameframe/FrameTween.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(ProgressEffects)

void ProgressEffects::Fields(engine::FieldList& f) {
  f.Add("_winParticlesTemplate", &ProgressEffects::_winParticlesTemplate)
      .Add("_winParticlesSoundFX", &ProgressEffects::_winParticlesSoundFX)
      .Add("_wrongOverlay", &ProgressEffects::_wrongOverlay)
      .Add("_maxOverlayAlpha", &ProgressEffects::_maxOverlayAlpha)
      .Add("_wrongSoundFX", &ProgressEffects::_wrongSoundFX)
      .Add("_finishGameWinFX", &ProgressEffects::_finishGameWinFX)
      .Add("_finishGameLoseFX", &ProgressEffects::_finishGameLoseFX);
}

void ProgressEffects::Awake() {
  if (!Instance) Instance = this;
  if (_winParticlesTemplate.ptr) {
    if (engine::Object* o = _winParticlesTemplate.ptr->Instantiate(object())) {
      o->SetLocalPosition(engine::Vec3(0, 0, 0));
      o->name = "Win Particles";
      _particleSystem = o->GetComponentInChildren<engine::ParticleSystem>(true);
    }
  }
  if (_wrongOverlay) {
    _wrongOverlay->color.a = 0;
    _wrongOverlay->obj().SetActive(false);
  }
}

void ProgressEffects::OnDestroy() {
  // A component that found Instance already taken must not clear it for the one that holds it.
  if (Instance.Get() == this) Instance = nullptr;
}

void ProgressEffects::WinParticlesBurst(engine::Vec3 position, bool playSFX) {
  if (!Instance) return;
  if (auto& ps = Instance->_particleSystem) {
    ps->obj().SetPosition(position);
    ps->Emit(kWinParticles);
  }
  if (playSFX && Instance->_winParticlesSoundFX.ptr) ManagerSound::PlaySound(Instance->_winParticlesSoundFX.ptr, false);
}

void ProgressEffects::WrongOverlayFlash(bool playSFX) {
  if (!Instance || !Instance->_wrongOverlay) return;
  if (playSFX && Instance->_wrongSoundFX.ptr) ManagerSound::PlaySound(Instance->_wrongSoundFX.ptr, false);
  Instance->StartRoutine(Instance->OverlayFlash());
}

void ProgressEffects::WinGameSoundFX() {
  if (Instance && Instance->_finishGameWinFX.ptr) ManagerSound::PlaySound(Instance->_finishGameWinFX.ptr, false);
}

void ProgressEffects::LoseGameSoundFX() {
  if (Instance && Instance->_finishGameLoseFX.ptr) ManagerSound::PlaySound(Instance->_finishGameLoseFX.ptr, false);
}

engine::Routine ProgressEffects::OverlayFlash() {
  // The overlay can be destroyed while the routine waits, so the reference is tested again after
  // both waits.
  engine::Ref<engine::SpriteRenderer> overlay = _wrongOverlay;
  overlay->color.a = 0;
  overlay->obj().SetActive(true);
  // The fade up gets 0.1 s of the 0.2 s wait, so the overlay stays at _maxOverlayAlpha for about
  // 0.1 s before the 0.2 s fade down; the whole flash takes about 0.4 s.
  FrameTween::Alpha(overlay.Get(), 0.1f, CodeAnimation::CurveType::LINEAR, _maxOverlayAlpha);
  co_await engine::Wait::Seconds(0.2);
  if (!overlay) co_return;
  FrameTween::Alpha(overlay.Get(), 0.2f, CodeAnimation::CurveType::LINEAR, 0);
  co_await engine::Wait::Seconds(0.2);
  if (overlay) overlay->obj().SetActive(false);
}
