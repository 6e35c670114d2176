// The two maze games headless: a re-plan of the wolf's path on the largest
// chase maze; a whole frame of the chase while the wolf walks (re-planning as
// its marble is collected) among about 150 pulsing marbles and the child's
// marble is dragged; a whole frame of the circular maze turning at its top
// speed with ten balls rolling; and drawing the busiest frame of each at
// 1280 x 720 with the software path.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "app/anim/CodeAnimation.h"
#include "games/CircularMaze/CircularMaze.h"
#include "games/Pacman/Controller.h"
#include "games/Pacman/FSMWolf.h"
#include "games/Pacman/LevelCreator.h"
#include "platform/asset/Assets.h"
#include "bench/support/SceneBench.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/storage/Storage.h"
#include "platform/tilemap/GridGraph.h"
#include "tests/app/AppFixture.h"

namespace {

using engine::Vec2;
constexpr float kFrame = 1.f / 60.f;

void Load(const std::string& scene, SDL_Renderer* renderer = nullptr) {
  engine::View::SetScreenSize(1280, 720);
  bench_support::FreshEngine("pello-maze-bench", 2, true);
  app_test::MakeTweenEngine();
  engine::SceneManager::Load(scene, engine::LoadSceneMode::Additive);
  engine::Engine::EndFrame();
  (void)renderer;
}

void BM_GridReplan(benchmark::State& state) {
  engine::SceneFile::RegisterLoader();
  auto t = engine::Assets::Load<engine::Template>("templates/Pacman/Maze1.json");
  auto* maze = t && t->Root() ? t->Root()->GetComponent<Pacman::LevelCreator>() : nullptr;
  auto g = maze ? engine::GridGraph::Parse(maze->GraphData) : std::nullopt;
  if (!g) {
    state.SkipWithError("no maze graph");
    return;
  }
  // Corner to corner: the longest way across.
  const engine::Cell a{1, 1}, b{g->Width() - 2, g->Height() - 2};
  size_t cells = 0;
  for (auto _ : state) {
    auto path = g->FindPath(a, b);
    cells = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["path"] = static_cast<double>(cells);
}
BENCHMARK(BM_GridReplan)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The chase in play: the marbles have popped up and pulse, the wolf walks and
// collects, the finger drags the child's marble to and fro along its corridor.
Pacman::Controller* ChaseInPlay() {
  Load("Pacman");
  Pacman::Controller* c = nullptr;
  for (int i = 0; i < 600 && !(c && c->StartedGame); ++i) {
    engine::Engine::Frame(kFrame);
    c = Pacman::Controller::Instance.Get();
  }
  if (!c || !c->StartedGame) return nullptr;
  c->_wolf->_timePaused = 0.3f;  // the wolf re-plans often
  for (int i = 0; i < 130; ++i) engine::Engine::Frame(kFrame);  // every marble pulsing
  return c;
}

void DragStep(Pacman::Controller* c, int frame) {
  engine::Camera* cam = engine::Camera::Main();
  const Vec2 p = c->Player->Position2();
  if (frame == 0) engine::Input::Press(cam->WorldToScreen(p));
  engine::Input::Move(cam->WorldToScreen(p + Vec2((frame / 40) % 2 ? -0.6f : 0.6f, 0)));
}

void BM_PacmanFrame(benchmark::State& state) {
  Pacman::Controller* c = ChaseInPlay();
  if (!c) {
    state.SkipWithError("the chase never started");
    return;
  }
  int frame = 0;
  size_t marbles = c->Items.size();
  for (auto _ : state) {
    DragStep(c, frame++);
    engine::Engine::Frame(kFrame);
    if (c->Items.size() < 100 || !c->CanMove) {
      state.PauseTiming();
      engine::Input::Reset();
      c = ChaseInPlay();
      frame = 0;
      state.ResumeTiming();
      if (!c) break;
    }
  }
  state.counters["marbles"] = static_cast<double>(marbles);
  engine::Input::Reset();
  engine::Runtime::Restart();
}
BENCHMARK(BM_PacmanFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The circular maze turning at its top speed, its ten balls tumbling.
CircularMaze::CircularMaze* MazeTurning() {
  Load("CircularMaze");
  for (int i = 0; i < 30; ++i) engine::Engine::Frame(kFrame);
  return CircularMaze::CircularMaze::Instance.Get();
}

void TurnStep(CircularMaze::CircularMaze* c, int frame) {
  engine::Camera* cam = engine::Camera::Main();
  const float a = frame * 15.f * engine::kDegToRad;  // 900 degrees a second: held to 600
  const Vec2 p = c->obj().Position2() + Vec2(std::sin(a), std::cos(a)) * 2.55f;
  if (frame == 0) engine::Input::Press(cam->WorldToScreen(p));
  else engine::Input::Move(cam->WorldToScreen(p));
}

void BM_CircularMazeFrame(benchmark::State& state) {
  CircularMaze::CircularMaze* c = MazeTurning();
  if (!c) {
    state.SkipWithError("no circular maze");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    TurnStep(c, frame++);
    engine::Engine::Frame(kFrame);
  }
  engine::Input::Reset();
  engine::Runtime::Restart();
}
BENCHMARK(BM_CircularMazeFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

template <class Setup, class Step>
void DrawWhilePlaying(benchmark::State& state, Setup setup, Step step) {
  bench_support::Canvas canvas;
  SDL_Renderer* renderer = canvas.renderer;
  auto* c = setup();
  if (!c) {
    state.SkipWithError("the game never started");
  } else {
    int frame = 0;
    for (int i = 0; i < 10; ++i) {
      step(c, frame++);
      engine::Engine::Frame(kFrame, renderer);
    }
    for (auto _ : state) {
      state.PauseTiming();
      step(c, frame++);
      engine::Engine::Frame(kFrame);
      state.ResumeTiming();
      engine::Engine::Draw(renderer);
    }
  }
  engine::Input::Reset();
  engine::Runtime::Restart();
}

void BM_PacmanDraw(benchmark::State& state) { DrawWhilePlaying(state, ChaseInPlay, DragStep); }
BENCHMARK(BM_PacmanDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CircularMazeDraw(benchmark::State& state) { DrawWhilePlaying(state, MazeTurning, TurnStep); }
BENCHMARK(BM_CircularMazeDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
