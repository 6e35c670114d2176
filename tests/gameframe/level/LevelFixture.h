#pragma once
// A hub, a sound manager and a full-screen flash as the first scene makes
// them, over a fresh data folder with the real profile registry, so that a
// level can start, end and report to the hub in one process.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/hub/Main.h"
#include "platform/audio/AudioClip.h"
#include "tests/support/EngineFixture.h"

namespace level_test {

class LevelFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the profile of `character` and makes it current.
  static void UseProfile(Profiles::Profile::Character character);
  // A short clip registered under "Narrations/<lang>/<name>" for every language, and returned.
  static std::shared_ptr<engine::AudioClip> Narration(const std::string& name);
  std::filesystem::path SaveFile() const;

  std::filesystem::path dir;
  Main* hub = nullptr;
  engine::Object* fade = nullptr;
  std::shared_ptr<engine::AudioClip> wrong;
};

}  // namespace level_test
