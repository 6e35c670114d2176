// The aircraft race headless through the real app: the hold-and-release
// pattern a child uses, looked at in screenshots, and a run of random taps,
// drags, idle stretches and the back key.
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

TEST(RunningScenarioTest, AHoldAndReleaseFlightRacesToTheFinish) {
  std::ostringstream s;
  s << "wait 7 seconds\nscreenshot {dir}/start.png\ndump {dir}/start.json\n";
  // Hold 0.45 s, let go 0.55 s: the aircraft bobs around the middle of the sky.
  for (int i = 0; i < 75; ++i) {
    s << "press 640 400\nwait 0.45 seconds\nrelease 640 400\nwait 0.55 seconds\n";
    if (i == 12) s << "screenshot {dir}/busy.png\n";
  }
  s << "wait 6 seconds\nscreenshot {dir}/end.png\ndump {dir}/end.json\nquit\n";
  auto r = testing_support::RunScenario("running-flight", s.str(), {"--scene Running", "--seed 5"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json start = json::parse(std::ifstream(r.dir + "/start.json"));
  EXPECT_EQ(FieldsOfNamed(start, "Controller", "Running::Controller")["StartGame"], true);
  json c = FieldsOfNamed(r.dump, "Controller", "Running::Controller");
  EXPECT_EQ(c["_ended"], true) << "the finish was reached";
  EXPECT_EQ(c["GameFinished"], true);
  EXPECT_GE(c["_currTime"].get<float>(), c["_playTime"].get<float>() - 0.01f);
}

TEST(RunningScenarioTest, RandomTapsDragsIdleAndBackDoNotBreakTheRace) {
  auto r = testing_support::RunScenario("running-monkey", testing_support::RandomTouches(21, "wait 2 seconds\n", 40), {"--scene Running", "--seed 8"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("Error in"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("failed to load"), std::string::npos) << "the game itself was played: " << r.output;
}

}  // namespace
