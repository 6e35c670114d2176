/*
 * Plays one wolf marble as a small state machine. In Waiting it idles until the controller sets
 * _inTurn, then glows for _playingDelay; Playing computes the shot towards the hole, varies it if
 * asked and applies it within one frame; InMovement lasts until the marble rests or its turn has
 * been taken away for long enough. Entering InMovement raises the controller's TurnTimerCheck,
 * which starts the turn clock.
 */
#include "games/Marbles/EnemyMarbleFSM.h"

#include "games/Marbles/Controller.h"
#include "games/Marbles/Marble.h"
#include "games/Marbles/ShotMath.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Marbles::EnemyMarbleFSM)

namespace Marbles {

using engine::Vec2;
using engine::Vec3;

void EnemyMarbleFSM::Fields(engine::FieldList& f) {
  f.Add("_state", &EnemyMarbleFSM::_state)
      .Add("_inTurn", &EnemyMarbleFSM::_inTurn)
      .Add("_playingDelay", &EnemyMarbleFSM::_playingDelay)
      .Add("_inMovementDelay", &EnemyMarbleFSM::_inMovementDelay)
      .Add("_timer", &EnemyMarbleFSM::_timer)
      .Add("_throwForce", &EnemyMarbleFSM::_throwForce)
      .Add("_precisionList", &EnemyMarbleFSM::_precisionList)
      .Add("_choosenPrecisionIndex", &EnemyMarbleFSM::_choosenPrecisionIndex)
      .Add("_angleVariation", &EnemyMarbleFSM::_angleVariation)
      .Add("_forceVariation", &EnemyMarbleFSM::_forceVariation);
}

// Returns the problems as texts, and an empty list means the table is fine. Rows of 50, 30 and 20
// pass, while 50, 30 and 10 are reported.
std::vector<const char*> EnemyMarbleFSM::CheckTable(const std::vector<PrecisionProbability>& table) {
  if (table.empty()) return {"The precision List needs at least one item"};
  float sum = 0;
  for (const auto& row : table) sum += row.Probability;
  if (sum != 100.0f) return {"The final sum of all probabilities is not 100.0%"};
  return {};
}

// Walks the running sum until it reaches r. With rows of 50, 30 and 20, r = 50 picks row 0 and r =
// 65 picks row 1, as 65 is above 50 but not above 80. If no row reaches r, the previous index
// stays.
int EnemyMarbleFSM::ChoosePrecision(const std::vector<PrecisionProbability>& table, float r, int previous) {
  float s = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    if (r <= s + table[i].Probability) return static_cast<int>(i);
    s += table[i].Probability;
  }
  return previous;
}

void EnemyMarbleFSM::Start() {
  Controller* c = Controller::Instance.Get();
  _hole = c ? c->GetHole() : nullptr;
  _marbleRadius = c ? c->GetMarbleRadius() : 0;
  _rb = GetComponent<engine::RigidBody>();
  _marble = GetComponent<Marble>();
  if (_angleVariation || _forceVariation)
    for (const char* problem : CheckTable(_precisionList)) engine::Log::Error(problem);
  ChangeState(State::Waiting);
  if (_hole) _shortestDistanceMarblePos = _hole->Position();
}

void EnemyMarbleFSM::ChangeState(State targetState) {
  _timer = 0;
  switch (targetState) {
    case State::InMovement:
      if (Controller* c = Controller::Instance.Get()) c->TurnTimerCheck = true;
      break;
    // Dropping _inTurn here limits the marble to one shot per turn; otherwise it would start
    // glowing again as soon as it came to rest.
    case State::Waiting: _inTurn = false; break;
    case State::Playing: break;
  }
  _state = targetState;
}

void EnemyMarbleFSM::Update() {
  switch (_state) {
    case State::Waiting:
      if (!_inTurn) {
        if (_marble && _marble->IsHighlighting()) _marble->StopHighlight();
        return;
      }
      // The chosen marble glows while the wolf makes up its mind.
      if (_marble) _marble->StartHighlight();
      _timer += engine::Time::DeltaTime();
      if (_timer >= _playingDelay) ChangeState(State::Playing);
      // A zero delay shoots in this same frame.
      if (_state != State::Playing) return;
      [[fallthrough]];
    case State::Playing:
      if (_marble) _marble->StopHighlight();
      ComputeShot();
      if (_angleVariation || _forceVariation) ApplyVariation();
      ApplyForce();
      ChangeState(State::InMovement);
      return;
    case State::InMovement:
      // _inTurn is still set while the marble rolls in its own turn. Once the controller has
      // cleared it, the marble may roll for _inMovementDelay more before it counts as waiting.
      if (!_inTurn) {
        _timer += engine::Time::DeltaTime();
        if (_inMovementDelay <= _timer) {
          ChangeState(State::Waiting);
          return;
        }
      }
      if (!_rb || _rb->Velocity().SqrLength() < Marble::kRestSqrSpeed) ChangeState(State::Waiting);
      return;
  }
}

// Direction and force are kept apart so each can be varied alone. For an offset of (3, 4, 0) and a
// _throwForce of 2, the direction is (0.6, 0.8, 0) and the force (6, 8, 0). A marble practically
// on its target gets a zero direction, which avoids dividing by zero.
void EnemyMarbleFSM::ComputeShot() {
  Vec3 a = _shortestDistanceMarblePos - obj().Position();
  float l = a.Length();
  _shotDir = l > ShotMath::kTinyLength ? a * (1 / l) : Vec3{};
  _shotForce = a * _throwForce;
}

void EnemyMarbleFSM::ApplyVariation() {
  if (_precisionList.empty()) return;
  _choosenPrecisionIndex = ChoosePrecision(_precisionList, engine::Random::Range(1.f, 100.f), _choosenPrecisionIndex);
  const Precision& p = _precisionList[static_cast<size_t>(_choosenPrecisionIndex)].Precision;
  if (_angleVariation) {
    Vec2 d = ShotMath::Rotate(_shotDir.xy(), engine::Random::Range(-p.AngleRange, p.AngleRange));
    _shotDir = Vec3(d, _shotDir.z);
  }
  if (_forceVariation) {
    // The error is used as a fraction: 0.1 scales the force by something between 0.9 and 1.1.
    float e = engine::Random::Range(-p.ForcePercentageError, p.ForcePercentageError);
    _shotForce = _shotForce * (1 + e);
  }
}

void EnemyMarbleFSM::ApplyForce() {
  // Only the length of _shotForce matters here, so turning _shotDir changes the aim but not the
  // speed. The example from ComputeShot gives 10 times (0.6, 0.8), a velocity of (6, 8).
  if (_rb) _rb->SetVelocity(_shotDir.xy() * _shotForce.Length());
}

}  // namespace Marbles
