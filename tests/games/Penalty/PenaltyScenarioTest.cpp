// The penalty shoot-out headless through the real app: taps on the goal
// points as they come (the pool hands them out in order, GoalPoint1 first),
// no taps at all, and a run of random taps, drags, idle stretches and back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "tests/support/RandomPlay.h"
#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using nlohmann::json;
using testing_support::FieldsOfNamed;

const std::vector<std::string> kOptions = {"--scene Penalty", "--seed 4"};

TEST(PenaltyScenarioTest, FiveTapsOnTheGoalPointsWin) {
  std::ostringstream s;
  // Intro about 4.8 s, countdown 3 s; then a point every 2 s, each savable for 2.55 s.
  s << "wait 2 seconds\nscreenshot {dir}/intro.png\nwait 6.4 seconds\nscreenshot {dir}/hand.png\ndump {dir}/first.json\n";
  for (int i = 1; i <= 5; ++i) {
    s << "tap object GoalPoint" << i << "\nwait 0.35 seconds\n";
    if (i == 3) s << "screenshot {dir}/dive.png\n";
    s << "wait 1.65 seconds\n";
  }
  s << "wait 2.5 seconds\nscreenshot {dir}/win.png\ndump {dir}/end.json\nquit\n";
  auto r = testing_support::RunScenario("penalty-win", s.str(), kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json c = FieldsOfNamed(r.dump, "Controller", "Penalty::Controller");
  EXPECT_EQ(c["CurrentLevel"], 5);
  EXPECT_EQ(c["_fails"], 0);
  EXPECT_EQ(c["_ends"], 1);
  EXPECT_EQ(c["Victory"], true);
}

TEST(PenaltyScenarioTest, WithoutTapsEveryPointIsAGoalAndTheGameIsLost) {
  auto r = testing_support::RunScenario("penalty-lose", R"(
wait 12.5 seconds
screenshot {dir}/goal.png
wait 8.5 seconds
screenshot {dir}/lost.png
dump {dir}/end.json
quit
)", kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json c = FieldsOfNamed(r.dump, "Controller", "Penalty::Controller");
  EXPECT_EQ(c["_fails"], 3);
  EXPECT_EQ(c["_ends"], 1);
  EXPECT_EQ(c["Victory"], false);
}

TEST(PenaltyScenarioTest, RandomTapsDragsIdleAndBackDoNotBreakTheGame) {
  auto r = testing_support::RunScenario("penalty-monkey", testing_support::RandomTouches(19, "wait 1 seconds\n", 30), {"--scene Penalty", "--seed 9"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("Error in"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("failed to load"), std::string::npos) << "the game itself was played: " << r.output;
}

}  // namespace
