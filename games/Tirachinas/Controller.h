#pragma once
// The slingshot game: the child slides the slingshot along the bottom of the
// screen and lets go to shoot a ball straight up. Creatures pop up for a few
// seconds at spots in three rows of the landscape; a ball that reaches a
// shown creature hits it and marks it with slime. Every creature hit for the
// first time counts; after Iterations hits the game ends with the closing
// parade and a win. It cannot be lost.
#include <vector>

#include "gameframe/level/Level.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

class FullScreenCountDown;
class Hand;
class ProgressBar;

namespace Tirachinas {

class EndGameEnemies;
class Enemy;
class Spot;

class Controller : public Level {
 public:
  engine::Asset<engine::Template> ballTemplate;  // tagged "Ball"
  float ballSpeed = 1;
  float enemyShowMin = 2, enemyShowMax = 3.5f;
  float spawnTime = 1;
  std::vector<engine::Ref<Spot>> spots1, spots2, spots3;
  engine::Ref<ProgressBar> progressBar;
  int hitCount = 0;
  engine::Asset<engine::AudioClip> soundPull, soundThrow, soundHit;
  engine::Ref<::Hand> Hand;  // the hand shown by the tutorial
  bool StartedGame = false;
  engine::Ref<EndGameEnemies> _endGameEnemies;
  engine::Ref<engine::Object> _slingshot;
  engine::Ref<FullScreenCountDown> _countDown;  // its end starts play
  int _shots = 0;          // for the dump: balls shot
  int _skippedDraws = 0;   // for the dump: pop-ups skipped because every spot of the row was busy
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void End2() override;

  void StartGame();
  void TargetHit(Enemy* enemy);
  const std::vector<engine::Ref<Spot>>* Row(int row) const;

 private:
  engine::Routine SpawnRoutine();
  engine::Routine EndRoutine();
  // A free spot of the row drawn uniformly; none when every spot is busy.
  Spot* DrawFreeSpot(const std::vector<engine::Ref<Spot>>& row);
  engine::RoutineHandle _spawnRoutine;
};

}  // namespace Tirachinas
