// The marbles game headless: a whole frame of the Marbles scene (logic,
// physics, routines, tweens, figures; drawing is not part of it) while marbles
// roll, the aiming guide's walk and segment rebuild for one frame of a
// full-strength pull that bounces off two walls, and a whole frame while the
// child holds that pull.
#include <benchmark/benchmark.h>

#include "games/Marbles/Controller.h"
#include "games/Marbles/Hole.h"
#include "platform/physics/Collider.h"
#include "games/Marbles/Marble.h"
#include "games/Marbles/TrajectorySimulation.h"
#include "bench/support/SceneBench.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/render/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

Marbles::Controller* LoadBoard() {
  bench_support::FreshEngine("", 3, true);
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
  engine::Runtime::Restart();
}
BENCHMARK(BM_MarblesFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MarblesGuide(benchmark::State& state) {
  Marbles::Controller* c = LoadBoard();
  if (!c || c->_turns.empty() || c->_turns[0].Marbles.empty()) {
    state.SkipWithError("no child marble");
    return;
  }
  // The shooter is put where its full-strength shot up and to the left meets
  // the top wall and then the left one, clear of the other nine marbles
  // (which stay on the board: every step tests their boxes).
  Marbles::Marble* m = c->_turns[0].Marbles.back().Get();
  m->obj().SetPosition(engine::Vec3(-1.5f, 0.8f, 0));
  engine::Physics::SyncTransforms();
  c->ToogleTrajectoryHint(true);
  engine::Vec2 force{-4.3f, 2.55f};
  c->UpdateTrajectory(m->Rigidbody(), force);
  if (c->_trajectory->ExtraLineCount() != 2 || c->_trajectory->NumSegments() != c->_trajectory->_maxSegmentCount) {
    state.SkipWithError("the measured walk is not the full two-bounce one");
    return;
  }
  for (auto _ : state) {
    c->UpdateTrajectory(m->Rigidbody(), force);
    engine::World::Get().ProcessDestruction();  // the segments of the previous frame go, as at a frame's end
  }
  state.counters["segments"] = static_cast<double>(c->_trajectory->NumSegments());
  state.counters["extraLines"] = static_cast<double>(c->_trajectory->ExtraLineCount());
  engine::Runtime::Restart();
}
// A whole frame while the child pulls: the held marble redraws its pull line
// and the guide from the pointer every frame, on top of everything else.
void BM_MarblesFramePulling(benchmark::State& state) {
  Marbles::Controller* c = LoadBoard();
  engine::Camera* cam = engine::Camera::Main();
  if (!c || !cam || c->_turns.empty() || c->_turns[0].Marbles.empty()) {
    state.SkipWithError("no child marble");
    return;
  }
  Marbles::Marble* m = c->_turns[0].Marbles.back().Get();
  const engine::Vec2 at(-1.5f, 0.8f);
  m->obj().SetPosition(engine::Vec3(at, 0));
  engine::Physics::SyncTransforms();
  engine::PointerEvent e;
  e.screen = cam->WorldToScreen(at);
  engine::Input::Press(e.screen);
  m->OnPointerDown(e);
  // 1.2 units behind, down and to the right: full strength up and to the left.
  engine::Input::Move(cam->WorldToScreen(at + engine::Vec2(0.86f, -0.51f) * 1.2f));
  engine::Engine::Frame(kFrame);
  if (!m->IsHolding() || c->_trajectory->ExtraLineCount() != 2) {
    state.SkipWithError("the pull does not draw the two-bounce guide");
    return;
  }
  for (auto _ : state) engine::Engine::Frame(kFrame);
  state.counters["extraLines"] = static_cast<double>(c->_trajectory->ExtraLineCount());
  state.counters["holding"] = m->IsHolding();
  engine::Runtime::Restart();
}
BENCHMARK(BM_MarblesFramePulling)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK(BM_MarblesGuide)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
