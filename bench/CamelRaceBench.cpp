// Camel race headless at its busiest: both racers moving, the moles bobbing,
// balls in flight off the walls and into the holes (a throw whenever the
// stock allows), the score movement running; a whole frame of logic, and the
// same frame drawn at 1280 x 720 with the software path.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "games/CamelRace/Controller.h"
#include "games/CamelRace/Pieces.h"
#include "bench/support/SceneBench.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"

namespace {

using bench_support::kFrame;

void RaceFrames(benchmark::State& state, bool draw) {
  std::optional<bench_support::Canvas> canvas;
  if (draw) canvas.emplace();
  SDL_Renderer* renderer = canvas ? canvas->renderer : nullptr;
  engine::View::SetScreenSize(1280, 720);
  bench_support::FreshEngine("pello-camelrace-bench", 3, true);
  engine::SceneManager::Load("CamelRace");
  engine::Engine::EndFrame();
  engine::Engine::Frame(kFrame, renderer);
  CamelRace::Controller* c = CamelRace::Controller::Instance.Get();
  if (!c) {
    state.SkipWithError("no camel race controller");
    return;
  }
  c->_startDelay = 0;
  c->_playerMove = 0.02f;  // the racer keeps moving but never reaches the line
  bench_support::Frames(10, renderer);
  int frame = 0;
  double balls = 0;
  for (auto _ : state) {
    if (c->GameFinished) {
      state.SkipWithError("the race ended while measuring");
      break;
    }
    // As fast as a child can: a throw every few frames while the stock lasts.
    if (frame++ % 6 == 0 && c->_reservedBalls > 0) c->ThrowBall((c->_arrow->Angle() + 90.f) * 3.14159265f / 180.f);
    engine::Engine::Frame(kFrame, renderer);
    int n = 0;
    for (int i = 1; i <= c->_thrown; ++i) n += engine::World::Get().Find("Ball" + std::to_string(i)) ? 1 : 0;
    balls += n;
  }
  state.counters["ballsInFlight"] = benchmark::Counter(balls, benchmark::Counter::kAvgIterations);
  engine::Runtime::Restart();
}

void BM_CamelRaceFrame(benchmark::State& state) { RaceFrames(state, false); }
void BM_CamelRaceFrameDrawn(benchmark::State& state) { RaceFrames(state, true); }
BENCHMARK(BM_CamelRaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CamelRaceFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
