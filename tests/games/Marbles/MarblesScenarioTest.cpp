#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/Scenario.h"

namespace {

using nlohmann::json;

void Walk(const json& objects, const std::function<void(const json&)>& f) {
  for (const auto& o : objects) {
    f(o);
    if (o.contains("children")) Walk(o["children"], f);
  }
}

int CountNamed(const json& dump, const std::string& prefix) {
  int n = 0;
  Walk(dump["objects"], [&](const json& o) {
    if (o["name"].get<std::string>().rfind(prefix, 0) == 0) ++n;
  });
  return n;
}

json Component(const json& dump, const std::string& object, const std::string& type) {
  json found;
  Walk(dump["objects"], [&](const json& o) {
    if (o["name"] != object) return;
    for (const auto& c : o["components"])
      if (c["type"] == type) found = c["fields"];
  });
  return found;
}

json ReadJson(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str());
}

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
  json start = ReadJson(r.dir + "/start.json");
  json pull = ReadJson(r.dir + "/pull.json");
  json& shot = r.dump;

  EXPECT_EQ(CountNamed(start, "ChildMarble"), 5);
  EXPECT_EQ(CountNamed(start, "WolfMarble"), 5);
  EXPECT_EQ(CountNamed(start, "TutorialHand"), 1);

  // While pulling: the hand is still there and the guide has bounce segments.
  EXPECT_EQ(CountNamed(pull, "TutorialHand"), 1);
  EXPECT_GE(CountNamed(pull, "GuideLine"), 1);
  EXPECT_EQ(CountNamed(pull, "GuideLine"), CountNamed(pull, "GuideBorder"));

  // After the release: the hand is gone, the shot counts, the guide is hidden.
  EXPECT_EQ(CountNamed(shot, "TutorialHand"), 0);
  EXPECT_EQ(CountNamed(shot, "GuideLine"), 0);
  json ctrl = Component(shot, "Controller", "Marbles::Controller");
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
  json ctrl = Component(r.dump, "Controller", "Marbles::Controller");
  ASSERT_TRUE(ctrl.is_object()) << r.output;
  EXPECT_TRUE(ctrl["_ended"].get<bool>());
  EXPECT_TRUE(ctrl["GameFinished"].get<bool>());
  EXPECT_FALSE(ctrl["Victory"].get<bool>());
  EXPECT_EQ(ctrl["_turns"][1]["Points"], 5);
  EXPECT_EQ(ctrl["_turns"][0]["Points"], 0);
}

}  // namespace
