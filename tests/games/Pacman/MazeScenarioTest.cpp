// Both maze games run headless as a child plays them: the real binary, a script
// of presses, drags, waits, random taps and the back key, and its dump.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using nlohmann::json;
using testing_support::CountNamedFrom;
using testing_support::FieldsOfNamed;

// The marble starts in the lower-left corner cell of every maze, at (-3.6, -2.85);
// the cell above it or the one to its right is open.
TEST(MazeScenarioTest, TheChaseStartsWithTheHandAndADragCollects) {
  auto r = testing_support::RunScenario("pacman-drag", R"(
wait 4 seconds
dump {dir}/start.json
press world -3.6 -2.85
drag world -3.6 -2.45
wait 20 frames
drag world -3.6 -2.85
wait 20 frames
drag world -3.2 -2.85
wait 20 frames
release world -3.2 -2.85
wait 1 seconds
dump {dir}/end.json
quit
)", {"--scene Pacman", "--seed 4", "--size 640x360"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json ctrl = FieldsOfNamed(r.dump, "Controller", "Pacman::Controller");
  ASSERT_TRUE(ctrl.is_object()) << r.output;
  EXPECT_TRUE(ctrl["StartedGame"].get<bool>());
  EXPECT_GE(ctrl["_playerCounter"].get<int>(), 1);
  EXPECT_EQ(CountNamedFrom(r.dump, "TutorialHand"), 0);
}

TEST(MazeScenarioTest, TheCircularMazeTurnsUnderAFingerGoingRound) {
  std::string script = "wait 1 seconds\npress world 0 2.1\n";
  for (int i = 1; i <= 90; ++i) {
    const double a = i * 4 * 3.14159265 / 180;
    script += "drag world " + std::to_string(2.55 * std::sin(a)) + " " + std::to_string(-0.45 + 2.55 * std::cos(a)) +
              "\nwait 1 frames\n";
  }
  script += "release world 0 -3.0\nwait 10 frames\ndump {dir}/end.json\nquit\n";
  auto r = testing_support::RunScenario("circular-turn", script, {"--scene CircularMaze", "--seed 4", "--size 640x360"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json ctrl = FieldsOfNamed(r.dump, "Controller", "CircularMaze::CircularMaze");
  ASSERT_TRUE(ctrl.is_object()) << r.output;
  EXPECT_FALSE(ctrl["_handEnabled"].get<bool>());
  EXPECT_FALSE(ctrl["_dragging"].get<bool>());
  EXPECT_EQ(CountNamedFrom(r.dump, "Ball"), 10);
}

// A child who taps and drags anywhere, waits, and presses back: no crash, the
// run ends normally on the menu. The same runs in the sanitizer build.
TEST(MazeScenarioTest, RandomTapsDragsAndTheBackKeyDoNotBreakEitherGame) {
  for (const char* scene : {"Pacman", "CircularMaze"}) {
    SCOPED_TRACE(scene);
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> x(0, 639), y(0, 359), kind(0, 9), frames(1, 40);
    std::string script = "wait 30 frames\n";
    for (int i = 0; i < 160; ++i) {
      const int k = kind(rng);
      if (k < 4) {
        script += "press " + std::to_string(x(rng)) + " " + std::to_string(y(rng)) + "\n";
        for (int d = 0; d < 3; ++d) script += "drag " + std::to_string(x(rng)) + " " + std::to_string(y(rng)) + "\nwait 2 frames\n";
        script += "release " + std::to_string(x(rng)) + " " + std::to_string(y(rng)) + "\n";
      } else if (k < 8) {
        script += "press " + std::to_string(x(rng)) + " " + std::to_string(y(rng)) + "\nrelease " +
                  std::to_string(x(rng)) + " " + std::to_string(y(rng)) + "\n";
      }
      script += "wait " + std::to_string(frames(rng)) + " frames\n";
    }
    // One back key at the end: the game gives way to the menu (a second one
    // on the menu would close the app).
    script += "wait 1 seconds\nback\nwait 3 seconds\ndump {dir}/end.json\nquit\n";
    auto r = testing_support::RunScenario(std::string("monkey-") + scene, script,
                                          {std::string("--scene ") + scene, "--seed 8", "--size 640x360"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(r.dump.is_object()) << r.output;
    EXPECT_EQ(r.dump["activeScene"], "MenuScene") << r.output;
  }
}

}  // namespace
