// A frame with many tweens running: 500 objects each moved and scaled by a
// looping tween, and 100 sprites blending their colour.
#include <benchmark/benchmark.h>

#include "app/anim/CodeAnimation.h"
#include "platform/asset/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"

static void BM_FrameWithTweens(benchmark::State& state) {
  engine::Runtime::Restart();
  auto& w = engine::World::Get();
  // Everything before the timed loop is setup and stays out of the measurement, the loading of the
  // curves included.
  auto* anim = w.Create("CodeAnimation")->AddComponent<CodeAnimation>();
  const auto& names = engine::EnumNames<CodeAnimation::CurveType>::Names();
  // Curves go in by ascending index, the same index that is cast to a CurveType below.
  for (int i = 0; i < CodeAnimation::kCurveCount; ++i) {
    std::string path = std::string("curves/easing/") + names[static_cast<size_t>(i)];
    anim->_animationCurves.emplace_back(engine::Assets::Load<engine::Curve>(path), path);
  }
  const int moving = static_cast<int>(state.range(0));
  for (int i = 0; i < moving; ++i) {
    auto* o = w.Create("o" + std::to_string(i));
    auto curve = static_cast<CodeAnimation::CurveType>(i % CodeAnimation::kCurveCount);
    // Durations run from 0.5 to 0.99 s and repeat every 50 objects, so the tweens do not all reach
    // their ends on the same frame.
    anim->Animate(o, 0.5f + 0.01f * (i % 50), curve, 0, 1.2f, 1.2f, {}, 3.f, -2.f, {}, 90.f, 1, true);
  }
  // The sprites come on top of the benchmark's argument: 200 animated objects for 100, 600 for
  // 500.
  for (int i = 0; i < 100; ++i) {
    auto* s = w.Create("s" + std::to_string(i))->AddComponent<engine::SpriteRenderer>();
    anim->BlendColor(s, 0.7f, CodeAnimation::CurveType::SOFT_LOOP, 0, {}, {}, {}, 0.f, 1, true);
  }
  // The fixed step advances the tweens equally per iteration, however long a frame really takes.
  for (auto _ : state) engine::Engine::Frame(1.f / 60.f);
  engine::Runtime::Restart();
}
BENCHMARK(BM_FrameWithTweens)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
