#pragma once
// Shared set-up of the race and slingshot benchmarks: a clean engine with the
// easing engine (the hub brings it in the app), a scene loaded and played a
// few frames, and a 1280 x 720 software canvas to draw on.
#include <string>

#include "bench/support/SceneBench.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "tests/app/AppFixture.h"

namespace race_bench {

using bench_support::Canvas;
using bench_support::kFrame;

inline void LoadScene(const std::string& name, unsigned seed) {
  engine::View::SetScreenSize(1280, 720);
  bench_support::FreshEngine("pello-race-bench", seed, false);
  app_test::MakeTweenEngine();
  engine::SceneManager::Load(name);
  engine::Engine::EndFrame();
  bench_support::Frames(5);
  // play starts from code here: the big play button goes as after its tap
  for (engine::Object* root : engine::World::Get().Roots())
    if (root->name == "PlayOverlay") root->SetActive(false);
}

}  // namespace race_bench
