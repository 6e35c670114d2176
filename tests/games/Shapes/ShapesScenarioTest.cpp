// The shapes game played by the real executable with scripted pointer
// actions: the square traced corner to corner with real drags, and a short
// random-tap run (presses, drags, releases, the back key, idle stretches).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "tests/gameframe/stroke/StrokeRecording.h"
#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using nlohmann::json;
using testing_support::FieldsOfNamed;
using testing_support::HasNamed;

// With seed 2 the first outline is the square (shape 3), settled around (-0.2, 0.35).
const std::vector<std::string> kOptions = {"--scene Shapes", "--seed 2"};
// Splash to the game, the big play button, the count, the wolf's throw and the outline's flight.
const char* kToTracing = R"(
wait scene Shapes 30
wait 1 seconds
tap 640 360
wait 11.5 seconds
)";

std::string TraceLines(const std::vector<engine::Vec2>& world) {
  auto finger = strokes::Walk(world, 0.07f, 0.03f);
  std::ostringstream s;
  s << "press world " << finger.front().x << " " << finger.front().y << "\n";
  for (size_t i = 1; i < finger.size(); ++i) s << "drag world " << finger[i].x << " " << finger[i].y << "\n";
  s << "release world " << finger.back().x << " " << finger.back().y << "\n";
  return s.str();
}

TEST(ShapesScenarioTest, TheSquareTracedCornerToCornerRaisesTheShieldAndFillsOneOfFive) {
  std::vector<engine::Vec2> square = {{-1.3f, 1.45f}, {0.9f, 1.45f}, {0.9f, -0.75f}, {-1.3f, -0.75f}, {-1.3f, 1.45f}};
  std::string script = std::string(kToTracing) + "dump {dir}/tracing.json\nscreenshot {dir}/tracing.png\n" +
                       TraceLines(square) + "wait 1.2 seconds\nscreenshot {dir}/shield.png\nwait 1 seconds\n" +
                       "dump {dir}/after.json\n";
  auto r = testing_support::RunScenario("shapes-square", script, kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json at = json::parse(std::ifstream(r.dir + "/tracing.json"));
  json c = FieldsOfNamed(at, "Controller", "Shapes::Controller");
  ASSERT_FALSE(c.is_null());
  ASSERT_EQ(c["_shapeIndex"], 3) << "seed 2 no longer shows the square first";
  ASSERT_TRUE(c["waitingForUser"].get<bool>());
  json after = FieldsOfNamed(r.dump, "Controller", "Shapes::Controller");
  EXPECT_EQ(after["_iterationsCompleted"], 1);
  EXPECT_TRUE(after["shape1done"].get<bool>());
  EXPECT_FALSE(after["_handEnabled"].get<bool>());
  json bar = FieldsOfNamed(r.dump, "ProgressBar", "ProgressBar");
  ASSERT_FALSE(bar.is_null());
  const bool tutorialHand = HasNamed(r.dump, "TutorialHand");
  EXPECT_FALSE(tutorialHand) << "the hand goes with the first traced outline";
}

// Random presses, drags, releases, taps, the back key and idle stretches for
// about 40 s of play: the run ends normally (no crash, no failed script line).
TEST(ShapesScenarioTest, RandomTapsDragsAndTheBackKeyDoNotBreakTheGame) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> x(0, 1279), y(0, 719), kind(0, 9), pause(1, 40);
  std::ostringstream s;
  s << "wait scene Shapes 30\nwait 1 seconds\ntap 640 360\n";
  for (int i = 0; i < 260; ++i) {
    if (i == 200) s << "back\n";  // the last stretch plays on wherever the back key led
    int k = kind(rng);
    if (k <= 3) s << "tap " << x(rng) << " " << y(rng) << "\n";
    else if (k <= 6) {
      s << "press " << x(rng) << " " << y(rng) << "\n";
      for (int d = 0; d < 12; ++d) s << "drag " << x(rng) << " " << y(rng) << "\n";
      if (k != 6) s << "release " << x(rng) << " " << y(rng) << "\n";  // sometimes no release at all
    } else if (k == 7) s << "release " << x(rng) << " " << y(rng) << "\n";
    else s << "wait " << pause(rng) << " frames\n";
  }
  s << "wait 2 seconds\ndump {dir}/end.json\n";
  auto r = testing_support::RunScenario("shapes-monkey", s.str(), kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("AddressSanitizer"), std::string::npos) << r.output;
}

}  // namespace
