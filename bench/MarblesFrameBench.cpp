// The marbles game headless: a whole frame of the Marbles scene (logic,
// physics, routines, tweens, figures; drawing is not part of it) while marbles
// roll, and the aiming guide's walk and segment rebuild for one frame of a
// full-strength pull that bounces off two walls.
#include <benchmark/benchmark.h>

#include "games/Marbles/Controller.h"
#include "games/Marbles/Hole.h"
#include "platform/physics/Collider.h"
#include "games/Marbles/Marble.h"
#include "games/Marbles/TrajectorySimulation.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

Marbles::Controller* LoadBoard() {
  engine::Engine::Reset();
  engine::Physics::Reset();
  engine::Random::Seed(3);
  engine::SceneFile::RegisterLoader();
  engine::SceneManager::RegisterFolder("scenes");
  engine::SceneManager::Load("Marbles");
  engine::Engine::EndFrame();
  for (int i = 0; i < 5; ++i) engine::Engine::Frame(kFrame);
  return Marbles::Controller::Instance.Get();
}

// Every marble on the board gets a push, so the frames measured have ten
// rolling, colliding marbles; they are pushed again whenever all have settled.
void PushAll(Marbles::Controller* c, int round) {
  int k = 0;
  for (const auto& t : c->_turns)
    for (const auto& m : t.Marbles)
      if (m && m->Rigidbody()) {
        float a = 0.7f * static_cast<float>(k++ + round);
        m->Rigidbody()->SetVelocity({3.5f * std::cos(a), 3.5f * std::sin(a)});
      }
}

void BM_MarblesFrame(benchmark::State& state) {
  Marbles::Controller* c = LoadBoard();
  if (!c) {
    state.SkipWithError("no Marbles controller");
    return;
  }
  c->_turnTime = 1e9f;  // keep it the child's turn: no turn logic changes what is measured
  if (c->_hole && c->_hole->Collider()) c->_hole->Collider()->SetEnabled(false);  // all ten marbles stay in play
  int frame = 0, round = 0;
  for (auto _ : state) {
    if (frame++ % 120 == 0) PushAll(c, round++);
    engine::Engine::Frame(kFrame);
  }
  int marbles = 0;
  for (const auto& t : c->_turns) marbles += static_cast<int>(t.Marbles.size());
  state.counters["marbles"] = marbles;
  state.counters["objects"] = static_cast<double>(engine::World::Get().ObjectCount());
  engine::Engine::Reset();
}
BENCHMARK(BM_MarblesFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MarblesGuide(benchmark::State& state) {
  Marbles::Controller* c = LoadBoard();
  if (!c || c->_turns.empty() || c->_turns[0].Marbles.empty()) {
    state.SkipWithError("no child marble");
    return;
  }
  Marbles::Marble* m = c->_turns[0].Marbles.back().Get();
  c->ToogleTrajectoryHint(true);
  // Up and to the left: the walk meets the top wall and then the left one.
  engine::Vec2 force{-4.3f, 2.55f};
  for (auto _ : state) {
    c->UpdateTrajectory(m->Rigidbody(), force);
    engine::World::Get().ProcessDestruction();  // the segments of the previous frame go, as at a frame's end
  }
  state.counters["segments"] = static_cast<double>(c->_trajectory->NumSegments());
  state.counters["extraLines"] = static_cast<double>(c->_trajectory->ExtraLineCount());
  engine::Engine::Reset();
}
BENCHMARK(BM_MarblesGuide)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
