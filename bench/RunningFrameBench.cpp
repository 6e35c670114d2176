// The aircraft race headless at its busiest: the track at full speed with
// three segments, about twenty items, four scrolling layers, the wolf and the
// aircraft climbing and falling. BM_RunningFrame times a whole frame of logic
// (no drawing); BM_RunningDraw times drawing that frame at 1280 x 720 with
// the software path, the pilot in the cockpit included.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>

#include "games/Running/Controller.h"
#include "games/Running/Ground.h"
#include "platform/asset/Assets.h"
#include "bench/support/SceneBench.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/storage/Storage.h"
#include "tests/app/AppFixture.h"

namespace {

using bench_support::kFrame;

Running::Controller* LoadRace(SDL_Renderer* r) {
  bench_support::FreshEngine("pello-running-bench", 3, true);
  engine::SceneManager::Load("Running");
  // The hub's tween engine (pulses, bobs, dives and flights are tweens), kept across the load.
  engine::World::Get().KeepAlive(&app_test::MakeTweenEngine()->obj());
  engine::Engine::EndFrame();
  bench_support::Frames(5, r);
  Running::Controller* c = Running::Controller::Instance.Get();
  if (!c) return nullptr;
  c->_playTime = 1e9f;  // the race goes on while measured
  c->InitGame();
  for (int i = 0; i < 90; ++i) engine::Engine::Frame(kFrame, r);
  return c;
}

int CountItems() {
  int n = 0;
  for (auto* g : engine::World::Get().FindObjectsOfType<Running::Ground>())
    for (engine::Object* ch : g->obj().Children())
      if (ch->tag == "Enemy" || ch->tag == "PowerUp") ++n;
  return n;
}

// Keeps about twenty items on the live segments, spread over the sky ahead.
void TopUp(Running::Controller* c, int want) {
  auto grounds = engine::World::Get().FindObjectsOfType<Running::Ground>();
  if (grounds.empty()) return;
  for (int n = CountItems(), k = 0; n < want; ++n, ++k) {
    Running::Ground* g = grounds[static_cast<size_t>(k) % grounds.size()];
    const auto& tpl = c->Items[static_cast<size_t>(k) % c->Items.size()];
    engine::Object* o = tpl->Instantiate(&g->obj());
    o->SetLocalPosition(engine::Vec3(engine::Random::Range(2.f, 22.f), engine::Random::Range(-2.f, 2.f), 0));
  }
}

void Fly(Running::Controller* c, int frame, SDL_Renderer* r) {
  // Hold for half a second, let go for half a second; full speed throughout.
  if (frame % 60 == 0) engine::Input::Press({640, 360});
  if (frame % 60 == 30) engine::Input::Release({640, 360});
  if (frame % 30 == 0) TopUp(c, 20);
  c->VelocityBaseModify = c->VelocityBase;
  engine::Engine::Frame(kFrame, r);
}

void BM_RunningFrame(benchmark::State& state) {
  Running::Controller* c = LoadRace(nullptr);
  if (!c) {
    state.SkipWithError("no Running controller");
    return;
  }
  int frame = 0;
  for (auto _ : state) Fly(c, frame++, nullptr);
  state.counters["segments"] = c->LiveSegments();
  state.counters["items"] = CountItems();
  engine::Runtime::Restart();
}
BENCHMARK(BM_RunningFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RunningDraw(benchmark::State& state) {
  bench_support::Canvas canvas;
  SDL_Renderer* renderer = canvas.renderer;
  engine::View::SetScreenSize(1280, 720);
  Running::Controller* c = LoadRace(renderer);
  if (!c) {
    state.SkipWithError("no Running controller");
  } else {
    int frame = 0;
    for (int i = 0; i < 30; ++i) Fly(c, frame++, renderer);
    for (auto _ : state) {
      state.PauseTiming();
      Fly(c, frame++, nullptr);
      state.ResumeTiming();
      engine::Engine::Draw(renderer);
    }
    state.counters["items"] = CountItems();
  }
  engine::Runtime::Restart();
}
BENCHMARK(BM_RunningDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
