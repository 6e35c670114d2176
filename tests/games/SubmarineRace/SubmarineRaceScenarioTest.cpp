// The submarine race played by the real program, headless, from its scene to
// the finish screen, with the play button tapped and swipes dragged at screen
// points as a finger gives them.
#include <gtest/gtest.h>

#include <functional>
#include <fstream>
#include <string>

#include "tests/support/RandomPlay.h"
#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using nlohmann::json;
using testing_support::FieldsOn;
using testing_support::FirstNamed;
using testing_support::SavedState;

// The diver starts on the middle lane at x -4.3; at 640 x 360 a world unit
// is 48 pixels and the view's centre is (320, 180).
std::string Pixel(double wx, double wy) {
  return std::to_string(static_cast<int>(320 + wx * 48)) + " " + std::to_string(static_cast<int>(180 - wy * 48));
}

std::string Swipe(double fromY, double dy) {
  return "press " + Pixel(-4.3, fromY) + "\ndrag " + Pixel(-4.3, fromY + dy / 2) + "\ndrag " + Pixel(-4.3, fromY + dy) +
         "\nrelease " + Pixel(-4.3, fromY + dy) + "\nwait 0.7 seconds\n";
}

TEST(SubmarineRaceScenarioTest, SwipesMoveOneLaneAndStopAtTheTop) {
  std::string s = "wait 1 seconds\ntap 320 180\nwait 4.2 seconds\n";
  s += Swipe(-0.45, 1.0) + "dump {dir}/up.json\n" + Swipe(1.3, 1.0) + "dump {dir}/top.json\n" + Swipe(1.3, -1.0) +
       Swipe(-0.45, -1.0) + Swipe(-2.2, -1.0) + "dump {dir}/bottom.json\nquit\n";
  auto r = testing_support::RunScenario("submarine-swipes", s, {"--scene SubmarineRace", "--seed 3", "--size 640x360"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto y = [&](const std::string& file) {
    std::ifstream in(r.dir + "/" + file);
    json d = json::parse(in);
    return FirstNamed(d, "Diver")["position"][1].get<double>();
  };
  EXPECT_NEAR(y("up.json"), 1.3, 1e-3);
  EXPECT_NEAR(y("top.json"), 1.3, 1e-3) << "nothing above the top lane";
  EXPECT_NEAR(y("bottom.json"), -2.2, 1e-3) << "two lanes down, and nothing below the bottom one";
}

TEST(SubmarineRaceScenarioTest, WithoutSwipesThreeHitsLoseTheRace) {
  auto r = testing_support::RunScenario("submarine-lost", "wait 1 seconds\ntap 160 90\nwait 70 seconds\ndump {dir}/end.json\nquit\n",
                                        {"--scene SubmarineRace", "--seed 3", "--frame-time 0.05", "--size 320x180"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json ctrl = FieldsOn(FirstNamed(r.dump, "Controller"), "SubmarineRace::Controller");
  ASSERT_TRUE(ctrl.is_object()) << r.output;
  EXPECT_EQ(ctrl["_lives"], 0);
  EXPECT_LT(ctrl["_currTime"].get<double>(), 60.0);
  EXPECT_FALSE(ctrl["Victory"].get<bool>());
  EXPECT_NE(SavedState(r.dump, "SUBMARINE_RACE"), "COMPLETED");
  json lost = FirstNamed(r.dump, "Lose");
  ASSERT_FALSE(lost.is_null()) << "the finish screen is open";
}

// A child hammering the screen: random presses, drags, idle stretches and
// the back key never crash the race.
TEST(SubmarineRaceScenarioTest, RandomTapsDragsAndTheBackKeyNeverCrashIt) {
  auto r = testing_support::RunScenario("submarine-monkey", testing_support::RandomHammering(23), {"--scene SubmarineRace", "--seed 5", "--size 640x360"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const auto& line : r.dump["log"]) EXPECT_EQ(line.get<std::string>().rfind("error", 0), std::string::npos) << line;
}

}  // namespace
