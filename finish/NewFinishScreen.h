#pragma once
// The finish flow laid over a finished game. The hub stores the level that
// ended in NewFinishScreen::Level and opens the scene "FinishScreen" on top;
// this plays the victory sequence (well done, then the marbles pouring into
// the bottle when the game was completed for the first time) or the defeat
// sequence (you lost), and then the play-again screen, whose two buttons go
// back to the menu or replay the same game.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine
class Level;
class WellDoneScreen;
class GiveMarblesScreen;
class PlayAgainScreen;
class LoseScreen;

class NewFinishScreen : public engine::Component {
 public:
  // The finished level, set by the hub before the scene loads; may be null.
  static inline engine::Ref<::Level> Level;
  static inline engine::Ref<NewFinishScreen> Instance;

  engine::Ref<engine::Object> SubsceneParent;  // everything the scene shows; destroyed on replay
  engine::Ref<::WellDoneScreen> WellDoneScreen;
  engine::Ref<::GiveMarblesScreen> GiveMarblesScreen;
  engine::Ref<::PlayAgainScreen> PlayAgainScreen;
  engine::Ref<LoseScreen> LostScreen;
  engine::Ref<engine::ParticleSystem> Confetti, StarEffects;
  engine::Ref<engine::SpriteRenderer> _backgroundColor;  // plain coloured background
  engine::Ref<engine::SpriteRenderer> _backgroundLines;  // patterned background
  engine::Color _color{1, 0.85f, 0.45f, 1};
  bool _mustShowMarblesToBottle = true;
  engine::Ref<engine::SkeletonAnimation> Wolf;       // the opponent of the play-again and marbles screens
  engine::Ref<engine::SkeletonAnimation> Character;  // the profile's character
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void GoBack();
  void RestartGame();
  // Lines background (true) or the plain colour (false: `color`, else _color opaque).
  void ChangeBackGround(bool value, std::optional<engine::Color> color = {});

  // The level's outcome as the flow reads it: a missing level counts as a win.
  bool IsVictory() const;
  engine::RoutineHandle Sequence() const { return sequence_; }

 private:
  engine::Routine VictoryRoutine();
  engine::Routine DefeatRoutine();
  engine::Routine BackRoutine();
  engine::Routine RestartRoutine();
  void Reset();
  engine::RoutineHandle sequence_;
};
