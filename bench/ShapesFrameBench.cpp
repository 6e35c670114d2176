// The shapes game headless at its busiest: both outlines on show (each cut
// by its own mask group), the timer draining, the progress bar's masked fill,
// six marbles hovering and the child's finger drawing a long stroke, so the
// two trails, the corner markers and their segment lines grow every frame.
// BM_ShapesFrameTracing is a whole frame of logic (budget 0.5 ms);
// BM_ShapesDrawTracing draws one such frame at 1280 x 720 with the software
// path (budget 4 ms).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "app/anim/CodeAnimation.h"
#include "games/Shapes/Controller.h"
#include "games/Shapes/ShapeDrawer.h"
#include "platform/asset/Assets.h"
#include "bench/support/SceneBench.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "tests/app/AppFixture.h"

namespace {

using bench_support::kFrame;
using engine::Vec2;

// Loads the scene with a tween engine, two outlines and a long timer, and plays
// up to the moment the child may trace.
Shapes::Controller* LoadTracing(SDL_Renderer* renderer) {
  bench_support::FreshEngine("pello-shapes-bench", 4, false);
  app_test::MakeTweenEngine();
  engine::SceneManager::Load("Shapes", engine::LoadSceneMode::Additive);
  engine::Engine::EndFrame();
  // The level's first frame (which hides the field until play starts) comes first.
  bench_support::Frames(3, renderer);
  Shapes::Controller* c = Shapes::Controller::Instance.Get();
  if (!c) return nullptr;
  c->nShapes = 2;
  c->iterationTime = 1e6f;
  c->InitGame();
  for (int i = 0; i < 60 * 15 && !(c->waitingForUser && !c->shapeDrawer->_disabled); ++i)
    engine::Engine::Frame(kFrame, renderer);
  return c->waitingForUser ? c : nullptr;
}

// The finger circles over the outlines; every 4 s the stroke starts again.
struct Finger {
  int frame = 0;
  void Step(Shapes::Controller* c) {
    engine::Camera* cam = engine::Camera::Main();
    float a = static_cast<float>(frame) * 0.05f;
    Vec2 p{-0.9f + 1.6f * std::cos(a), 0.35f + 1.3f * std::sin(a * 1.3f)};
    if (frame % 240 == 0) {
      engine::Input::Release(cam->WorldToScreen(p));
      c->shapeDrawer->Disable();
      c->shapeDrawer->StartDrawing();
      engine::Input::BeginFrame();
      engine::Input::Press(cam->WorldToScreen(p));
    } else {
      engine::Input::Move(cam->WorldToScreen(p));
    }
    ++frame;
  }
};

void BM_ShapesFrameTracing(benchmark::State& state) {
  Shapes::Controller* c = LoadTracing(nullptr);
  if (!c) {
    state.SkipWithError("the outlines never came");
    return;
  }
  Finger finger;
  for (int i = 0; i < 120; ++i) finger.Step(c), engine::Engine::Frame(kFrame);
  if (!c->shapeDrawer->_drawing) {
    state.SkipWithError("the finger draws nothing");
    return;
  }
  for (auto _ : state) {
    finger.Step(c);
    engine::Engine::Frame(kFrame);
  }
  state.counters["corners"] = static_cast<double>(c->shapeDrawer->Points().size());
  state.counters["trail"] = c->shapeDrawer->_trail ? c->shapeDrawer->_trail->PositionCount() : -1;
  state.counters["objects"] = static_cast<double>(engine::World::Get().ObjectCount());
  engine::Runtime::Restart();
}
BENCHMARK(BM_ShapesFrameTracing)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ShapesDrawTracing(benchmark::State& state) {
  bench_support::Canvas canvas;
  SDL_Renderer* renderer = canvas.renderer;
  engine::View::SetScreenSize(1280, 720);
  Shapes::Controller* c = LoadTracing(renderer);
  if (!c) {
    state.SkipWithError("the outlines never came");
  } else {
    Finger finger;
    for (int i = 0; i < 120; ++i) finger.Step(c), engine::Engine::Frame(kFrame, renderer);
    for (auto _ : state) {
      state.PauseTiming();
      finger.Step(c);
      engine::Engine::Frame(kFrame);
      state.ResumeTiming();
      engine::Engine::Draw(renderer);
    }
  }
  engine::Runtime::Restart();
}
BENCHMARK(BM_ShapesDrawTracing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
