#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using nlohmann::json;
using testing_support::CountNamedFrom;
using testing_support::FieldsOfNamed;
using testing_support::ReadDump;

const std::vector<std::string> kOptions = {"--scene Marbles", "--seed 3", "--frame-time 0.05"};

// With seed 3 a child's marble lies at about (-2.59, -0.13). Pulling it a full
// unit down and to the right aims it up-left at the left wall.
TEST(MarblesScenarioTest, TheHandShowsUntilTheFirstReleaseAndTheGuideBendsAtAWall) {
  auto r = testing_support::RunScenario("marbles-pull", R"(
wait 10 frames
dump {dir}/start.json
press world -2.59 -0.13
drag world -2.0 -0.48
drag world -1.73 -0.65
wait 3 frames
screenshot {dir}/pull.png
dump {dir}/pull.json
release world -1.73 -0.65
wait 2 frames
dump {dir}/shot.json
quit
)", kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json start = ReadDump(r.dir + "/start.json");
  json pull = ReadDump(r.dir + "/pull.json");
  json& shot = r.dump;

  EXPECT_EQ(CountNamedFrom(start, "ChildMarble"), 5);
  EXPECT_EQ(CountNamedFrom(start, "WolfMarble"), 5);
  EXPECT_EQ(CountNamedFrom(start, "TutorialHand"), 1);

  // While pulling: the hand is still there and the guide has bounce segments.
  EXPECT_EQ(CountNamedFrom(pull, "TutorialHand"), 1);
  EXPECT_GE(CountNamedFrom(pull, "GuideLine"), 1);
  EXPECT_EQ(CountNamedFrom(pull, "GuideLine"), CountNamedFrom(pull, "GuideBorder"));

  // After the release: the hand is gone, the shot counts, the guide is hidden.
  EXPECT_EQ(CountNamedFrom(shot, "TutorialHand"), 0);
  EXPECT_EQ(CountNamedFrom(shot, "GuideLine"), 0);
  json ctrl = FieldsOfNamed(shot, "Controller", "Marbles::Controller");
  EXPECT_TRUE(ctrl["TurnTimerCheck"].get<bool>());
  EXPECT_TRUE(ctrl["_tutorialCheck"].get<bool>());
}

// The child only ever lets go where it pressed: every child turn is a
// zero-speed shot that ends at once, so the wolf plays until it has five
// points and the match is lost.
TEST(MarblesScenarioTest, AChildWhoNeverShootsLosesToTheWolf) {
  std::string script = "wait 10 frames\n";
  for (int i = 0; i < 45; ++i)
    script += "press world -3.68 -2.09\nrelease world -3.68 -2.09\nwait 3.5 seconds\n";
  script += "screenshot {dir}/end.png\ndump {dir}/end.json\nquit\n";
  // Coarser and smaller frames: the marbles still roll on the fixed physics
  // step, only fewer and smaller pictures are drawn while the wolf plays.
  auto r = testing_support::RunScenario("marbles-lost", script, {"--scene Marbles", "--seed 3", "--frame-time 0.1", "--size 320x240"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json ctrl = FieldsOfNamed(r.dump, "Controller", "Marbles::Controller");
  ASSERT_TRUE(ctrl.is_object()) << r.output;
  EXPECT_TRUE(ctrl["_ended"].get<bool>());
  EXPECT_TRUE(ctrl["GameFinished"].get<bool>());
  EXPECT_FALSE(ctrl["Victory"].get<bool>());
  EXPECT_EQ(ctrl["_turns"][1]["Points"], 5);
  EXPECT_EQ(ctrl["_turns"][0]["Points"], 0);
}

}  // namespace
