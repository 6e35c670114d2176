// A child presses the back key twice in a row on the create screen reached
// through "New": the first back returns to the pick screen while its screens
// are still sliding, the second leaves for the menu and destroys the profile
// menu with a routine of it still waiting (it runs on the persistent canvas).
// That routine must never be resumed on the freed menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Scenario.h"

namespace {

TEST(BackTwiceScenario, TwoBacksOnTheCreateScreenNeverResumeAFreedMenu) {
  for (int gap : {1, 2, 6, 12, 20, 30}) {
    SCOPED_TRACE("frames between the backs: " + std::to_string(gap));
    auto r = testing_support::RunScenario("back-twice", R"(
wait scene ProfileMenu 20
wait 3 seconds
tap world 1.4 -1.15
wait 2 seconds
back
wait )" + std::to_string(gap) + R"( frames
back
wait 3 seconds
dump {dir}/end.json
)", {"--scene ProfileMenu"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.dump["activeScene"], "MenuScene");
  }
}

}  // namespace
