#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/asset/Assets.h"
#include "platform/device/Device.h"
#include "platform/storage/Storage.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/support/Scenario.h"
#include "tests/support/PlayerDataReset.h"

namespace fs = std::filesystem;

namespace {

// Reads the save file a run left, the way the next run of the app would.
std::shared_ptr<User> ReadSaveOf(const std::string& runDir) {
  engine::Storage::SetDataDir(fs::path(runDir) / "data");
  ManagerUser::SetHub(nullptr);
  Profiles::ProfileManager::Unload();
  engine::Assets::ClearCache();
  ManagerUser::UserInfo.reset();
  ManagerUser::CurrentProfile.reset();
  return ManagerUser::DataLoad();
}

using testing_support::ForgetPlayerData;

TEST(BootScenario, AMexicanDeviceBootsThroughTheSplashToTheLobbyAndSavesLatinAmericanSpanish) {
  auto r = testing_support::RunScenario("boot-es-MX", R"(
wait 1 seconds
dump {dir}/splash.json
wait scene Lobby 10
wait 1 seconds
dump {dir}/lobby.json
)", {"--culture es-MX"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.dump["activeScene"], "Lobby");
  EXPECT_EQ(r.dump["profile"]["language"], "la");
  EXPECT_EQ(r.dump["profile"]["character"], "Pello");
  EXPECT_EQ(r.dump["save"]["FirstTime"], false);
  EXPECT_GT(r.dump["save"]["fileBytes"].get<long long>(), 0);
  EXPECT_EQ(r.dump["scenes"].size(), 1u) << "the transition is gone: " << r.dump["scenes"].dump();
  // The persistent objects came along from the splash.
  std::set<std::string> roots;
  for (auto& o : r.dump["objects"]) roots.insert(o["name"].get<std::string>());
  for (const char* name : {"Main", "ManagerSound", "Fade"}) EXPECT_TRUE(roots.count(name)) << name;
  EXPECT_FALSE(roots.count("Splash"));

  auto user = ReadSaveOf(r.dir);
  ASSERT_TRUE(user);
  EXPECT_FALSE(user->FirstTime);
  EXPECT_EQ(user->LastProfile, Profiles::Profile::Character::Pello);
  // The saved copy of the current profile (loading applies this process's device language to the
  // profile itself, so the stored copy is what the run wrote).
  ASSERT_TRUE(user->Profiles);
  int index = Profiles::ProfileManager::Instance().GetProfileIndex(user->LastProfile);
  ASSERT_GE(index, 0);
  ASSERT_LT(index, static_cast<int>(user->Profiles->size()));
  EXPECT_EQ((*user->Profiles)[static_cast<size_t>(index)].Language(), "la");
  ForgetPlayerData();
}

// `--scene NAME` boots the hub on the way, so a game started on its own has
// the persistent objects and a created profile.
TEST(BootScenario, StartingInASceneStillBootsTheHubWithACreatedProfile) {
  auto r = testing_support::RunScenario("boot-scene", R"(
wait 1 seconds
dump {dir}/scene.json
)", {"--scene FiguresSheet"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.dump["activeScene"], "FiguresSheet");
  std::set<std::string> roots;
  for (auto& o : r.dump["objects"]) roots.insert(o["name"].get<std::string>());
  for (const char* name : {"Main", "ManagerSound", "Fade"}) EXPECT_TRUE(roots.count(name)) << name;
  EXPECT_FALSE(roots.count("Splash"));
  EXPECT_EQ(r.dump["currentProfile"]["Created"], true);
  EXPECT_EQ(r.dump["currentProfile"]["Games"].size(), 12u);
  auto user = ReadSaveOf(r.dir);
  ASSERT_TRUE(user);
  ForgetPlayerData();
}

}  // namespace
