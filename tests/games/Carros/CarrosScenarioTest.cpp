// The shopping race played by the real program, headless, from its scene to
// the finish screen, with taps at screen points as a finger gives them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/RandomPlay.h"
#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using nlohmann::json;
using testing_support::FieldsOn;
using testing_support::FirstNamed;
using testing_support::SavedState;

// Stands come every 10 s (and a frame); each one's balloon 4 s after it
// appears; 1.5 s later its wanted toy (the place named Item0) is on screen.
std::string TapEveryWantedToy() {
  std::string s = "wait 5.5 seconds\n";
  for (int k = 1; k <= 5; ++k) {
    if (k > 1) s += "wait 10.0167 seconds\n";
    s += "tap object Stand" + std::to_string(k) + "/Item0\n";
  }
  return s + "wait 9 seconds\ndump {dir}/end.json\nquit\n";
}

TEST(CarrosScenarioTest, TappingEachWantedToyWinsAndTheSaveHoldsTheWin) {
  auto r = testing_support::RunScenario("carros-win", TapEveryWantedToy(), {"--scene Carros", "--seed 3", "--size 640x360"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json ctrl = FieldsOn(FirstNamed(r.dump, "Controller"), "Carros::Controller");
  ASSERT_TRUE(ctrl.is_object()) << r.output;
  EXPECT_EQ(ctrl["_pelloIterations"], 5.0);
  EXPECT_EQ(ctrl["_wolfIterations"], 0.0);
  EXPECT_TRUE(ctrl["Victory"].get<bool>());
  EXPECT_EQ(SavedState(r.dump, "SHOPPING"), "COMPLETED");
  bool finish = false;
  for (const auto& s : r.dump["scenes"]) finish |= s == "FinishScreen";
  EXPECT_TRUE(finish) << "the finish screen is open over the game";
}

// From the dump, just after the first balloon shows: every toy of the stand
// is at least 4 s of travel away from the wolf's grab line.
TEST(CarrosScenarioTest, EveryToyIsShownFourSecondsBeforeTheWolfCanGrabIt) {
  auto r = testing_support::RunScenario("carros-balloon", "wait 4.6 seconds\ndump {dir}/b.json\nquit\n",
                                        {"--scene Carros", "--seed 3", "--size 320x180"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json ctrl = FieldsOn(FirstNamed(r.dump, "Controller"), "Carros::Controller");
  ASSERT_TRUE(ctrl.is_object());
  const double shownAt = ctrl["_balloonShownAt"];
  ASSERT_GT(shownAt, 0) << "the balloon has shown";
  const double since = r.dump["time"].get<double>() - shownAt;
  const double grabLine = FirstNamed(r.dump, "Wolf")["position"][0].get<double>() + ctrl["_grabOffset"].get<double>();
  const double speed = ctrl["_standSpeed"];
  json stand = FirstNamed(r.dump, "Stand1");
  int items = 0;
  for (const auto& it : stand["children"]) {
    if (it["name"].get<std::string>().rfind("Item", 0) != 0) continue;
    ++items;
    const double x = it["position"][0];
    EXPECT_GE((x - grabLine) / speed + since, 4.0) << it["name"];
  }
  EXPECT_EQ(items, 3);
}

TEST(CarrosScenarioTest, WithoutTapsTheWolfWinsAndTheLostBannerShows) {
  auto r = testing_support::RunScenario("carros-lost", "wait 55 seconds\nscreenshot {dir}/lost.png\ndump {dir}/end.json\nquit\n",
                                        {"--scene Carros", "--seed 3", "--frame-time 0.05", "--size 320x180"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json ctrl = FieldsOn(FirstNamed(r.dump, "Controller"), "Carros::Controller");
  EXPECT_EQ(ctrl["_wolfIterations"], 5.0);
  EXPECT_FALSE(ctrl["Victory"].get<bool>());
  EXPECT_NE(SavedState(r.dump, "SHOPPING"), "COMPLETED");
  json lost = FirstNamed(r.dump, "Lose");
  ASSERT_FALSE(lost.is_null()) << "the finish screen is open";
  EXPECT_TRUE(lost["active"].get<bool>()) << "the you-lost banner";
}

// A child hammering the screen: random presses, drags, idle stretches and
// the back key never crash the race.
TEST(CarrosScenarioTest, RandomTapsDragsAndTheBackKeyNeverCrashIt) {
  auto r = testing_support::RunScenario("carros-monkey", testing_support::RandomHammering(23), {"--scene Carros", "--seed 5", "--size 640x360"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const auto& line : r.dump["log"]) EXPECT_EQ(line.get<std::string>().rfind("error", 0), std::string::npos) << line;
}

}  // namespace
