// The penalty shoot-out headless while the keeper dives: goal points filling
// and pulsing, a save every 0.7 s (dive, ball, bursts, the friends cheering)
// and a goal now and then. BM_PenaltyFrame times a whole frame of logic (no
// drawing); BM_PenaltyDraw times drawing such a frame at 1280 x 720 with the
// software path.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "games/Penalty/Controller.h"
#include "games/Penalty/GoalPoint.h"
#include "bench/support/SceneBench.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "tests/app/AppFixture.h"

namespace {

using bench_support::kFrame;

Penalty::Controller* LoadGame(SDL_Renderer* r) {
  bench_support::FreshEngine("pello-penalty-bench", 3, false);
  engine::SceneManager::Load("Penalty");
  // The hub's tween engine (pulses, bobs, dives and flights are tweens), kept across the load.
  engine::World::Get().KeepAlive(&app_test::MakeTweenEngine()->obj());
  engine::Engine::EndFrame();
  bench_support::Frames(5, r);
  Penalty::Controller* c = Penalty::Controller::Instance.Get();
  if (!c) return nullptr;
  // The game never ends while measured.
  c->Iterations = 1 << 30;
  c->_maxfails = 1 << 30;
  // Points come every 2 s as in play; each is saved as soon as it has grown: a dive, a ball and
  // the save burst at a time, the busiest the game gets.
  bench_support::Frames(60 * 9, r);  // intro and countdown
  c->StartGame();
  bench_support::Frames(120, r);
  return c;
}

void Step(Penalty::Controller* c, int frame, SDL_Renderer* r) {
  if (frame % 6 == 0)
    for (const auto& p : c->_poolGoalPoints)
      if (p && p->obj().ActiveSelf() && !p->_disabled && !p->Shot && p->obj().LocalScale().x > 0.5f) {
        c->ClickGoalPoint(p.Get());
        break;
      }
  engine::Engine::Frame(kFrame, r);
}

void BM_PenaltyFrame(benchmark::State& state) {
  Penalty::Controller* c = LoadGame(nullptr);
  if (!c) {
    state.SkipWithError("no Penalty controller");
    return;
  }
  int frame = 0;
  for (auto _ : state) Step(c, frame++, nullptr);
  int shown = 0;
  float scale = 0;
  for (const auto& p : c->_poolGoalPoints)
    if (p && p->obj().ActiveSelf()) ++shown, scale = std::max(scale, p->obj().LocalScale().x);
  state.counters["shown"] = shown;
  state.counters["scale"] = scale;
  state.counters["saves"] = c->CurrentLevel;
  state.counters["goals"] = c->_fails;
  engine::Runtime::Restart();
}
BENCHMARK(BM_PenaltyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PenaltyDraw(benchmark::State& state) {
  bench_support::Canvas canvas;
  SDL_Renderer* renderer = canvas.renderer;
  engine::View::SetScreenSize(1280, 720);
  Penalty::Controller* c = LoadGame(renderer);
  if (!c) {
    state.SkipWithError("no Penalty controller");
  } else {
    int frame = 0;
    for (auto _ : state) {
      state.PauseTiming();
      Step(c, frame++, nullptr);
      state.ResumeTiming();
      engine::Engine::Draw(renderer);
    }
  }
  engine::Runtime::Restart();
}
BENCHMARK(BM_PenaltyDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
