// A minute of a small child's random play: taps and swipes
// anywhere (buttons included), idle stretches, a back key near the end. The
// app must keep running and end the script normally.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "tests/support/Scenario.h"

namespace {

std::string RandomPlay(unsigned seed, bool back) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> x(0, 639), y(0, 359), kind(0, 9), frames(1, 20);
  std::ostringstream s;
  s << "wait 1 seconds\n";
  for (int i = 0; i < 260; ++i) {
    int k = kind(rng);
    if (k < 5) {
      s << "press " << x(rng) << " " << y(rng) << "\n";
      for (int d = frames(rng) / 3; d > 0; --d) s << "drag " << x(rng) << " " << y(rng) << "\n";
      s << "release " << x(rng) << " " << y(rng) << "\n";
    } else if (k < 9) {
      s << "wait " << frames(rng) << " frames\n";
    } else {
      s << "wait 2 seconds\n";
    }
    if (back && i == 240) s << "back\nwait 1 seconds\n";
  }
  s << "wait 2 seconds\ndump {dir}/end.json\nquit\n";
  return s.str();
}

TEST(CamelRaceMonkeyTest, RandomTapsIdleAndBackDoNotCrash) {
  for (unsigned seed : {1u, 2u}) {
    auto r = testing_support::RunScenario("camelrace-monkey-" + std::to_string(seed), RandomPlay(seed, seed == 2),
                                          {"--scene CamelRace", "--seed " + std::to_string(seed), "--size 640x360",
                                           "--frame-time 0.05"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.dump.is_object()) << r.output;
    EXPECT_EQ(r.output.find("error"), std::string::npos) << r.output;
  }
}

}  // namespace
