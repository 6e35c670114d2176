// Boot to the first drawn frame: the whole game process started headless on a
// fresh data folder (first run: a new save file is written), one frame drawn,
// then it quits. Process start and exit are part of the figure.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_BootToFirstFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("pello-boot-bench-" + std::to_string(getpid()));
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + PELLO_EXE +
                          " --headless --frames 1 --data-dir " + dir.string() + " > /dev/null 2>&1";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError("the game did not boot");
      break;
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BootToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
