// A minute of a small child's random play: presses, scribbles and releases
// anywhere (buttons included), idle stretches, a back key near the end. The
// app must keep running and end the script normally.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RandomPlay.h"
#include "tests/support/Scenario.h"

namespace {

TEST(DrawTheWayMonkeyTest, RandomPressesScribblesAndBackDoNotCrash) {
  for (unsigned seed : {1u, 2u}) {
    auto r = testing_support::RunScenario("drawtheway-monkey-" + std::to_string(seed), testing_support::RandomPlay(seed, seed == 2),
                                          {"--scene DrawTheWay", "--seed " + std::to_string(seed), "--size 640x360",
                                           "--frame-time 0.05"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.dump.is_object()) << r.output;
    EXPECT_EQ(r.output.find("error"), std::string::npos) << r.output;
  }
}

}  // namespace
