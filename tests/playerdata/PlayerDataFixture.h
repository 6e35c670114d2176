#pragma once
// A fresh data folder, a fresh registry and user record, and a set device language for each
// test, with a hub that behaves like the app's: setting the current profile stores it and
// raises the profile-change event.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "playerdata/ProfileHub.h"
#include "playerdata/User.h"

namespace playerdata_test {

class TestHub : public ProfileHub {
 public:
  void SetCurrentProfile(std::shared_ptr<Profiles::Profile> profile) override;
  ProfileChange& CurrentProfileChanged() override { return changed; }
  bool ForceCharacterProfile() const override { return force; }
  std::shared_ptr<Profiles::Profile> ForcedProfile() const override { return forced; }

  ProfileChange changed;
  bool force = false;
  std::shared_ptr<Profiles::Profile> forced;
};

class PlayerDataFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // As if the app started again: the registry and its profiles come fresh from their assets.
  static void NewProcess();
  static void SetDevice(const std::string& language, const std::string& culture);
  std::filesystem::path SaveFile() const;
  std::vector<unsigned char> SaveBytes() const;
  // The save file read back through the codec and the record mapping (fails the test if it does not read).
  User ReadSave() const;
  void WriteSave(const std::vector<unsigned char>& bytes) const;
  void WriteSave(const User& user) const;
  // Files in the save folder other than the save file itself.
  std::vector<std::string> OtherSaveFiles() const;

  std::filesystem::path dir_;
  TestHub hub_;
  engine::Log::Capture log_;
};

}  // namespace playerdata_test
