// 300 dynamic circles dropped into a walled box, stepped 600 times: once
// through our components (object sync, write-back, contact tracking) and once
// with Box2D alone, so the cost of our layer shows as the ratio of the two.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace {

constexpr int kBalls = 300;
constexpr int kSteps = 600;
constexpr float kRadius = 0.12f;

engine::Vec2 BallStart(int i) { return {-5.5f + (i % 30) * 0.38f, -1.5f + (i / 30) * 0.4f}; }

// The size is the full width and height; BM_Box2DDirect halves it because SetAsBox takes half
// extents.
struct Wall {
  engine::Vec2 pos, size;
};
// The inner faces lie at 6.25 left and right and 3.45 above and below the origin (6.4 and 3.6 less
// half the 0.3 thickness), so the whole BallStart grid fits inside.
const Wall kWalls[] = {{{0, -3.6f}, {13, 0.3f}}, {{0, 3.6f}, {13, 0.3f}}, {{-6.4f, 0}, {0.3f, 7.5f}}, {{6.4f, 0}, {0.3f, 7.5f}}};

void BuildEngineScene() {
  auto& w = engine::World::Get();
  for (const Wall& wall : kWalls) {
    engine::Object* o = w.Create("Wall");
    o->SetPosition(wall.pos);
    o->AddComponent<engine::BoxCollider>()->size = wall.size;
  }
  for (int i = 0; i < kBalls; ++i) {
    engine::Object* o = w.Create("Ball");
    o->SetPosition(BallStart(i));
    auto* c = o->AddComponent<engine::CircleCollider>();
    c->radius = kRadius;
    c->material.bounciness = 0.6f;
    // Sideways speeds run from -3 to 3. BM_Box2DDirect repeats this formula, and the two must
    // change together.
    o->AddComponent<engine::RigidBody>()->SetVelocity({(i % 7) - 3.f, 0});
  }
}

void BM_PhysicsLayer(benchmark::State& state) {
  engine::Runtime::Restart();
  engine::Physics::Reset();
  auto& pw = engine::PhysicsWorld::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    engine::World::Get().Clear();
    BuildEngineScene();
    state.ResumeTiming();
    // Only the physics step is timed; clearing and building the scene happen while the clock is
    // paused.
    for (int s = 0; s < kSteps; ++s) pw.FixedStep(engine::Time::kFixedStep);
  }
  engine::World::Get().Clear();
}
BENCHMARK(BM_PhysicsLayer)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same, as whole engine frames of one fixed step (all hooks included).
void BM_PhysicsEngineFrames(benchmark::State& state) {
  engine::Runtime::Restart();
  engine::Physics::Reset();
  for (auto _ : state) {
    state.PauseTiming();
    engine::Runtime::Restart();
    BuildEngineScene();
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) engine::Engine::Frame(engine::Time::kFixedStep);
  }
  engine::Runtime::Restart();
}
BENCHMARK(BM_PhysicsEngineFrames)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_Box2DDirect(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<b2World>(b2Vec2{0, -9.81f});
    for (const Wall& wall : kWalls) {
      b2BodyDef def;
      def.position = {wall.pos.x, wall.pos.y};
      // A b2BodyDef is static unless told otherwise, so the walls stay put and need no density.
      b2Body* b = world->CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(wall.size.x / 2, wall.size.y / 2);
      b->CreateFixture(&box, 0);
    }
    for (int i = 0; i < kBalls; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      engine::Vec2 p = BallStart(i);
      def.position = {p.x, p.y};
      def.linearVelocity = {(i % 7) - 3.f, 0};
      // The component scene sets only radius, bounciness and velocity, so this damping and the
      // density and friction below must agree with the components' own values for the ratio to
      // compare equal work.
      def.angularDamping = 0.05f;
      b2Body* b = world->CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = kRadius;
      b2FixtureDef fd;
      fd.shape = &circle;
      fd.density = 1;
      fd.friction = 0.4f;
      fd.restitution = 0.6f;
      b->CreateFixture(&fd);
    }
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) world->Step(engine::Time::kFixedStep, 8, 3);
    state.PauseTiming();
    // Frees the world while the clock is paused; left to the unique_ptr, its destruction at the
    // end of the loop body would be timed.
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Box2DDirect)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
