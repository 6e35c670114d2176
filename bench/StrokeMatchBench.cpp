// Matching one finished stroke as the shapes game does at a release: a
// 300-point finger path (a shaky square, one point a frame) reduced to its
// corners, turned into edge directions and compared with the accepted lists
// of a square, a triangle and a star (8 + 6 + 10 lists). Budget 0.1 ms.
#include <benchmark/benchmark.h>

#include "gameframe/stroke/StrokeMatch.h"
#include "gameframe/stroke/StrokeReducer.h"
#include "tests/gameframe/stroke/StrokeRecording.h"

namespace {

using namespace strokes;

void BM_StrokeMatch300(benchmark::State& state) {
  auto corners = Square(2.4f);
  auto path = Tour(corners, 2, false);
  // 9.6 units of outline in 300 frames.
  auto finger = Walk(path, 9.6f / 299.f, 0.05f, 3);
  std::vector<std::vector<std::vector<int>>> lists = {AllTours(Triangle(2.6f)), AllTours(Star(1.35f)), AllTours(corners)};
  int matched = 0;
  for (auto _ : state) {
    StrokeReducer r;
    r.Begin(finger.front());
    for (size_t i = 1; i < finger.size(); ++i) r.Follow(finger[i]);
    r.End(finger.back());
    auto angles = StrokeMatch::EdgeAngles(r.Points());
    int which = -1;
    for (size_t s = 0; s < lists.size() && which < 0; ++s)
      if (StrokeMatch::FirstMatch(lists[s], angles, 35) >= 0) which = static_cast<int>(s);
    matched += which == 2;
    benchmark::DoNotOptimize(which);
  }
  if (finger.size() < 300 || matched != static_cast<int>(state.iterations()))
    state.SkipWithError("the benchmark stroke is not a recognised 300-point square");
  state.counters["finger_points"] = static_cast<double>(finger.size());
}
BENCHMARK(BM_StrokeMatch300);

}  // namespace
