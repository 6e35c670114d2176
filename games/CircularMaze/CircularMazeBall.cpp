/*
 * Takes a pooled ball out of the maze and brings it back for the next one: Leave reports to the
 * controller and hides the ball, PlaceAt undoes both.
 */
#include "games/CircularMaze/CircularMazeBall.h"

#include <algorithm>
#include <cmath>

#include "gameframe/progress/ProgressEffects.h"
#include "games/CircularMaze/CircularMaze.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"

ENGINE_REGISTER_COMPONENT(CircularMaze::CircularMazeBall)

namespace CircularMaze {

void CircularMazeBall::Fields(engine::FieldList& f) { f.Add("Exited", &CircularMazeBall::Exited); }

void CircularMazeBall::Leave() {
  if (Exited) return;
  // Raised before BallExit runs, so another call for the same ball returns at once until PlaceAt
  // lowers the flag.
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

float CircularMazeBall::Radius() {
  if (!_collider) _collider = GetComponent<engine::CircleCollider>();
  if (!_collider) return 0;
  const engine::Vec3 s = obj().LocalScale();
  // The larger axis counts and mirroring is ignored: a collider radius of 1 scaled by (-0.5, 0.4)
  // gives 0.5.
  return _collider->radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

}  // namespace CircularMaze
