#pragma once
// A vertical progress bar: a mask whose vertical scale is the fill level
// (0 to 1) over a texture of two tiles that scrolls upwards for ever, with
// sparkles while it fills.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class ParticleSystem;
}

class ProgressBar : public engine::Component {
 public:
  float _fillTime = 0.42f;
  float _parallaxSpeed = 0.42f;
  engine::Ref<engine::Object> _contentMask;
  engine::Ref<engine::ParticleSystem> _barParticles;
  engine::Ref<engine::Object> _content1, _content2;
  float _total = 0;
  static void Fields(engine::FieldList& f);

  void Start() override;

  // Eases the fill to `f` (held to 0..1) over _fillTime, from wherever it is now.
  void SetAmount(float f);
  void SetAmountInstant(float f);
  void SetPosition() {}
  // The fill level now (the mask's vertical scale).
  float Amount() const;
  bool Filling() const { return _fillRoutine.IsRunning(); }

 private:
  engine::Routine Fill(float target);
  engine::Routine Scroll();
  void Sparkles(bool on);
  engine::RoutineHandle _fillRoutine;
};
