/*
 * Passes the aircraft's contacts with tagged items to the controller, which changes the race, and
 * switches the engine flames between two animations. The flames are copied from the controller
 * once, in Start, so later changes to its list do not arrive here.
 */
#include "games/Running/Player.h"

#include "games/Running/Controller.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(Running::Player)

namespace Running {

void Player::Fields(engine::FieldList& f) {
  f.Add("_engines", &Player::_engines).Add("RB2D", &Player::RB2D).Add("_hits", &Player::_hits).Add("_boosts", &Player::_boosts);
}

void Player::Awake() {
  if (!RB2D) RB2D = GetComponent<engine::RigidBody>();
}

void Player::Start() {
  if (Controller* c = Controller::Instance.Get()) _engines = c->Fires;
}

void Player::OnTriggerEnter(engine::Collider* other) {
  Controller* c = Controller::Instance.Get();
  if (!c || !other || !c->StartGame) return;
  if (other->obj().tag == "Enemy") {
    ++_hits;
    c->DesacceleratePlayer();
  } else if (other->obj().tag == "PowerUp") {
    ++_boosts;
    c->AcceleratePlayer();
  }
}

// The first flame stands for all: if it is missing or already at full, nothing changes. A boost
// during a held climb therefore neither restarts the flames nor queues their return to idle.
void Player::AccelerateEngine(bool temporary) {
  if (_engines.empty() || !_engines[0] || _engines[0]->CurrentName(0) == "propulsion") return;
  for (auto& e : _engines) {
    if (!e || !e->HasData()) continue;
    e->SetAnimation(0, "propulsion", true);
    if (temporary) e->AddAnimation(0, "idle", false, 0.7f);
  }
}

void Player::DeAccelerateEngine() {
  if (_engines.empty() || !_engines[0] || _engines[0]->CurrentName(0) == "idle") return;
  for (auto& e : _engines)
    if (e && e->HasData()) e->SetAnimation(0, "idle", true);
}

}  // namespace Running
