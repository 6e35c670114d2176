/*
 * Drives a two-state machine from Update: a timed stand, then a walk to one marble. ChangeState
 * does the work of leaving the old state and entering the new one, so the timer, the target marble
 * and the agent's destination stay in step with _currState. The Controller's flags decide whether
 * the machine runs, and its Items list supplies the targets.
 */
#include "games/Pacman/FSMWolf.h"

#include "games/Pacman/Controller.h"
#include "games/Pacman/Item.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/tilemap/GridAgent.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Pacman::FSMWolf)

namespace Pacman {

void FSMWolf::Fields(engine::FieldList& f) {
  f.Add("_currState", &FSMWolf::_currState)
      .Add("_aiPath", &FSMWolf::_aiPath)
      .Add("_timer", &FSMWolf::_timer)
      .Add("_item", &FSMWolf::_item)
      .Add("_normalSpeed", &FSMWolf::_normalSpeed)
      .Add("_timePaused", &FSMWolf::_timePaused)
      .Add("_reachDistance", &FSMWolf::_reachDistance);
}

void FSMWolf::Awake() {
  if (!_aiPath) _aiPath = GetComponent<engine::GridAgent>();
}

void FSMWolf::Init() {
  // Whatever it was doing, it starts the maze standing.
  _timer = 0;
  // Posing as CATCH_ITEM makes ChangeState clear the destination and drop the old marble. That
  // exit leaves the timer alone, which is why it is zeroed above.
  _currState = WolfState::CATCH_ITEM;
  ChangeState(WolfState::PAUSE);
}

void FSMWolf::Update() {
  Controller* game = Controller::Instance.Get();
  const bool play = game && game->CanMove && game->StartedGame;
  // Between mazes the agent stands, whatever it was walking to.
  if (_aiPath) _aiPath->SetEnabled(play);
  if (!play) {
    if (auto* rb = GetComponent<engine::RigidBody>()) rb->SetVelocity({0, 0});
    return;
  }
  switch (_currState) {
    case WolfState::PAUSE:
      _timer += engine::Time::DeltaTime();
      if (_timer > _timePaused) ChangeState(WolfState::CATCH_ITEM);
      break;
    case WolfState::CATCH_ITEM:
      // A null marble, as when the list was empty at the pick, also leads back to standing, so the
      // next try comes after another _timePaused.
      if (!_item || _item->Caught ||
          (_item->obj().Position2() - obj().Position2()).Length() < _reachDistance)
        ChangeState(WolfState::PAUSE);
      break;
  }
}

void FSMWolf::ChangeState(WolfState newState) {
  if (_currState == WolfState::CATCH_ITEM) {
    if (_aiPath) _aiPath->ClearDestination();
    _item = nullptr;
  } else {
    _timer = 0;
  }
  _currState = newState;
  if (newState == WolfState::CATCH_ITEM) {
    if (_aiPath) _aiPath->maxSpeed = _normalSpeed;
    Controller* game = Controller::Instance.Get();
    if (game && !game->Items.empty()) {
      const int i = engine::Random::Range(0, static_cast<int>(game->Items.size()));
      _item = game->Items[static_cast<size_t>(i)];
      if (_aiPath && _item) _aiPath->SetDestination(&_item->obj());
    }
  } else if (_aiPath) {
    _aiPath->ClearDestination();
  }
}

}  // namespace Pacman
