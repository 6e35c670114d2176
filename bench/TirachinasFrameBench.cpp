// The slingshot headless: a whole frame of the scene's logic with creatures
// up in all three rows and ten balls in flight, and drawing such a frame at
// 1280 x 720 with the software path.
#include <benchmark/benchmark.h>

#include "bench/RaceBenchKit.h"
#include "platform/core/World.h"
#include "games/Tirachinas/Controller.h"
#include "games/Tirachinas/Spot.h"
#include "games/Tirachinas/Tirachinas.h"
#include "platform/core/Object.h"
#include "platform/runtime/Runtime.h"

namespace {

using Tirachinas::Controller;

// Creatures stay up long and pop up fast, so every row holds some; the game
// never ends.
Controller* Busy() {
  race_bench::LoadScene("Tirachinas", 4);
  Controller* c = Tirachinas::Tirachinas::controller.Get();
  if (!c) return nullptr;
  c->Iterations = 1000000;
  c->enemyShowMin = c->enemyShowMax = 1000;
  c->spawnTime = 0.2f;
  c->StartGame();
  return c;
}

struct Shooter {
  Tirachinas::Tirachinas* sling = nullptr;
  int frame = 0;
  // a ball every 12 frames: with 2 s of flight, ten are in the air
  void Step() {
    if (!sling || frame++ % 12) return;
    float x = -5.f + static_cast<float>((frame / 12) % 11);
    sling->obj().SetPosition(engine::Vec2(x, sling->obj().Position().y));
    sling->Shoot();
  }
};

int Up(Controller* c) {
  int up = 0;
  for (int row : {1, 2, 3})
    for (const auto& s : *c->Row(row)) up += s && !s->Free();
  return up;
}

void BM_TirachinasFrame(benchmark::State& state) {
  Controller* c = Busy();
  if (!c || !c->_slingshot) {
    state.SkipWithError("no slingshot controller");
    return;
  }
  Shooter shooter{c->_slingshot->GetComponent<Tirachinas::Tirachinas>()};
  for (int i = 0; i < 240; ++i) {
    shooter.Step();
    engine::Engine::Frame(race_bench::kFrame);
  }
  for (auto _ : state) {
    shooter.Step();
    engine::Engine::Frame(race_bench::kFrame);
  }
  state.counters["creatures"] = Up(c);
  state.counters["balls"] = c->_shots > 10 ? 10 : c->_shots;
  engine::Runtime::Restart();
}
BENCHMARK(BM_TirachinasFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TirachinasDraw(benchmark::State& state) {
  race_bench::Canvas canvas;
  Controller* c = Busy();
  if (!c || !c->_slingshot) {
    state.SkipWithError("no slingshot controller");
    return;
  }
  Shooter shooter{c->_slingshot->GetComponent<Tirachinas::Tirachinas>()};
  for (int i = 0; i < 240; ++i) {
    shooter.Step();
    engine::Engine::Frame(race_bench::kFrame, canvas.renderer);
  }
  // Time moves: the creatures pop up and the balls fly between the frames drawn.
  for (auto _ : state) {
    state.PauseTiming();
    shooter.Step();
    engine::Engine::Frame(race_bench::kFrame);
    state.ResumeTiming();
    engine::Engine::Draw(canvas.renderer);
  }
  state.counters["creatures"] = Up(c);
  engine::Runtime::Restart();
}
BENCHMARK(BM_TirachinasDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
