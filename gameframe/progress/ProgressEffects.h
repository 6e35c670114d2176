#pragma once
// One-call feedback of a scene: a burst of win particles with a sound, a short
// red overlay flash with a sound, and the win and lose jingles of a game's
// end. The first one created claims Instance; the static calls act on it and
// do nothing without one.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class ProgressEffects : public engine::Component {
 public:
  static constexpr int kWinParticles = 100;
  static inline engine::Ref<ProgressEffects> Instance;

  engine::Asset<engine::Template> _winParticlesTemplate;
  engine::Asset<engine::AudioClip> _winParticlesSoundFX;
  engine::Ref<engine::ParticleSystem> _particleSystem;  // made from the template when created
  engine::Ref<engine::SpriteRenderer> _wrongOverlay;    // full screen
  float _maxOverlayAlpha = 0.5f;
  engine::Asset<engine::AudioClip> _wrongSoundFX, _finishGameWinFX, _finishGameLoseFX;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;

  static void WinParticlesBurst(engine::Vec3 position, bool playSFX = true);
  static void WrongOverlayFlash(bool playSFX = true);
  static void WinGameSoundFX();
  static void LoseGameSoundFX();

 private:
  engine::Routine OverlayFlash();
};
