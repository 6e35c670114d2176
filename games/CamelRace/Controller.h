#pragma once
// Camel race: the wolf's racer rides steadily to the finish line in the
// race length; the child's racer moves only for the points of balls landed in
// the board's holes. A tap throws a ball from a stock of three along the
// swinging arrow; the stock refills one ball at a time. Whoever crosses the
// line first wins, checked every frame.
#include <string>
#include <vector>

#include "gameframe/level/Level.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

class Hand;

namespace CamelRace {

class Arrow;

// Seconds the wolf's racer takes to the line; a scene with a shorter race
// than kMinSeconds is refused when it loads (the wolf would win at once).
struct RaceLength {
  static constexpr float kMinSeconds = 10;
  float seconds = 40;
};

class Controller : public Level {
 public:
  static inline engine::Ref<Controller> Instance;

  bool GameStarted = false;
  std::vector<engine::Ref<engine::Collider>> _colliders;
  engine::Ref<Arrow> _arrow;
  std::vector<engine::Asset<engine::Template>> _balls;
  float _ballVel = 9;
  float _refillTime = 1.5f;
  engine::Ref<engine::Object> _reservedParent;
  engine::Asset<engine::AudioClip> _throwBallSound, _holeSound;
  engine::Ref<engine::Object> _endRace;
  int _reservedBalls = 3;
  engine::Ref<engine::Object> _player;
  float _playerMove = 0.5f;
  engine::Ref<engine::ParticleSystem> _smokePello;
  engine::Ref<engine::Object> _enemyDino;
  RaceLength _time;
  engine::Ref<engine::ParticleSystem> _smokeWolf;
  engine::Ref<engine::Object> _handObject;
  bool _handEnabled = false;
  engine::Asset<engine::AudioClip> _engineStart, _engineLoop;
  engine::Ref<engine::AudioSource> _engineSource;
  engine::RoutineHandle _scoreRoutine;
  int _nextScore = 0;
  engine::RoutineHandle _cor;
  engine::Ref<engine::SkeletonAnimation> _character;
  engine::Ref<engine::SkeletonAnimation> _wolf;
  engine::Ref<engine::SkeletonAnimation> _wolfCar;
  bool _refilling = false;
  float _startDelay = 2.5f;  // the spoken instruction plays before the race starts
  engine::Ref<engine::ParticleSystem> _confetti;
  int _thrown = 0;           // balls thrown in this race
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnDestroy() override;
  void Start2() override;
  void Update2() override;
  void End2() override;

  void StartGame();
  void ThrowBall(float angle);
  void BallInHall(int points);
  // The stock children show exactly the balls in stock.
  void ShowStock();
  int StockCount() const;

 private:
  engine::Routine PreStart();
  engine::Routine HandTutorial();
  engine::Routine RefillBall();
  engine::Routine ScorePoints(int points);
  engine::Routine EndRoutine();
  engine::Routine DelayedStart();
  void Win();
  void Lose();
  float _wolfStartX = 0;
  float _raceClock = 0;
  bool _wolfAhead = false, _wolfLeadKnown = false;
};

}  // namespace CamelRace

namespace engine {
template <>
struct FieldTraits<CamelRace::RaceLength> {
  static void Read(const Json& j, CamelRace::RaceLength& v, ReadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected seconds");
    v.seconds = j.get<float>();
    if (v.seconds < CamelRace::RaceLength::kMinSeconds)
      ctx.Fail("a race shorter than " + std::to_string(static_cast<int>(CamelRace::RaceLength::kMinSeconds)) +
               " s lets the wolf win at once");
  }
  static Json Write(const CamelRace::RaceLength& v, WriteContext&) { return v.seconds; }
  static void Copy(CamelRace::RaceLength& d, const CamelRace::RaceLength& s, const CloneMap&) { d = s; }
};
}  // namespace engine
