// The shopping race and the submarine race headless, at their busiest: a
// whole frame of logic (routines, tweens, parallax, figures, triggers) and
// the drawing of a frame at 1280 x 720 with the software path. Shopping: two
// stands on the way, the bouncing toys, both figures and the barrow, the
// layers scrolling, a flight into the cart. Submarine: the race under way
// with every creature and collectible the spawners make, the bubbles, the
// diver changing lanes.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "app/anim/CodeAnimation.h"
#include "bench/support/SceneBench.h"
#include "games/Carros/Controller.h"
#include "platform/asset/Assets.h"
#include "games/Carros/ItemPlace.h"
#include "games/Carros/Stand.h"
#include "games/SubmarineRace/Controller.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "tests/app/AppFixture.h"

namespace {

using namespace engine;
using bench_support::kFrame;

// The canvas, with the engine reset before it goes.
struct Screen : bench_support::Canvas {
  Screen() { View::SetScreenSize(1280, 720); }
  ~Screen() { engine::Runtime::Restart(); }
};

void Load(const char* scene, SDL_Renderer* r) {
  bench_support::FreshEngine("pello-races-bench", 5, false);
  SceneManager::Load(scene);
  Engine::EndFrame();
  // the easing engine the hub brings in the app, so the tweens run as in play
  app_test::MakeTweenEngine();
  bench_support::Frames(5, r);
}

// 15 s in: the second stand is on its way while the first leaves, and the
// race never ends (the wolf's count is held back) so every frame is a busy one.
Carros::Controller* ShoppingUnderWay(SDL_Renderer* r) {
  Load("Carros", r);
  auto* c = Carros::Controller::Instance.Get();
  if (!c) return nullptr;
  c->Iterations = 1000;
  for (int i = 0; i < 15 * 60; ++i) Engine::Frame(kFrame, r);
  return c;
}

// 20 s into the race, creatures and collectibles on every lane; the diver is
// kept safe so the race goes on, and the clock is held below the end.
SubmarineRace::Controller* SubmarineUnderWay(SDL_Renderer* r) {
  Load("SubmarineRace", r);
  auto* c = SubmarineRace::Controller::Instance.Get();
  if (!c) return nullptr;
  c->DebugMode = true;
  c->_gameTime = 1e6f;
  c->_spawnTime = {0.6f, 0.9f};
  c->_pointSpawn = {0.8f, 1.2f};
  // the play button in the middle of the screen, as a finger presses it; the
  // overlay goes and 3, 2, 1 counts the race in
  const Vec2 centre = Camera::ViewportToScreen({0.5f, 0.5f});
  Input::Press(centre);
  Engine::Frame(kFrame, r);
  Input::Release(centre);
  for (int i = 0; i < 20 * 60; ++i) Engine::Frame(kFrame, r);
  if (!c->_gameStarted) return nullptr;
  return c;
}

int Count(const char* prefix) {
  int n = 0;
  for (Object* o : World::Get().Roots())
    if (o->name.rfind(prefix, 0) == 0) ++n;
  return n;
}

void BM_ShoppingFrame(benchmark::State& state) {
  Screen s;
  if (!ShoppingUnderWay(nullptr)) return state.SkipWithError("no shopping controller");
  for (auto _ : state) Engine::Frame(kFrame);
  state.counters["stands"] = Count("Stand");
  state.counters["objects"] = static_cast<double>(World::Get().ObjectCount());
}
BENCHMARK(BM_ShoppingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ShoppingDraw(benchmark::State& state) {
  Screen s;
  if (!ShoppingUnderWay(s.renderer)) return state.SkipWithError("no shopping controller");
  for (auto _ : state) {
    state.PauseTiming();
    Engine::Frame(kFrame);  // drawn once, below: a second draw of one frame would find it standing still
    state.ResumeTiming();
    Engine::Draw(s.renderer);
  }
  state.counters["stands"] = Count("Stand");
}
BENCHMARK(BM_ShoppingDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SubmarineFrame(benchmark::State& state) {
  Screen s;
  if (!SubmarineUnderWay(nullptr)) return state.SkipWithError("no submarine controller");
  for (auto _ : state) Engine::Frame(kFrame);
  state.counters["creatures"] = Count("Creature");
  state.counters["objects"] = static_cast<double>(World::Get().ObjectCount());
}
BENCHMARK(BM_SubmarineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SubmarineDraw(benchmark::State& state) {
  Screen s;
  if (!SubmarineUnderWay(s.renderer)) return state.SkipWithError("no submarine controller");
  for (auto _ : state) {
    state.PauseTiming();
    Engine::Frame(kFrame);  // drawn once, below: a second draw of one frame would find it standing still
    state.ResumeTiming();
    Engine::Draw(s.renderer);
  }
  state.counters["creatures"] = Count("Creature");
}
BENCHMARK(BM_SubmarineDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
