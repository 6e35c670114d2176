#pragma once
// The marbles duel: the child and the wolf take turns flicking one of their
// own five marbles on a patch of sand with one hole. A marble whose centre
// comes to lie in the hole scores for its owner, whoever shot it; the first
// side to reach five points ends the match and the side with the most points
// wins (the child on equal points). The controller sets the board up, keeps
// the turn list, passes the turn when the shooting side has settled or 15 s
// after its shot, scores marbles that the hole takes in, shows the tutorial
// hand until the child's first release and runs the end of the match.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gameframe/hand/HandInvoker.h"
#include "gameframe/level/Level.h"
#include "games/Marbles/Turn.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldRefs.h"
#include "platform/physics/Physics.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"
#include "playerdata/Profile.h"

namespace engine {
class Collider;
class ParticleSystem;
class RigidBody;
class Text;
}  // namespace engine

class Hand;
class InGameCharacter;
class MarblesAnimationEnd;
class RangeSpawner2D;

namespace Marbles {

class Hole;
class Marble;
class TrajectorySimulation;

// Owner of a marble, stored on each marble.
enum class MarbleType : int32_t { Player = 0, AI = 1 };

}  // namespace Marbles

ENGINE_ENUM_NAMES(Marbles::MarbleType, "Player", "AI")

namespace Marbles {

class Controller : public Level {
 public:
  using MarbleType = Marbles::MarbleType;
  using Competitor = Marbles::Competitor;

  // The child's marble template for one character.
  struct AssetsByProfile {
    engine::Asset<engine::Template> Marble;
    Profiles::Profile::Character ProfileCharacter = Profiles::Profile::Character::Pello;
    static void Fields(engine::FieldList& f);
  };

  static inline engine::Ref<Controller> Instance;

  int _maxPoints = 5;
  engine::Ref<TrajectorySimulation> _trajectory;
  std::vector<engine::Ref<engine::Collider>> _walls;
  engine::Asset<engine::Template> _marbleTemplate;  // its circle radius is the marble radius
  engine::Ref<Hole> _hole;
  std::vector<engine::Ref<engine::Object>> _playerMarbles;
  engine::Asset<engine::Template> _wolfMarbleTemplate;
  std::vector<engine::Ref<engine::Object>> _wolfMarbles;
  engine::Ref<RangeSpawner2D> _competitorSpawner;
  engine::Ref<RangeSpawner2D> _playerSpawner;
  std::vector<engine::Ref<engine::Collider>> _colliders;  // switched off when the game ends
  float _hitSoundMinVelocity = 0.3f;
  std::vector<engine::Asset<engine::AudioClip>> _marbleHits;
  engine::Asset<engine::AudioClip> _pointSound;
  float _turnTime = 15;
  float _turnTimer = 0;
  bool TurnTimerCheck = false;  // the current side has shot in this turn
  int _currentTurn = 0;
  std::vector<Turn> _turns;  // the Player side, then the Wolf side
  engine::Ref<engine::Text> _pelloPoints, _wolfPoints;
  engine::Ref<engine::ParticleSystem> _pelloParticlePoints, _wolfParticlePoints;
  std::vector<AssetsByProfile> _profilesInGameCharacter;
  engine::Ref<InGameCharacter> _playerInGameCharacter, _wolfInGameCharacter;
  engine::Ref<engine::Object> _wolfJar, _pelloJar;
  engine::Ref<MarblesAnimationEnd> _marblesAnimationEnd;
  engine::Ref<engine::Object> _handObject;
  engine::Ref<Hand> _hand;
  std::unique_ptr<HandInvoker> _handInvoker;
  bool _tutorialCheck = false;
  bool _ended = false;
  AssetsByProfile _currentAssets;
  bool _isPointing = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void Update2() override;
  void End2() override;

  // Asked by a marble before every press, drag and release.
  bool CheckPlayerTurn(const Marble* marble) const;
  void UpdateTrajectory(engine::RigidBody* body, engine::Vec2 force);
  void ToogleTrajectoryHint(bool show);
  engine::Vec2 CalculateBounce(engine::Vec2 velocity, engine::Vec2 normal) const;
  // Whether the point is inside the box of any marble other than fromMarble, or of the hole.
  bool CheckLineInMarbles(engine::Vec2 position, const Marble* fromMarble) const;
  bool CheckLineInHole(engine::Vec2 position) const;
  // The boxes those two tests look at, taken once for a whole guide walk.
  std::vector<engine::Rect> MarbleBoxes(const Marble* fromMarble) const;
  std::optional<engine::Rect> HoleBox() const;
  float GetMarbleRadius() const;
  const std::vector<engine::Ref<engine::Collider>>& GetWalls() const { return _walls; }
  engine::Object* GetHole() const;
  float GetHitMinVelocity() const { return _hitSoundMinVelocity; }
  void MarbleHitSound();
  // Spawn test of both areas: a point whose marble circle overlaps a marble or the hole is refused.
  void WillCollide(engine::Vec2 pos, RangeSpawner2D* spawner);
  void TutorialDone() { _tutorialCheck = true; }
  // Scores a marble that fell into the hole; started by the hole.
  engine::Routine Point(Marble* pointMarble, engine::RoutineHandle fall, engine::Vec2 particlesPosition);

  // The first side with the most points (the earlier on equal points); -1 for an empty list.
  static int FindWinner(const std::vector<Turn>& turns);
  // The current side has settled: nothing is being scored and its marbles are at rest.
  bool CurrentSideSettled() const;
  int WolfShooterIndex() const { return _wolfShooter; }

 private:
  void SpawnMarbles();
  void NextTurn();
  void EndGame();
  Turn* FindTurn(Competitor name);
  void ScoreFor(Turn& side, engine::Object* jar, engine::Text* label, engine::ParticleSystem* particles,
                InGameCharacter* figure);
  engine::Routine Finish(bool victory);
  engine::Routine HideMarbles();
  engine::Routine HandTutorial();
  int _wolfShooter = -1;
};

}  // namespace Marbles
