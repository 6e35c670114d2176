#pragma once
// Runs the real game headless with a script and reads back its dump.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace testing_support {

struct ScenarioResult {
  int exitCode = -1;
  std::string output;        // stdout and stderr
  nlohmann::json dump;       // the last "dump" the script wrote, if any
  std::string dir;           // working folder (data dir, screenshots), gone when the test ends unless it failed
};

// `script` may use the placeholder {dir} for the run's folder. Extra options
// go before the script ("--scene EngineDemo"). With `freshFolder` false a run
// of the same name in the same test keeps the folder the last one left, save
// file included: the app is started again on the same device. A run that
// starts in a sample scene (samples/scenes/: "--scene EngineDemo") runs the
// samples' build of the game, pello-samples; every other run the game itself.
ScenarioResult RunScenario(const std::string& name, const std::string& script,
                           const std::vector<std::string>& options = {}, bool freshFolder = true);
bool IsSampleScene(const std::string& scene);

}  // namespace testing_support
