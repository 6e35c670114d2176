// The marble machine race headless: a whole frame of the scene's logic
// (routines, tweens, figures, particles, physics) while the wolf is out at a
// machine and the child's character repairs another, and drawing that frame
// at 1280 x 720 with the software path.
#include <benchmark/benchmark.h>

#include "bench/RaceBenchKit.h"
#include "platform/core/World.h"
#include "games/MarbleRace/CharacterMove.h"
#include "games/MarbleRace/Controller.h"
#include "games/MarbleRace/Machine.h"
#include "platform/runtime/Runtime.h"

namespace {

using MarbleRace::Controller;

// The wolf comes every second and may break any number of machines; a broken
// machine is repaired at once whenever the character is free.
Controller* Busy() {
  race_bench::LoadScene("new_MarbleRace", 5);
  Controller* c = Controller::Instance.Get();
  if (!c) return nullptr;
  c->_breakTime = {1, 1};
  c->_rndBreakTime = 1;
  c->_maxBrokenMachinesByBall = 1000;
  c->_maxIterations = 1e9f;
  c->InitGame();
  return c;
}

void KeepBusy(Controller* c) {
  MarbleRace::CharacterMove* who = c->Player();
  if (!who || who->_repairing) return;
  for (const auto& m : c->_machineSteps)
    if (m && m->Broken() && !m->_repairing) {
      m->Repairing(who);
      return;
    }
}

struct Counts {
  int frames = 0, visits = 0, repairs = 0;
};

void Step(Controller* c, Counts& n) {
  KeepBusy(c);
  engine::Engine::Frame(race_bench::kFrame);
  ++n.frames;
  n.visits += c->_wolfExists;
  n.repairs += c->Player() && c->Player()->_repairing;
}

void BM_MarbleRaceFrame(benchmark::State& state) {
  Controller* c = Busy();
  if (!c) {
    state.SkipWithError("no race controller");
    return;
  }
  Counts n;
  for (int i = 0; i < 600; ++i) Step(c, n);  // the first visit and repair are under way
  n = {};
  for (auto _ : state) Step(c, n);
  state.counters["wolfOut%"] = 100.0 * n.visits / std::max(1, n.frames);
  state.counters["repairing%"] = 100.0 * n.repairs / std::max(1, n.frames);
  engine::Runtime::Restart();
}
BENCHMARK(BM_MarbleRaceFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Drawing only, of a frame with the wolf out and a repair going on.
void BM_MarbleRaceDraw(benchmark::State& state) {
  race_bench::Canvas canvas;
  Controller* c = Busy();
  if (!c) {
    state.SkipWithError("no race controller");
    return;
  }
  Counts n;
  for (int i = 0; i < 2000 && !(c->_wolfExists && c->Player()->_repairing && i > 600); ++i) {
    KeepBusy(c);
    engine::Engine::Frame(race_bench::kFrame, canvas.renderer);
  }
  if (!c->_wolfExists || !c->Player()->_repairing) {
    state.SkipWithError("no frame with the wolf out during a repair");
    return;
  }
  // Time moves: the marble rolls and the figures turn between the frames drawn.
  for (auto _ : state) {
    state.PauseTiming();
    KeepBusy(c);
    engine::Engine::Frame(race_bench::kFrame);
    state.ResumeTiming();
    engine::Engine::Draw(canvas.renderer);
  }
  engine::Runtime::Restart();
}
BENCHMARK(BM_MarbleRaceDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
