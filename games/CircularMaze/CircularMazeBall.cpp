#include "games/CircularMaze/CircularMazeBall.h"

#include "gameframe/progress/ProgressEffects.h"
#include "games/CircularMaze/CircularMaze.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

ENGINE_REGISTER_COMPONENT(CircularMaze::CircularMazeBall)

namespace CircularMaze {

void CircularMazeBall::Fields(engine::FieldList& f) { f.Add("Exited", &CircularMazeBall::Exited); }

void CircularMazeBall::OnTriggerEnter(engine::Collider* other) {
  if (Exited || !other || other->obj().tag != "Finish") return;
  Exited = true;
  if (auto* game = CircularMaze::Instance.Get()) game->BallExit();
  ProgressEffects::WinParticlesBurst(engine::Vec3(obj().Position2(), 0), true);
  obj().SetActive(false);
}

void CircularMazeBall::PlaceAt(engine::Vec2 local) {
  Exited = false;
  obj().SetActive(true);
  obj().SetLocalPosition(local);
  if (auto* rb = GetComponent<engine::RigidBody>()) {
    rb->SetPosition(obj().Position2());
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
    rb->WakeUp();
  }
}

}  // namespace CircularMaze
