// The aircraft race headless through the real app: the hold-and-release
// pattern a child uses, looked at in screenshots, and a run of random taps,
// drags, idle stretches and the back key.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "tests/support/Scenario.h"

namespace {

using nlohmann::json;

json Fields(const json& dump, const std::string& object, const std::string& type) {
  json found;
  std::function<void(const json&)> walk = [&](const json& objs) {
    for (const auto& o : objs) {
      if (o["name"] == object)
        for (const auto& c : o["components"])
          if (c["type"] == type) found = c["fields"];
      if (o.contains("children")) walk(o["children"]);
    }
  };
  walk(dump["objects"]);
  return found;
}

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
  EXPECT_EQ(Fields(start, "Controller", "Running::Controller")["StartGame"], true);
  json c = Fields(r.dump, "Controller", "Running::Controller");
  EXPECT_EQ(c["_ended"], true) << "the finish was reached";
  EXPECT_EQ(c["GameFinished"], true);
  EXPECT_GE(c["_currTime"].get<float>(), c["_playTime"].get<float>() - 0.01f);
}

TEST(RunningScenarioTest, RandomTapsDragsIdleAndBackDoNotBreakTheRace) {
  std::mt19937 rng(21);
  std::uniform_int_distribution<int> x(0, 1279), y(0, 719), kind(0, 9), ms(1, 40);
  std::ostringstream s;
  s << "wait 2 seconds\n";
  for (int i = 0; i < 160; ++i) {
    int k = kind(rng);
    if (k < 5) s << "press " << x(rng) << " " << y(rng) << "\nwait " << ms(rng) << " frames\nrelease " << x(rng) << " " << y(rng) << "\n";
    else if (k < 8) s << "press " << x(rng) << " " << y(rng) << "\ndrag " << x(rng) << " " << y(rng) << "\nwait 3 frames\nrelease " << x(rng) << " " << y(rng) << "\n";
    else if (k == 8) s << "wait 2 seconds\n";
    else s << "back\nwait 10 frames\n";
  }
  s << "wait 3 seconds\ndump {dir}/end.json\nquit\n";
  auto r = testing_support::RunScenario("running-monkey", s.str(), {"--scene Running", "--seed 8"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("Error in"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("failed to load"), std::string::npos) << "the game itself was played: " << r.output;
}

}  // namespace
