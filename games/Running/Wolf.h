#pragma once
// The wolf's craft: bobs up and down, joins the aircraft when the race
// starts, jitters along x, surges ahead on the child's obstacles and falls
// back on boosts, catches up while the aircraft is stopped, and at the end
// crashes or flies to the finish. Its win voice comes from the "win_voice"
// event of its craft's "win" animation.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/core/Math.h"
#include "platform/curve/Curve.h"
#include "platform/routine/Routine.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace Running {

class Wolf : public engine::Component {
 public:
  float _time = 1.2f;
  float _initialXPos = 0.12f;
  engine::Vec2 _yMinMax{1.0f, 1.4f};
  float _movementNoise = 1;
  engine::Curve _curveAcce = engine::Curve::Linear(0, 0, 1, 1);
  engine::Curve _curveDesacce = engine::Curve::Linear(0, 0, 1, 1);
  std::vector<engine::Ref<engine::ParticleSystem>> _smokeParticles;
  engine::Ref<engine::SkeletonAnimation> _skeletonObject;
  engine::Asset<engine::AudioClip> _crashFX, _winFX;
  float _xLeft = 0, _xRight = 0;
  bool _moving = false;
  int _winVoices = 0;  // times the win voice played
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void Update() override;
  // Shows the indicator while the craft is out of the camera's view, hides it when it comes back.
  void LateUpdate() override;

  engine::Routine Movement(bool trapImpact);
  void AccelerateByParallax(float accelerate);
  void DesaccelerateByParallax();
  void WolfStop();
  void EngineFailure();
  void WinVoice();

 private:
  engine::Routine Begin();
  engine::Routine Glide();
  void SetX(float x);
  engine::RoutineHandle _routine, _routineParallax;
};

}  // namespace Running
