#pragma once
// What in-process tests of the hub and its scenes share: forgetting the player
// data a previous test loaded, and a fresh data folder per test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/asset/Assets.h"
#include "platform/storage/Storage.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

// As if the process had just started: no profiles, no user record, no cached assets.
inline void ForgetPlayerData() {
  Profiles::ProfileManager::Unload();
  engine::Assets::ClearCache();
  ManagerUser::UserInfo.reset();
  ManagerUser::CurrentProfile.reset();
  ManagerUser::ForgetSaveState();
}

// An empty folder named after the running test, made the app's data folder;
// it goes when the test ends (a failing test keeps it for a look).
inline std::filesystem::path FreshDataDir(const std::string& prefix) {
  namespace fs = std::filesystem;
  const fs::path& dir = FolderForThisTest(
      fs::temp_directory_path() /
      (prefix + "-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
  engine::Storage::SetDataDir(dir);
  return dir;
}

}  // namespace testing_support
