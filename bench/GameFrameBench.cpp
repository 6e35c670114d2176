// A frame of a game scene built from the shared game pieces, headless (logic,
// routines, tweens, skeletons, particles; drawing is not part of it): the
// GameFrameDemo scene with its two reacting characters, the tutorial hand's
// script, the progress bar, win bursts, the red flash, a camera shake and two
// parallax layers, played from the end of its countdown on.
#include <benchmark/benchmark.h>

#include "bench/support/SceneBench.h"
#include "platform/asset/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "samples/gameframe/GameFrameDemo.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

GameFrameDemo* FindDemo() {
  for (engine::Object* o : engine::World::Get().Roots())
    if (auto* d = o->GetComponent<GameFrameDemo>()) return d;
  return nullptr;
}

void BM_GameFrame(benchmark::State& state) {
  bench_support::FreshEngine("", 5, true);
  engine::SceneManager::Load("GameFrameDemo");
  engine::Engine::EndFrame();
  for (int i = 0; i < 5; ++i) engine::Engine::Frame(kFrame);
  GameFrameDemo* demo = FindDemo();
  if (!demo) {
    state.SkipWithError("no GameFrameDemo in the scene");
    return;
  }
  // Past the countdown, into the hand's script.
  for (int i = 0; i < 6 * 60; ++i) engine::Engine::Frame(kFrame);
  if (demo->_phase != "hand") {
    state.SkipWithError(("the demo is not showing the hand but " + demo->_phase).c_str());
    return;
  }
  for (auto _ : state) engine::Engine::Frame(kFrame);
  state.counters["passes"] = demo->_passes;
  state.counters["objects"] = static_cast<double>(engine::World::Get().ObjectCount());
  engine::Runtime::Restart();
}
// One repetition of 1,500 frames is 25 s of play: a whole pass of the demo
// (hand, three good moves, a bad one, the full bar).
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
