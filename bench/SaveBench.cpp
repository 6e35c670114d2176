// Saving the user record: the whole DataSave (copies, encoding, atomic write with fsync and
// rename) and the encoding alone, for a record with all four profiles created and played.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "playerdata/UserGraph.h"
#include "playerdata/nrbf/Writer.h"

namespace fs = std::filesystem;
using Profiles::GameData;
using Profiles::Profile;
using Profiles::ProfileManager;

namespace {

// Builds the record inside a temporary folder named after the process id, so two runs at once do
// not share one. The old folder is wiped and the data directory set before DataLoad, so neither a
// leftover nor the real save is the starting point. The caller removes the returned folder.
fs::path PlayedRecord() {
  fs::path dir = fs::temp_directory_path() / ("pello-savebench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  engine::Storage::SetDataDir(dir);
  engine::Log::SetQuiet(true);
  ManagerUser::DataLoad();
  auto& registry = ProfileManager::Instance();
  for (int c = 0; c < Profile::NUMBER_OF_CHARACTERS; ++c) {
    registry.CreateProfile(static_cast<Profile::Character>(c));
    auto p = ManagerUser::CurrentProfile;
    // Completes the games with even numbers (0, 2, 4 and so on), so the record holds a mix of
    // completed and other states.
    for (int g = 0; g < GameData::NUMBER_OF_GAMES; g += 2) p->CompletedGame(static_cast<GameData::Games>(g));
    p->SetLastLevelGamePlayed(GameData::Games::DRAW_THE_WAY);
  }
  return dir;
}

void BM_DataSave(benchmark::State& state) {
  fs::path dir = PlayedRecord();
  for (auto _ : state) {
    if (!ManagerUser::DataSave()) state.SkipWithError("save failed");
  }
  // Read after the timing loop but before the folder is removed; it is the size of the file the
  // last save left.
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(*ManagerUser::SavePath()));
  fs::remove_all(dir);
}
BENCHMARK(BM_DataSave)->Unit(benchmark::kMicrosecond);

void BM_EncodeRecord(benchmark::State& state) {
  fs::path dir = PlayedRecord();
  size_t size = 0;
  for (auto _ : state) {
    // The graph is built again on every pass, so the time covers ToGraph as well as the writer.
    auto bytes = Nrbf::Writer::Write(UserGraph::ToGraph(*ManagerUser::UserInfo));
    size = bytes.Get().size();
    benchmark::DoNotOptimize(size);
  }
  state.counters["file_bytes"] = static_cast<double>(size);
  fs::remove_all(dir);
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
