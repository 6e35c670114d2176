#pragma once
// The wolf's play, on every wolf marble. When the controller picks this marble
// for the wolf's turn it waits `_playingDelay`, aims straight at the hole with
// a speed of `_throwForce` per unit of distance, spoils the aim with a class
// drawn from the precision table (angle and force errors, each behind its own
// switch) and shoots; it then counts as moving until it rests.
#include <cstdint>
#include <vector>

#include "games/Marbles/PrecisionProbability.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class RigidBody;
}

namespace Marbles {

class Marble;

class EnemyMarbleFSM : public engine::Component {
 public:
  enum class State : int32_t { Waiting = 0, Playing = 1, InMovement = 2 };
  using PrecisionType = Marbles::PrecisionType;

  State _state = State::Waiting;
  bool _inTurn = false;
  float _playingDelay = 1;
  float _inMovementDelay = 2;
  float _timer = 0;
  float _throwForce = 5;
  std::vector<PrecisionProbability> _precisionList;
  int _choosenPrecisionIndex = 0;
  bool _angleVariation = false;
  bool _forceVariation = false;
  engine::Vec3 _shortestDistanceMarblePos;
  engine::Vec3 _shotDir;
  engine::Vec3 _shotForce;
  static void Fields(engine::FieldList& f);

  void Start() override;
  void Update() override;

  void TurnStart() { _inTurn = true; }
  void TurnEnd() { _inTurn = false; }
  void ChangeState(State targetState);

  // The table row a draw r in [1, 100] falls in, walking the rows with a
  // running sum; `previous` when r lies beyond the table's total.
  static int ChoosePrecision(const std::vector<PrecisionProbability>& table, float r, int previous);
  // The table's problems as the log lines they raise; empty when it is fine.
  static std::vector<const char*> CheckTable(const std::vector<PrecisionProbability>& table);

 private:
  void ComputeShot();
  void ApplyVariation();
  void ApplyForce();

  engine::Ref<engine::RigidBody> _rb;
  engine::Ref<Marble> _marble;  // the marble component on the same object
  engine::Ref<engine::Object> _hole;
  float _marbleRadius = 0;
};

}  // namespace Marbles

ENGINE_ENUM_NAMES(Marbles::EnemyMarbleFSM::State, "Waiting", "Playing", "InMovement")
