// One frame of the engine with 2,000 live objects, each with a component that
// does a little work every frame, and 500 routines waiting on game time.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/routine/Routine.h"
#include "platform/runtime/Runtime.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;
  void Update() override { angle += 1.f; }
};

class Waiter : public engine::Component {
 public:
  void Start() override { StartRoutine(Loop()); }
  engine::Routine Loop() {
    for (;;) co_await engine::Wait::Seconds(1000);
  }
};

void BM_CoreFrame(benchmark::State& state) {
  engine::Runtime::Restart();
  auto& w = engine::World::Get();
  engine::Object* parent = nullptr;
  for (int i = 0; i < 2000; ++i) {
    // a few shallow trees, as scenes have
    engine::Object* o = w.Create("o" + std::to_string(i), i % 10 ? parent : nullptr);
    if (i % 10 == 0) parent = o;
    o->AddComponent<Spinner>();
    if (i < 500) o->AddComponent<Waiter>();
  }
  engine::Engine::Frame(1.f / 60.f);
  for (auto _ : state) engine::Engine::Frame(1.f / 60.f);
  state.counters["routines"] = static_cast<double>(engine::Routines::Count());
  engine::Runtime::Restart();
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
