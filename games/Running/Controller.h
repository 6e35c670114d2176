#pragma once
// The aircraft race: the child's character flies a small aircraft to the
// right over an endless scrolling track, racing the wolf. Holding a finger
// anywhere pushes the aircraft up and tilts its nose; letting go lets it fall.
// Items on the track slow it down ("Enemy", the wolf surges ahead) or boost it
// ("PowerUp", the wolf falls back); touching the ground or the ceiling stops
// the world while the wolf catches up. After the play time the finish segment
// comes in; when the aircraft reaches it, it wins if it is level with or ahead
// of the wolf.
#include <memory>
#include <optional>
#include <vector>

#include "gameframe/level/Level.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {
class AudioSource;
class CapsuleCollider;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

class CameraShake;
class FullScreenCountDown;
class Hand;
class InGameCharacter;
class SingleParallax;

namespace Running {

class Ground;
class Player;
class Wolf;
class WolfIndicator;

// The aircraft's look for one character.
struct ShipsConfiguration {
  std::string _name;
  engine::Asset<engine::Sprite> _exteriorShip, _interiorShip;
  engine::Vec2 _interiorPos{0, 0};
  std::vector<engine::Vec2> _sizeColliders;
  std::vector<engine::Vec2> _firesLocalPosition;
  std::vector<engine::Asset<engine::SkeletonData>> _fires;
  static void Fields(engine::FieldList& f);
};

class Controller : public Level {
 public:
  static inline engine::Ref<Controller> Instance;

  bool StartGame = false;
  engine::Ref<Running::Player> Player;
  float _force = 14;
  engine::Vec3 _initPos{0.25f, 0.5f, 0};
  engine::Ref<engine::SkeletonAnimation> _characterSelected;
  std::vector<ShipsConfiguration> _shipsConfig;
  engine::Ref<Running::WolfIndicator> WolfIndicator;
  engine::Ref<Running::Wolf> Wolf;
  engine::Ref<SingleParallax> _floorPa, _backgroundPa, _background2Pa, _cloudsPa;
  engine::Ref<engine::Object> _map;
  std::vector<engine::Asset<engine::Template>> Items;
  engine::Ref<::CameraShake> CameraShake;
  engine::Ref<engine::SpriteRenderer> _interiorShip, _exteriorShip;
  std::vector<engine::Ref<engine::SkeletonAnimation>> Fires;
  std::vector<engine::Ref<engine::CapsuleCollider>> _colliders;
  engine::Ref<engine::Object> _mask;
  float _playTime = 30;
  float _finishLead = 8;  // counted seconds before the end at which the next segment is the finish
  float VelocityBase = 3;
  float VelocityBaseModify = 0;
  float _reducedVelocity = 0.5f;
  float _incrementedVelocity = 10;
  float RecoverVelocity = 1;
  float XRobotAccelerateWhenPlayerStops = 2;
  int _iterations = 100;
  int _maxLevelsAtSameTime = 3;
  std::vector<engine::Asset<engine::Template>> _levels;
  engine::Ref<InGameCharacter> _inGameCharacterWolf;
  engine::Asset<engine::AudioClip> _motor;
  engine::Ref<engine::AudioSource> _motorSource;
  engine::Ref<FullScreenCountDown> _countDown;
  float _startDelay = 2.5f;  // the instruction plays before the countdown
  bool _enabledHand = false;
  engine::Ref<Hand> _handObject;
  std::vector<engine::Ref<Ground>> _instancedLevels;
  float _bgSpeed = 0, _floorSpeed = 0, _cloudsSpeed = 0;
  float _currTime = 0;
  bool _endLevelCreated = false;
  bool _endLevel = false;
  engine::Vec3 _posPlayer;
  engine::Vec3 _mapPos;
  engine::Ref<Ground> _level;
  bool _winGame = false;
  bool _ended = false;
  int _createdLevels = 0;  // segments made so far (names them)
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Start2() override;
  void Update2() override;
  void End2() override;

  void InitGame();
  void CreateLevel();
  void EndLevel(engine::Vec3 pos, engine::Vec3 crashPos);
  void AcceleratePlayer();
  void DesacceleratePlayer();
  void ModifyLevelSpeed(float v);
  void ModifySingleParallax(std::optional<float> floor, std::optional<float> clouds, std::optional<float> bg);
  void EnableWolfIndicator(bool b);
  static void DestroyObject(engine::Object* gm, float time);
  void StopRoutines();
  engine::Vec3 PlayerPosition() const;
  int LiveSegments() const;

 private:
  void SetUpShip();
  engine::Routine Intro();
  engine::Routine EndLevelRoutine(engine::Vec3 pos, engine::Vec3 crashPos);
  engine::Routine ImpactModifySpeed(std::optional<float> v, bool trapImpact);
  engine::Routine VelocityModify(float desired);
  engine::Routine Rotation(float v);
  engine::Routine HandTutorial();
  static engine::Routine ProgressiveVolume(engine::Ref<engine::AudioSource> s, float maxVolume, float time);
  void StartVolume(float maxVolume, float time);
  engine::RoutineHandle _routine, _velocityRoutine, _wolfRoutine, _modifySpeed, _audioRoutine;
  int _countDownId = 0;
  bool _valid = false;
};

}  // namespace Running
