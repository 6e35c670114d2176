#pragma once
// The circular maze: ten balls lie in the middle of a round maze; the child
// turns the maze with a finger dragged around its centre, the balls roll
// through its passages under gravity and drop out. Every ball out ends the
// maze and, after a pause, another one is loaded, never the same twice; the
// sixth maze emptied wins the game. There is no way to lose.
// The maze is a kinematic body whose spin follows the finger's turn at up to
// 600 degrees a second and stops dead whenever the finger rests or lifts.
#include <memory>
#include <vector>

#include "gameframe/hand/HandInvoker.h"
#include "gameframe/level/Level.h"
#include "gameframe/level/MinimumList.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

namespace engine {
class Collider;
class RigidBody;
class Camera;
}  // namespace engine

class Hand;
class InGameCharacter;
class ProgressBar;

namespace CircularMaze {

class CircularMazeBall;

class CircularMaze : public Level {
 public:
  static inline engine::Ref<CircularMaze> Instance;

  float _startAngle = 0;
  MinimumList<engine::Asset<engine::Template>, 6> _levelTemplates;
  MinimumList<engine::Asset<engine::Sprite>, 1> _ballsSprites;
  engine::Asset<engine::Template> _ballPF;
  int _ballsNumber = 10;
  engine::Ref<ProgressBar> _progressBar;
  engine::Ref<InGameCharacter> _pello, _wolf;
  engine::Ref<Hand> _hand;
  std::unique_ptr<HandInvoker> _handInvoker;
  engine::Ref<engine::Object> _handObject;
  bool _handEnabled = true;
  std::vector<engine::Ref<CircularMazeBall>> _poolBalls;
  int _exitedBalls = 0;
  engine::Ref<engine::Object> _walls;
  engine::Ref<engine::RigidBody> _wallsRigidBody;
  bool _dragging = false;
  float _oldAngle = 0;
  bool _canMove = false;
  float _maxTurnSpeed = 600;  // degrees a second
  // A ball is out once it reaches this far from the centre (the game's own
  // units): it has fallen clear of the rim. A distance, not a trigger ring: a
  // sensor round the maze met every turning wall piece in the physics on
  // every step.
  float _exitRadius = 3.32f;
  std::vector<std::string> PlayedMazes;  // template paths in the order played
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void FixedUpdate() override;
  void Update2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  void BallExit();
  engine::Routine NewLevel(float delay);
  engine::Routine EndRoutine();
  engine::Routine HandTutorial();

 private:
  engine::Vec2 PointerWorld() const;
  engine::Routine WinLater();
};

}  // namespace CircularMaze
