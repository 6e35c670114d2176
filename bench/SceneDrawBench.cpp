// Drawing one frame of every scene in assets/scenes and samples/scenes at 1280 x 720 with the
// software renderer, as headless runs draw: the scene is loaded and played for
// 30 frames (art rasterised, bursts under way), then it goes on playing (figures
// turn, particles and tweens move) and the drawing of each frame is timed.
// BM_DrawSceneSdl/<name> draws the same without the engine's software path
// (SDL's own blitters), for comparison.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/SceneBench.h"
#include "platform/asset/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftCanvas.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"

namespace {
using namespace engine;

void DrawScene(benchmark::State& state, const std::string& name, bool engineBlits) {
  bench_support::Canvas canvas(engineBlits);
  SDL_Renderer* renderer = canvas.renderer;
  View::SetScreenSize(1280, 720);
  bench_support::FreshEngine("pello-scene-bench", 1, false);
  SceneManager::Load(name);
  Engine::EndFrame();
  for (int i = 0; i < 30; ++i) Engine::Frame(1.f / 60.f, renderer);
  for (auto _ : state) {
    state.PauseTiming();
    Engine::Simulate(1.f / 60.f);
    state.ResumeTiming();
    Engine::Draw(renderer);
    state.PauseTiming();
    Engine::EndFrame();
    state.ResumeTiming();
  }
  engine::Runtime::Restart();
}

// One benchmark per scene file, the game's and the samples', named after the scene.
const bool g_registered = [] {
  std::vector<std::string> names;
  for (const char* dir : {PELLO_ASSETS_DIR, PELLO_SAMPLES_DIR})
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(dir) / "scenes"))
      if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  for (bool engineBlits : {true, false})
    for (const std::string& n : names)
      benchmark::RegisterBenchmark(((engineBlits ? "BM_DrawScene/" : "BM_DrawSceneSdl/") + n).c_str(),
                                   [n, engineBlits](benchmark::State& s) { DrawScene(s, n, engineBlits); })
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(5)
          ->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace
