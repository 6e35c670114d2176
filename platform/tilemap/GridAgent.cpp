/*
 * Each physics step turns the destination's cell into a path when needed, spends the step's travel
 * distance along the cell centres, and hands the resulting point to the rigid body or the object.
 * SetDestination and Warp only mark the plan as outdated; the next Advance makes the new one.
 */
#include "platform/tilemap/GridAgent.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "platform/tilemap/GridPathService.h"

ENGINE_REGISTER_COMPONENT(engine::GridAgent)

namespace engine {

void GridAgent::Fields(FieldList& f) {
  f.Add("maxSpeed", &GridAgent::maxSpeed).Add("destination", &GridAgent::destination);
}

void GridAgent::SetDestination(Object* target) {
  destination = target;
  planned_ = false;
  if (!target) {
    path_.clear();
    next_ = 0;
  }
}

void GridAgent::Warp(Vec2 world) {
  path_.clear();
  next_ = 0;
  planned_ = false;
  // Both positions are set so that Here() gives the new place whichever of them it reads.
  if (auto* rb = GetComponent<RigidBody>()) rb->SetPosition(world);
  obj().SetPosition(world);
}

Vec2 GridAgent::Here() const {
  if (auto* rb = GetComponent<RigidBody>(); rb && rb->IsActiveAndEnabled()) return rb->Position();
  return obj().Position2();
}

void GridAgent::MoveTo(Vec2 p, float dt) {
  RigidBody* rb = GetComponent<RigidBody>();
  if (!rb || !rb->IsActiveAndEnabled() || rb->Type() == BodyType::Static || dt <= 0) {
    obj().SetPosition(p);
  } else if (rb->IsKinematic()) {
    rb->MovePosition(p);
  } else {
    // A dynamic body (it must be, for its trigger to meet kinematic ones) gets there by its speed.
    rb->SetVelocity((p - rb->Position()) * (1.f / dt));
  }
}

void GridAgent::Replan() {
  planned_ = true;
  path_.clear();
  next_ = 0;
  const GridGraph* g = GridPathService::Active();
  TileMap* map = GridPathService::Map();
  if (!g || !map || !destination) return;
  ++replans_;
  const Vec2 here = Here();
  goal_ = map->WorldToCell(destination->Position2());
  path_ = g->FindPath(map->WorldToCell(here), goal_);
  // Already on the way from the first cell to the second: no step back to its centre.
  if (path_.size() >= 2) {
    const Vec2 c0 = map->CellToWorld(path_[0]), c1 = map->CellToWorld(path_[1]);
    // A positive dot product means the agent is already past the first centre towards the second:
    // with centres at x 0.5 and 1.5, standing at 0.7 gives 0.2, so the first is skipped.
    if (Vec2::Dot(here - c0, c1 - c0) > 0) next_ = 1;
  }
}

void GridAgent::Advance(float dt) {
  TileMap* map = GridPathService::Map();
  if (!map || !destination) return;
  // A search that found no way also counts as planned, so it is not repeated while the destination
  // stays in that cell.
  if (!planned_ || map->WorldToCell(destination->Position2()) != goal_) Replan();
  Vec2 p = Here();
  float left = maxSpeed * dt;
  while (left > 0 && next_ < path_.size()) {
    const Vec2 target = map->CellToWorld(path_[next_]);
    const Vec2 d = target - p;
    const float len = d.Length();
    // Distance left over after reaching a centre carries on to the next, so one step can pass
    // several cells.
    if (len <= left) {
      p = target;
      left -= len;
      ++next_;
    } else {
      p = p + d * (left / len);
      left = 0;
    }
  }
  // Called even with the path used up: p is then the current position, which gives a dynamic body
  // zero velocity and stops it.
  MoveTo(p, dt);
}

void GridAgent::FixedUpdate() {
  if (!destination) {
    // Without this a dynamic body would keep the speed from its last MoveTo.
    if (auto* rb = GetComponent<RigidBody>(); rb && rb->Type() != BodyType::Static) rb->SetVelocity({0, 0});
    return;
  }
  Advance(Time::FixedDeltaTime());
}

}  // namespace engine
