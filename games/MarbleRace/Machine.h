#pragma once
// One machine of the marble run. It takes the marble wherever it is, rolls
// it to its entry point and, when intact, plays its working animation and
// passes the marble on; a broken machine throws the marble off the run. The
// wolf breaks it (crash, smoke, a broken noise); while broken its collider
// is on so that the dragged character can hover it, and a release there
// starts the repair. The four variants differ in how the marble arrives and
// what the machine does with it.
#include <memory>
#include <string>
#include <vector>

#include "games/MarbleRace/Controller.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class AudioSource;
class BoxCollider;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace MarbleRace {

class CharacterMove;

class Machine : public engine::Component {
 public:
  std::string FirstAnim;  // the resting animation (track 0 on creation)
  bool PerfectState = true;
  bool Unbreakeable = false;
  bool Using = false;  // the marble is travelling to or through it
  bool _flips = false;  // characters at this machine face left
  engine::Ref<engine::Object> BreakPos, InitPos, EndPos;
  engine::Asset<engine::AudioClip> DefaultClip, BrokenClip;
  std::vector<engine::Ref<engine::ParticleSystem>> Particles;
  engine::Ref<engine::ParticleSystem> GeneralParticles;
  engine::Ref<engine::SkeletonAnimation> GeneralSkeleton;
  engine::Ref<engine::Object> RepairPos, WolfBreakPos;
  std::string IdleString = "idle";
  std::string MarbleString = "marble";
  engine::Ref<engine::BoxCollider> _col;
  engine::Ref<CharacterMove> _character;
  float _timeToArrive = 5;
  engine::Ref<engine::AudioSource> _source;
  bool _repairing = false;  // for the dump: a repair is under way
  static void Fields(engine::FieldList& f);

  std::shared_ptr<Controller::Balls> Marble;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnPointerEnter(const engine::PointerEvent& e) override;
  void OnPointerExit(const engine::PointerEvent& e) override;

  void StartMachine(const std::shared_ptr<Controller::Balls>& ball);
  bool CanUse() const { return PerfectState && !Using && !Unbreakeable; }
  void Flip(engine::SkeletonAnimation* skeleton) const;
  void Hit();
  void Breaking();
  void Repairing(CharacterMove* charac);
  void BadMachine();
  void UpdateMachine();
  bool Broken() const { return !PerfectState; }

 protected:
  virtual engine::Routine EndAnimation();
  virtual engine::Routine StartAnimation();
  virtual engine::Routine UpdateAnimation();
  virtual engine::Routine BadAnimation();
  virtual void FirstFrame();
  virtual engine::Routine BreakRoutine();

  // The shared arrival: roll the marble to InitPos turning it to `rotation`
  // degrees, then work (intact) or throw it off (broken).
  engine::Routine Arrive(float rotation, bool drop, bool arrivalParticles);
  // Plays an animation once on the machine and waits for its end.
  engine::Routine PlayOnce(const std::string& name);
  engine::Object* MarbleObject() const;
  void Tween(engine::Object* o, float time, int curve, std::optional<float> x, std::optional<float> y,
             std::optional<float> rotation = {});
  engine::Routine Repair();
};

}  // namespace MarbleRace
