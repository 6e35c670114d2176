#pragma once
// The penalty shoot-out: the wolf holds the child's three friends in a cage
// above a lake and shoots at the goal, where the child's character keeps
// goal. Goal points pop up on an arc inside the goal, one every two seconds;
// tapping one before it runs out makes the keeper dive there and save. A
// point that runs out is a goal: the ball flies in, the screen flashes and
// the cage drops. Five saves win; `_maxfails` goals lose and the cage falls
// into the lake.
#include <string>
#include <vector>

#include "gameframe/level/Level.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldRefs.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

class CameraShake;
class FullScreenCountDown;
class Hand;
class ProgressBar;

namespace Penalty {

class GoalPoint;

class Controller : public Level {
 public:
  static inline engine::Ref<Controller> Instance;

  float _goalTime = 1;
  engine::Asset<engine::Template> _goalPointTemplate;
  engine::Asset<engine::Template> _ballTemplate;
  float _spawnTime = 2;
  engine::Vec2 _angle{10, 170};
  engine::Vec2 _blockAngles{100, 80};
  engine::Ref<engine::Object> _wolfIntro;
  engine::Ref<engine::Object> _sceneParent;
  engine::Vec3 _zoomPosition{0.1f, -3.79f, 0};  // the intro's close-up: the scene at scale 2 placed here
  float _restY = 0.12f;                          // the scene's local y after the intro
  engine::Ref<engine::SpriteRenderer> _bracket;
  engine::Ref<engine::SkeletonAnimation> _wolf;
  engine::Color _one{1, 1, 1, 1}, _two{1, 1, 1, 0};
  std::vector<std::string> _goodAction;
  engine::Ref<engine::SpriteRenderer> _goalArea;
  engine::Ref<engine::SkeletonAnimation> _characterSelected;
  std::vector<engine::Ref<engine::SkeletonAnimation>> _charactersJail;
  engine::Ref<engine::Object> _cage;
  engine::Ref<engine::Object> _realCage;
  float _cageFallY = -0.415f;  // world y the falling cage sinks to (the lake)
  engine::Ref<engine::Object> _fatalGoalPointer;
  int _maxfails = 3;
  int _maxPool = 7;
  engine::Ref<engine::ParticleSystem> _shotParticle, _splashParticles, _shotStopParticles;
  std::vector<engine::Ref<engine::Object>> _leftSide, _rightSide;
  engine::Ref<CameraShake> _cameraShake;
  engine::Ref<ProgressBar> _progressBar;
  engine::Ref<engine::Object> _lakeBubbles;
  engine::Ref<engine::Object> _lakeFront;  // water drawn over the sunk cage
  engine::Ref<FullScreenCountDown> _countDown;
  int _indexPool = 0;
  std::vector<engine::Ref<GoalPoint>> _poolGoalPoints;
  int _fails = 0;
  float _radius = 0;
  std::vector<engine::Ref<engine::Object>> _balls;  // balls in flight; each shot has its own
  bool _enabledHand = true;
  engine::Ref<Hand> _objectHand;
  std::vector<engine::Asset<engine::AudioClip>> _cageShoot;
  engine::Asset<engine::AudioClip> _throw, _goalP, _boing, _splash, _tictac;
  float _yMiddleUp = 0.5f, _yMiddleBottom = -0.5f;
  std::vector<engine::Ref<GoalPoint>> _goals;
  engine::Ref<engine::AudioSource> TictacSource;
  int _number = 0;
  std::string _side;
  bool _won = false, _lost = false;  // which of the two decided the game (only one ever does)
  int _ends = 0;                     // times Level::End ran: one
  bool _playing = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void End2() override;

  void StartGame();
  void ClickGoalPoint(GoalPoint* goalPoint);
  void GoalPointTimeout(GoalPoint* goalPoint);
  void CheckBallHeight(engine::Vec3 position);
  GoalPoint* SpawnGoalPoint();
  GoalPoint* GetNextPoint();
  engine::Vec3 ArcCentre() const;

 private:
  void SetUp();
  void EndOnce(bool victory);
  engine::Routine Intro();
  engine::Routine SpawnRoutine();
  engine::Routine ClickGoalAnimation(engine::Ref<GoalPoint> goalPoint);
  engine::Routine GoalPointTimeoutRoutine(engine::Ref<GoalPoint> goalPoint);
  engine::Routine SpawnBall(engine::Vec3 goalPos, bool goalkeeper);
  engine::Routine HidePlayer();
  engine::Routine HandTutorial(engine::Vec3 desiredPos);
  void DropHand();
  engine::RoutineHandle _spawnRoutine;
  int _countDownId = 0;
  bool _valid = false;
};

}  // namespace Penalty
