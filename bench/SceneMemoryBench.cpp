// Peak resident memory of every scene: the whole game started headless in
// that scene (as `--scene NAME` does, hub and top bar included), played for 600
// frames, then quit; the figure is the process's peak resident set in MB
// (budget 100 MB). The time counter is the whole run, for reference only.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/asset/Assets.h"

namespace {

// Runs the game in a child process and returns its peak resident set in MB.
double PeakMegabytes(const std::string& scene, const std::filesystem::path& data) {
  pid_t pid = fork();
  if (pid == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(PELLO_EXE, PELLO_EXE, "--headless", "--frames", "600", "--seed", "1", "--data-dir", data.c_str(), "--scene",
          scene.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage use {};
  if (pid < 0 || wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(use.ru_maxrss) / 1024.0;  // kB on Linux
}

void MeasureScene(benchmark::State& state, const std::string& scene) {
  const auto data = std::filesystem::temp_directory_path() / ("pello-memory-bench-" + std::to_string(getpid()));
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    state.ResumeTiming();
    double mb = PeakMegabytes(scene, data);
    if (mb < 0) {
      state.SkipWithError("the game did not run the scene to its end");
      break;
    }
    peak = std::max(peak, mb);
  }
  state.counters["peak_MB"] = peak;
  std::filesystem::remove_all(data);
}

// One entry per scene file.
const bool g_registered = [] {
  std::vector<std::string> names;
  for (const auto& root : engine::Assets::Roots()) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(root / "scenes", ec))
      if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  for (const std::string& n : names)
    benchmark::RegisterBenchmark(("BM_ScenePeakMemory/" + n).c_str(), [n](benchmark::State& s) { MeasureScene(s, n); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

}  // namespace
