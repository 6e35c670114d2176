// Draw the way headless: the frame in which a 20-unit stroke is released
// (its band is built and handed to the physics), a whole frame while the ball
// rolls on a drawn line, and drawing such a frame at 1280 x 720 with the
// software path while time moves.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "games/DrawingTheWay/Controller.h"
#include "games/DrawingTheWay/DrawingController.h"
#include "games/DrawingTheWay/DrawingLevel.h"
#include "bench/support/SceneBench.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"

namespace {

using engine::Vec2;
using bench_support::kFrame;

DrawingTheWay::Controller* Load(SDL_Renderer* renderer = nullptr) {
  engine::View::SetScreenSize(1280, 720);
  bench_support::FreshEngine("pello-drawtheway-bench", 3, true);
  engine::SceneManager::Load("DrawTheWay");
  engine::Engine::EndFrame();
  for (int i = 0; i < 30; ++i) engine::Engine::Frame(kFrame, renderer);
  return DrawingTheWay::Controller::Instance.Get();
}

Vec2 Screen(Vec2 w) { return engine::Camera::Main()->WorldToScreen(w); }

// A wave across the screen until the 20-unit budget is spent, a point
// every frame, the finger still down.
void DrawWave() {
  engine::Input::Press(Screen({-5.5f, 0}));
  engine::Engine::Frame(kFrame);
  for (int i = 1; i <= 260; ++i) {
    float x = -5.5f + 0.05f * static_cast<float>(i);
    engine::Input::Move(Screen({x, 1.2f * std::sin(x * 1.3f)}));
    engine::Engine::Frame(kFrame);
  }
}

void BM_DrawTheWayStrokeRelease(benchmark::State& state) {
  DrawingTheWay::Controller* c = Load();
  if (!c || !c->CurrentLevel()) {
    state.SkipWithError("no Draw the way controller");
    return;
  }
  auto* surface = c->CurrentLevel()->GetDrawingController();
  double pieces = 0, drawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    surface->ClearLines();
    engine::Engine::Frame(kFrame);
    DrawWave();
    drawn = surface->TotalDistance;
    state.ResumeTiming();
    engine::Input::Release(Screen({0, 0}));
    engine::Engine::Frame(kFrame);
  }
  if (!surface->_lines.empty() && surface->_lines[0])
    if (auto* col = surface->_lines[0]->GetComponentInChildren<engine::PolygonCollider>()) pieces = col->PathCount();
  state.counters["units"] = drawn;
  state.counters["fixtures"] = pieces;
  engine::Runtime::Restart();
}
BENCHMARK(BM_DrawTheWayStrokeRelease)->Unit(benchmark::kMicrosecond)->Iterations(40)->Repetitions(5)->ReportAggregatesOnly(true);

// The tutorial stroke of the first puzzle, drawn, and the ball thrown onto it;
// it is thrown again whenever the puzzle is solved or the drawing comes back.
void RollingFrames(benchmark::State& state, bool draw) {
  std::optional<bench_support::Canvas> canvas;
  if (draw) canvas.emplace();
  SDL_Renderer* renderer = canvas ? canvas->renderer : nullptr;
  DrawingTheWay::Controller* c = Load(renderer);
  if (!c || !c->CurrentLevel()) {
    state.SkipWithError("no Draw the way controller");
    return;
  }
  c->Iterations = 1000000;  // never the end of the game
  auto throwBall = [&] {
    auto pts = c->CurrentLevel()->TutorialPoints();
    engine::Input::Press(Screen(pts[0]));
    engine::Engine::Frame(kFrame, renderer);
    for (size_t i = 1; i < pts.size(); ++i)
      for (int k = 1; k <= 20; ++k) {
        engine::Input::Move(Screen(pts[i - 1] + (pts[i] - pts[i - 1]) * (static_cast<float>(k) / 20.f)));
        engine::Engine::Frame(kFrame, renderer);
      }
    engine::Input::Release(Screen(pts.back()));
    engine::Engine::Frame(kFrame, renderer);
    c->StartTravelPhase();
    for (int i = 0; i < 20; ++i) engine::Engine::Frame(kFrame, renderer);
  };
  throwBall();
  int rolling = 0;
  for (auto _ : state) {
    if (!c->_travelling) {
      state.PauseTiming();
      for (int i = 0; i < 120; ++i) engine::Engine::Frame(kFrame, renderer);
      throwBall();
      state.ResumeTiming();
    }
    engine::Engine::Frame(kFrame, renderer);
    rolling += c->_travelling ? 1 : 0;
  }
  state.counters["rollingFrames"] = rolling;
  engine::Runtime::Restart();
}

void BM_DrawTheWayRollingFrame(benchmark::State& state) { RollingFrames(state, false); }
void BM_DrawTheWayRollingFrameDrawn(benchmark::State& state) { RollingFrames(state, true); }
BENCHMARK(BM_DrawTheWayRollingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawTheWayRollingFrameDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
