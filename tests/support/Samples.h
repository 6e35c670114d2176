#pragma once
// The samples (samples/: the demo scenes and their code) as an asset folder
// after the game's, for as long as the object lives, as pello-samples has it.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/asset/Assets.h"

namespace testing_support {

class SamplesRoot {
 public:
  SamplesRoot() : before_(engine::Assets::Roots()) {
    auto roots = before_;
    roots.emplace_back(PELLO_SAMPLES_DIR);
    engine::Assets::SetRoots(std::move(roots));
  }
  ~SamplesRoot() { engine::Assets::SetRoots(before_); }
  SamplesRoot(const SamplesRoot&) = delete;
  SamplesRoot& operator=(const SamplesRoot&) = delete;

  // "scenes/EngineDemo.json" ... : the sample scenes.
  static std::vector<std::string> Scenes() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(PELLO_SAMPLES_DIR) / "scenes"))
      if (e.path().extension() == ".json") out.push_back("scenes/" + e.path().filename().string());
    return out;
  }

 private:
  std::vector<std::filesystem::path> before_;
};

}  // namespace testing_support
