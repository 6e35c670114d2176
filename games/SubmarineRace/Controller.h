#pragma once
// The submarine race: after a countdown the child's diver swims a 60 s race
// from left to right on a few horizontal lanes. Swiping up or down moves it
// one lane; sea creatures swim in from the right and each one that touches
// the diver costs one of three hearts (a knock-back and a moment of safety
// follow); marbles drift in as collectibles and bring praise. Lasting the
// whole race wins, losing all hearts loses. The last 4 s bring nothing new.
#include <memory>
#include <string>
#include <vector>

#include "gameframe/hand/HandInvoker.h"
#include "gameframe/level/Level.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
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

namespace SubmarineRace {

class PlayerController;

class Controller : public Level {
 public:
  static inline engine::Ref<Controller> Instance;

  bool DebugMode = false;  // creatures pass through the diver
  float _gameTime = 60;
  engine::Ref<engine::Object> _progressBar;  // the marker; crosses from its start x to the mirrored x
  bool _gameStarted = false;
  bool _stopSpawn = false;
  engine::Ref<FullScreenCountDown> _countDown;
  engine::Ref<engine::Object> _bg;  // every CameraStaticParallax below it scrolls during the race
  float _enemiesTimeStart = 3;      // doubled when the game starts
  engine::Vec2 _spawnTime{2, 3};
  engine::Asset<engine::Template> _enemy;
  std::vector<float> _waysPos;  // lane heights, lowest first
  float _spawnPosX = 15;
  engine::Ref<::CameraShake> CameraShake;
  engine::Ref<engine::SkeletonAnimation> _player;  // its parent is the diver group
  float _movementDetect = 0.6f;                    // finger travel (world units) that makes a swipe
  float _timeMoving = 0.5f;
  std::vector<engine::Asset<engine::AudioClip>> _impact;
  engine::Asset<engine::AudioClip> _dash;
  engine::Asset<engine::AudioClip> _bubblesBG;
  engine::Ref<engine::Object> _initPos;
  engine::Ref<engine::ParticleSystem> _bubbles;
  engine::Ref<engine::AudioSource> _audioSource;
  float _pressedY = 0;
  bool _isDragging = false;
  bool _isMoving = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> _hearths;
  engine::Asset<engine::Sprite> _brokeHearth;
  engine::Ref<engine::ParticleSystem> _hearthPS;
  int _lives = 3;
  engine::Asset<engine::Template> _point;
  engine::Ref<engine::Object> _pointParent;
  engine::Vec2 _pointSpawn{3, 5};  // y is also the first delay
  bool _tutorialCheck = false;
  float _currTime = 0;
  int _lane = 0;  // the lane the diver is on or moving to
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void Update2() override;
  void End2() override;

  void StartGame();
  void CollisionDetected();
  engine::Vec3 SpawnPos() const;
  void StartBackground();
  void StopBackground();
  engine::Object* DiverGroup() const;
  // Empty when the scene gives the race what it needs, else the field and the fault.
  std::string ConfigurationError() const;
  // Spawned so far (creatures and collectibles), for tests and the dump.
  int EnemiesSpawned() const { return _enemiesSpawned; }
  int PointsSpawned() const { return _pointsSpawned; }

 private:
  engine::Routine Tutorial();
  engine::Routine CreateTutorialEnemy();
  engine::Routine BarMovement();
  engine::Routine MoveToLane(int lane, bool up);
  engine::Routine SpawnEnemies();
  engine::Routine SpawnPoint();
  engine::Routine DiePlayer();
  engine::Routine PlayerEnd();
  engine::Routine Win();
  void ChangeLane(bool up);

  engine::Ref<engine::Object> _handObject;
  engine::Ref<Hand> _hand;
  std::unique_ptr<HandInvoker> _handInvoker;
  engine::RoutineHandle _spawnPoints, _spawnEnemies;

 public:
  int _enemiesSpawned = 0, _pointsSpawned = 0;
  float _lastSpawnTime = -1;  // race time of the newest creature or collectible
};

}  // namespace SubmarineRace
