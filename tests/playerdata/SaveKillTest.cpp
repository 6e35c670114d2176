// A process killed at any moment while it saves leaves a save file that reads: the old record
// or the new one, never a damaged one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/playerdata/PlayerDataFixture.h"

using Profiles::Profile;
using Profiles::ProfileManager;

namespace {

class SaveKill : public playerdata_test::PlayerDataFixture {};

TEST_F(SaveKill, AKilledSaveLoopAlwaysLeavesAReadableFile) {
  ManagerUser::DataLoad();
  for (int c = 0; c < 4; ++c) ProfileManager::Instance().CreateProfile(static_cast<Profile::Character>(c));
  ASSERT_TRUE(ManagerUser::DataSave());

  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayUs(0, 30000);
  int lastStars = -1;
  for (int round = 0; round < 40; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Every save differs: a growing balance and a changing language and level index.
      auto& profiles = ProfileManager::Instance().GetProfiles();
      for (int i = 0;; ++i) {
        profiles[0]->SetStars(round * 1000000 + i);
        profiles[1]->SetLanguage(i % 2 ? "ko" : "fa");
        profiles[2]->SetLastLevelGamePlayed(Profiles::GameData::Games::DRAW_THE_WAY);
        ManagerUser::DataSave();
      }
    }
    ::usleep(static_cast<useconds_t>(delayUs(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    User saved = ReadSave();
    ASSERT_FALSE(HasFatalFailure()) << "round " << round;
    ASSERT_TRUE(saved.Profiles);
    ASSERT_EQ(saved.Profiles->size(), 4u);
    int stars = (*saved.Profiles)[0].Stars();
    EXPECT_GE(stars, lastStars) << "an older record came back in round " << round;
    lastStars = stars;
    EXPECT_EQ((*saved.Profiles)[3].Games->size(), 12u);
  }
  // The next boot reads it and clears the temporary files the kills left behind.
  NewProcess();
  ManagerUser::DataLoad();
  EXPECT_TRUE(OtherSaveFiles().empty());
  EXPECT_EQ(ProfileManager::Instance().CountCreated(), 4);
}

}  // namespace
