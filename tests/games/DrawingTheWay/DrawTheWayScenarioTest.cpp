// Draw the way played by the real app headless: strokes drawn with drags,
// play tapped, five puzzles to the finish flow, and the puzzle index on disk
// after each solved puzzle.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using nlohmann::json;
using testing_support::FieldsOfNamed;
using testing_support::HasNamed;

json ReadJson(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str(), nullptr, false);
}

// The current profile's record of the game in a dump's save data (read from disk at start).
json DrawTheWaySave(const json& dump) {
  for (const auto& p : dump["saveData"]["Profiles"])
    for (const auto& g : p["Games"])
      if (g["Game"] == "DRAW_THE_WAY" && p["Created"] == true) return g;
  return {};
}

// The script lines that draw puzzle `n`'s tutorial stroke (1-based) with
// drags every 0.08 units and then tap play.
std::string SolvePuzzle(int n) {
  char name[64];
  std::snprintf(name, sizeof name, "/templates/DrawTheWay/Puzzle%02d.json", n);
  json p = ReadJson(std::string(PELLO_ASSETS_DIR) + name);
  std::vector<std::pair<float, float>> pts;
  for (const auto& c : p["objects"][0]["children"])
    if (c["name"] == "Tutorial")
      for (const auto& q : c["children"]) pts.push_back({q["position"][0].get<float>(), q["position"][1].get<float>()});
  std::ostringstream s;
  s << "press world " << pts[0].first << " " << pts[0].second << "\n";
  for (size_t i = 1; i < pts.size(); ++i) {
    auto [ax, ay] = pts[i - 1];
    auto [bx, by] = pts[i];
    int steps = std::max(1, static_cast<int>(std::hypot(bx - ax, by - ay) / 0.08f));
    for (int k = 1; k <= steps; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(steps);
      s << "drag world " << ax + (bx - ax) * t << " " << ay + (by - ay) * t << "\n";
    }
  }
  s << "release world " << pts.back().first << " " << pts.back().second << "\n";
  s << "wait 5 frames\npress world 5.3 -2.85\nrelease world 5.3 -2.85\n";
  return s.str();
}

const std::vector<std::string> kOptions = {"--scene DrawTheWay", "--seed 3", "--frame-time 0.05", "--size 640x360"};

TEST(DrawTheWayScenarioTest, FivePuzzlesDrawnAndPlayedWinAndTheIndexIsSavedAfterEach) {
  std::string script = "wait 1 seconds\n";
  for (int n = 1; n <= 5; ++n) {
    script += SolvePuzzle(n);
    script += "wait 7 seconds\ndump {dir}/after" + std::to_string(n) + ".json\n";
    if (n == 1) script += "screenshot {dir}/second.png\n";
  }
  script += "wait 4 seconds\nscreenshot {dir}/end.png\ndump {dir}/end.json\nquit\n";
  auto r = testing_support::RunScenario("drawtheway-five", script, kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (int n = 1; n <= 4; ++n) {
    json d = ReadJson(r.dir + "/after" + std::to_string(n) + ".json");
    json ctrl = FieldsOfNamed(d, "Controller", "DrawingTheWay::Controller");
    ASSERT_TRUE(ctrl.is_object()) << n;
    EXPECT_EQ(ctrl["_currentLevelCompleted"], n);
    char next[32];
    std::snprintf(next, sizeof next, "Puzzle%02d", n + 1);
    EXPECT_TRUE(HasNamed(d, next)) << "after puzzle " << n << " the next one is on screen";
  }
  json end = r.dump;
  EXPECT_NE(end.dump().find("FinishScreen"), std::string::npos);
  // A second start on the same data folder goes on with puzzle 6: the index reached the disk.
  auto again = testing_support::RunScenario("drawtheway-five-again", "wait 1 seconds\ndump {dir}/d.json\nquit\n",
                                            {"--scene DrawTheWay", "--data-dir " + r.dir + "/data"});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(HasNamed(again.dump, "Puzzle06")) << again.output;
  json saved = DrawTheWaySave(again.dump);
  EXPECT_EQ(saved["State"], "COMPLETED");
  EXPECT_EQ(saved["_lastLevelPlayed"], 5);
}

// A child who stops after two puzzles (no finish, the app just closes) finds
// the third puzzle next time.
TEST(DrawTheWayScenarioTest, QuittingAfterTwoPuzzlesKeepsTheIndex) {
  std::string script = "wait 1 seconds\n" + SolvePuzzle(1) + "wait 7 seconds\n" + SolvePuzzle(2) + "wait 7 seconds\nquit\n";
  auto r = testing_support::RunScenario("drawtheway-quit", script, kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto again = testing_support::RunScenario("drawtheway-quit-again", "wait 1 seconds\ndump {dir}/d.json\nquit\n",
                                            {"--scene DrawTheWay", "--data-dir " + r.dir + "/data"});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(HasNamed(again.dump, "Puzzle03")) << again.output;
  EXPECT_EQ(DrawTheWaySave(again.dump)["_lastLevelPlayed"], 2);
}

}  // namespace
