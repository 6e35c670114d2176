#pragma once
// Draw the way: the wolf stands at the start of a small physics puzzle with a
// ball, the child's character waits at the goal. The child draws lines within
// a length budget and presses play; the wolf throws the ball, which rolls on
// the lines. The goal zone solves the puzzle and the next one comes; leaving
// the level, falling too fast or staying stuck sends the child back to
// drawing. Five solved puzzles win. Which puzzle comes next is the profile's
// puzzle index, saved each time a puzzle is solved.
#include <memory>
#include <string>
#include <vector>

#include "gameframe/hand/HandInvoker.h"
#include "gameframe/level/Level.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"
#include "playerdata/Profile.h"

namespace engine {
class AudioSource;
class RigidBody;
class SkeletonAnimation;
}  // namespace engine

class AppDefaultButton;
class Hand;
class InGameCharacter;

namespace DrawingTheWay {

class DrawingController;
class DrawingLevel;
class NextLevelZone;

// The puzzle templates; a scene with fewer than kMinPuzzles is refused when it loads.
struct PuzzleList {
  static constexpr size_t kMinPuzzles = 20;
  std::vector<engine::Asset<engine::Template>> items;
};

class Controller : public Level {
 public:
  struct AssetsByProfile {
    engine::Ref<::InGameCharacter> InGameCharacter;
    Profiles::Profile::Character ProfileCharacter = Profiles::Profile::Character::Pello;
    static void Fields(engine::FieldList& f);
  };
  struct WolfAnimSound {
    std::string _anim;
    std::vector<engine::Asset<engine::AudioClip>> _sound;
    static void Fields(engine::FieldList& f);
  };

  static inline engine::Ref<Controller> Instance;
  static inline engine::Event<> ResetDelegate;
  static inline engine::Event<> BlockingGravity;

  engine::Asset<engine::Template> _marbleTemplate;
  PuzzleList _drawingLevels;
  engine::Ref<AppDefaultButton> _playButton, _restartButton;
  std::vector<AssetsByProfile> _profilesInGameCharacter;
  engine::Ref<NextLevelZone> _characterZone;
  engine::Ref<engine::SkeletonAnimation> _wolf;
  engine::Ref<engine::Object> _wolfHand;
  std::vector<WolfAnimSound> _wolfAnims;
  engine::Ref<engine::Object> _grid;
  engine::Color _one{1, 1, 1, 0}, _two{1, 1, 1, 1};
  engine::Asset<engine::AudioClip> _drawingSound, _wellDoneSound, _wrongSound, _throwBall, _craterSound, _logSound;
  std::vector<engine::Asset<engine::AudioClip>> _wolfs;
  engine::Ref<engine::Object> _handObject;
  engine::Ref<Hand> _hand;
  std::unique_ptr<HandInvoker> _handInvoker;
  bool _tutorialCheck = false;
  bool _tutorialCheckPlay = false;
  int _currentLevelCompleted = 0;
  engine::Ref<DrawingLevel> _currentLevel;
  engine::Ref<DrawingLevel> _levelBefore;
  engine::Ref<DrawingController> _currentDrawingController;
  engine::Ref<engine::RigidBody> _marble;
  engine::Ref<engine::AudioSource> _drawingAudioSource;
  float _drawingTime = 0.1f;
  float _drawingTimer = 0;
  engine::Ref<engine::SkeletonAnimation> _skeleton;
  bool IsDrawing = false;
  engine::RoutineHandle _replayRoutineHand;
  float _counter = 0;
  bool _replayed = false;
  float _stuckTime = 3;        // seconds slower than _stuckSpeed before the hint
  float _stuckSpeed = 0.5f;
  float _maxFallSpeed = 15;    // a vertical speed above this is a lost ball
  int _stuckHints = 0;         // hints given in this attempt; the second one restarts the drawing
  bool _travelling = false;    // the ball is out of the wolf's hand
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void Update2() override;
  void End2() override;

  int IndexPlay() const;
  // Moves the profile's puzzle index on by one (wrapping after the last) and saves.
  void AdvanceIndexPlay();

  void StartTravelPhase();
  void RestartDrawingPhase(bool wrongSound);
  void Drawed();
  void StartDrawing();
  void ToogleButtons(bool playButtonEnabled, bool restartButtonEnabled, float wait);
  engine::Routine NextLevel(std::string anim);

  DrawingLevel* CurrentLevel() const { return _currentLevel.Get(); }
  engine::RigidBody* Marble() const { return _marble.Get(); }

 private:
  void CreateLevel();
  void LoadLevelData();
  void StartDrawingPhase();
  void ResetBallStats();
  void LevelTransition();
  void ClearCurrentLines();
  engine::Routine ToogleButtonsRoutine(bool play, bool restart, float wait);
  engine::Routine StartTravelPhaseRoutine();
  engine::Routine HandTutorial();
  engine::Routine HandReplayTutorial();
  engine::Routine EndGame();
  engine::Routine DeleteEnd();
  engine::Routine WolfGreeting();
  engine::RoutineHandle _buttonsRoutine;
};

}  // namespace DrawingTheWay

namespace engine {
template <>
struct FieldTraits<DrawingTheWay::PuzzleList> {
  using Items = std::vector<Asset<Template>>;
  static void Read(const Json& j, DrawingTheWay::PuzzleList& v, ReadContext& ctx) {
    FieldTraits<Items>::Read(j, v.items, ctx);
    if (v.items.size() < DrawingTheWay::PuzzleList::kMinPuzzles)
      ctx.Fail("needs at least " + std::to_string(DrawingTheWay::PuzzleList::kMinPuzzles) + " puzzles, has " +
               std::to_string(v.items.size()));
  }
  static Json Write(const DrawingTheWay::PuzzleList& v, WriteContext& ctx) { return FieldTraits<Items>::Write(v.items, ctx); }
  static void Copy(DrawingTheWay::PuzzleList& d, const DrawingTheWay::PuzzleList& s, const CloneMap& m) {
    FieldTraits<Items>::Copy(d.items, s.items, m);
  }
};
}  // namespace engine
