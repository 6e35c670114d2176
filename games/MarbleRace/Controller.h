#pragma once
// The marble machine race: one marble at a time runs from machine to machine
// towards the bottle. Now and then the wolf rises from a portal next to a
// machine ahead of the marble and smashes it three times; the child drags its
// character onto the broken machine, which repairs it in three seconds. A
// marble that reaches a machine still broken falls off the run and a new one
// starts from the beginning. When the bottle holds the target number of
// marbles the game is won; it cannot be lost.
#include <memory>
#include <vector>

#include "gameframe/hand/HandInvoker.h"
#include "gameframe/level/Level.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Gradient.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SkeletonAnimation;
class TrailRenderer;
}  // namespace engine

class CameraShake;
class FullScreenCountDown;
class Hand;
class ProgressBar;

namespace MarbleRace {

class CharacterMove;
class Machine;

class Controller : public Level {
 public:
  // The marble on the run.
  struct Balls {
    int Index = 0;                  // next machine it will enter
    engine::Ref<engine::Object> Ball;
    int _id = 0;
  };

  static inline engine::Ref<Controller> Instance;

  bool _blockWolf = false;
  std::vector<engine::Ref<Machine>> _machineSteps;  // the run, in travel order
  std::vector<engine::Ref<CharacterMove>> _characters;  // the first is the child's
  engine::Ref<ProgressBar> _progressBar;
  float _maxIterations = 4;
  float TimeToCompleteRepair = 3;
  engine::Ref<Machine> OverMachine;  // the broken machine under the finger
  bool GameEnded = false;
  engine::Ref<engine::ParticleSystem> Smoke;
  engine::Ref<engine::ParticleSystem> _wolfHitParticles;
  engine::Ref<engine::TrailRenderer> _trailCharacter;
  std::vector<engine::Gradient> _colorsTrail;  // by profile character
  engine::Ref<::CameraShake> CameraShake;
  int _maxBrokenMachinesByBall = 2;
  int _currentMachinesBroken = 0;
  int _maxIndexDestroy = 2;
  engine::Vec2 _breakTime{5, 10};
  engine::Ref<engine::Object> _wolf;  // with its portal; its third child rises
  engine::Ref<engine::SkeletonAnimation> _wolfSkeleton;
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;  // portal effects
  float _rndBreakTime = 0;
  float _currentIteration = 0;
  engine::Ref<engine::Object> _startPosBall;
  engine::Asset<engine::Template> _ballTemplate;
  bool _wolfExists = false;
  engine::Asset<engine::AudioClip> WrongBall, _wolfAppears, _ballHit, _ambient, FallBallOverConvoyer, Repair, Break;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<Machine> _wolfMachine;
  engine::Ref<engine::Object> _bottlePos;
  engine::Ref<Hand> _hand;
  engine::Ref<engine::Object> _handObject;
  bool HandEnabled = true;
  bool StartedGame = false;
  float _timeWolf = 0;
  engine::Ref<FullScreenCountDown> _countDown;  // its end starts play
  float _risingHidden = -3.87f, _risingShown = -1.67f;  // local y of the wolf's rising part
  // For the dump and the tests: the marble's next machine (-1 between marbles),
  // marbles lost, wolf visits that broke a machine, and blows that found the
  // machine taken by the marble meanwhile.
  int _ballIndex = -1;
  int _lostBalls = 0;
  int _breaks = 0;
  int _breaksCalledOff = 0;
  static void Fields(engine::FieldList& f);

  std::shared_ptr<Balls> BallCreated;

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void Update2() override;
  void End2() override;

  void InitGame();
  void NextMachine(const std::shared_ptr<Balls>& ball);
  void RemoveBall(const std::shared_ptr<Balls>& b, float waitTime, bool win);
  CharacterMove* Player() const;

 private:
  void Init();
  engine::Routine AmbientRamp(float maxVolume, float time);
  engine::Routine Bottle(std::shared_ptr<Balls> ball);
  engine::Routine EndRoutine();
  engine::Routine WolfVisit();
  engine::Routine WolfShowsUp(Machine* machine);
  engine::Routine WolfLeaves();
  engine::Routine HandTutorial(engine::Ref<Machine> machine);
  void GiveUpVisit();
  void DrawBreakTime();
  engine::Object* RisingPart() const;
  std::unique_ptr<HandInvoker> _handInvoker;
  engine::RoutineHandle _ambientRamp;
};

}  // namespace MarbleRace
