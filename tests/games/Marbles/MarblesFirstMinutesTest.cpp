// Marbles as a child meets it: a press between two close marbles, a won
// match left early, marbles that roll, the wolf showing which marble it will
// play, and a start screen left alone. Seed 1 lays the marbles out; the
// shots below were aimed from its layout (each pulls a marble 1.1 units
// straight away from the hole at (0, -0.4) and scores).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Scenario.h"
#include "tests/support/SceneDump.h"

namespace {

using nlohmann::json;
using testing_support::FieldsOn;
using testing_support::ReadDump;
using testing_support::WalkObjects;

const json* Named(const json& dump, const std::string& pathEnd) {
  const json* found = nullptr;
  WalkObjects(dump["objects"], [&](const json& o, const std::string& p) {
    if (!found && p.size() >= pathEnd.size() && p.compare(p.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
      found = &o;
  });
  return found;
}

double X(const json& o) { return o["position"][0].get<double>(); }
double Y(const json& o) { return o["position"][1].get<double>(); }

// The alpha of a "#rrggbbaa" colour, 0 to 255.
int Alpha(const json& color) { return std::stoi(color.get<std::string>().substr(7, 2), nullptr, 16); }

const std::vector<std::string> kOptions = {"--scene Marbles", "--seed 1", "--frame-time 0.05", "--size 320x240"};

// Five shots that win 5 to 1 with seed 1; the fifth point falls at the end.
const char* kWinningMatch = R"(
wait 10 frames
press world -2.055 -0.292
drag world -2.604 -0.263
drag world -3.153 -0.234
release world -3.153 -0.234
wait 5 seconds
press world -2.820 1.342
drag world -3.288 1.631
drag world -3.756 1.920
release world -3.756 1.920
wait 5 seconds
press world -2.867 -2.223
drag world -3.331 -2.518
drag world -3.795 -2.813
release world -3.795 -2.813
wait 6.5 seconds
press world -3.735 0.072
drag world -4.281 0.141
drag world -4.827 0.210
release world -4.827 0.210
wait 4 seconds
press world -3.108 -2.753
drag world -3.546 -3.085
drag world -3.985 -3.417
release world -3.985 -3.417
wait 2 seconds
)";

int MarblesState(const json& dump) {
  for (const auto& g : dump["profile"]["games"])
    if (g["game"] == 1) return g["state"];
  return -1;
}

// ChildMarble1 (-2.867, -2.223) and ChildMarble2 (-3.108, -2.753) lie 0.58
// apart, so their 0.6 touch circles overlap. A press a third of the way from
// the second towards the first takes the second, which is pulled left and
// flies right, under the first.
TEST(MarblesFirstMinutes, APressBetweenTwoCloseMarblesTakesTheNearerOne) {
  auto r = testing_support::RunScenario("marbles-close", R"(
wait 10 frames
dump {dir}/before.json
press world -3.024 -2.568
drag world -3.6 -2.7
drag world -4.108 -2.753
release world -4.108 -2.753
wait 5 frames
dump {dir}/after.json
)",
                                        kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json before = ReadDump(r.dir + "/before.json"), after = ReadDump(r.dir + "/after.json");
  const json *a0 = Named(before, "/ChildMarble1"), *b0 = Named(before, "/ChildMarble2");
  const json *a1 = Named(after, "/ChildMarble1"), *b1 = Named(after, "/ChildMarble2");
  ASSERT_TRUE(a0 && b0 && a1 && b1);
  ASSERT_NEAR(X(*b0), -3.108, 0.01) << "the layout of seed 1 changed";
  EXPECT_NEAR(X(*a1), X(*a0), 0.01) << "the farther marble stays";
  EXPECT_NEAR(Y(*a1), Y(*a0), 0.01);
  EXPECT_GT(X(*b1) - X(*b0), 0.3) << "the nearer marble was shot";
}

// The win counts from the fifth point: leaving through the back button
// during the end of the match, or after the end screen came, the game is
// completed, and it still is at the next launch.
TEST(MarblesFirstMinutes, AWinIsKeptWhicheverWayTheChildLeaves) {
  struct Case {
    const char* name;
    const char* leave;
  };
  for (const Case& c : {Case{"back-during-the-end", "wait 1 seconds\ntap object Main/Canvas/Back\n"},
                        Case{"after-the-end", "wait 12 seconds\ndump {dir}/finish.json\n"}}) {
    SCOPED_TRACE(c.name);
    std::string script = std::string(kWinningMatch) + "dump {dir}/decided.json\n" + c.leave +
                         "wait 3 seconds\ndump {dir}/left.json\n";
    auto r = testing_support::RunScenario(std::string("marbles-win-") + c.name, script, kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    json decided = ReadDump(r.dir + "/decided.json");
    const json* ctrl = Named(decided, "Controller");
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(FieldsOn(*ctrl, "Marbles::Controller")["_turns"][0]["Points"], 5) << "the match was not won";
    json left = ReadDump(r.dir + "/left.json");
    EXPECT_EQ(MarblesState(left), 2) << "COMPLETED";

    auto again = testing_support::RunScenario(std::string("marbles-win-") + c.name, "wait 1 seconds\n",
                                              {"--scene MenuScene"}, false);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(MarblesState(again.dump), 2) << "saved";
  }
}

// While a marble moves, the flecks in its glass are carried round the ball.
TEST(MarblesFirstMinutes, AShotMarbleRolls) {
  auto r = testing_support::RunScenario("marbles-roll", R"(
wait 10 frames
press world -2.055 -0.292
drag world -3.153 -0.234
release world -3.153 -0.234
wait 4 frames
dump {dir}/rolling.json
)",
                                        kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json d = ReadDump(r.dir + "/rolling.json");
  const json* marble = Named(d, "/ChildMarble5");
  const json* mark = Named(d, "/ChildMarble5/Marks/Mark1");
  ASSERT_TRUE(marble && mark);
  EXPECT_FALSE(FieldsOn(*marble, "RollingMarble").is_null());
  // Authored 0.09 right and 0.07 up of the centre; rolling has carried it.
  const double dx = X(*mark) - X(*marble) - 0.09, dy = Y(*mark) - Y(*marble) - 0.07;
  EXPECT_GT(std::hypot(dx, dy), 0.02);
}

// After the child's shot the wolf picks a marble and waits a second before
// playing it: that marble glows in that time, the child's do not.
TEST(MarblesFirstMinutes, TheWolfsChosenMarbleGlowsWhileItWaits) {
  std::string script = R"(
wait 10 frames
press world -2.055 -0.292
drag world -2.604 -0.263
drag world -3.153 -0.234
release world -3.153 -0.234
)";
  for (int i = 0; i < 100; ++i) script += "wait 2 frames\ndump {dir}/t" + std::to_string(i) + ".json\n";
  auto r = testing_support::RunScenario("marbles-glow", script, kOptions);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  int waitingFrames = 0, glowing = 0;
  for (int i = 0; i < 100; ++i) {
    json d = ReadDump(r.dir + "/t" + std::to_string(i) + ".json");
    WalkObjects(d["objects"], [&](const json& o, const std::string& p) {
      const json fsm = FieldsOn(o, "Marbles::EnemyMarbleFSM");
      if (fsm.is_null() || fsm["_state"] != "Waiting" || !fsm["_inTurn"].get<bool>()) return;
      ++waitingFrames;
      const json* glow = Named(d, p + "/Glow");
      ASSERT_NE(glow, nullptr);
      if (Alpha(FieldsOn(*glow, "engine::SpriteRenderer")["color"]) > 128) ++glowing;
      WalkObjects(d["objects"], [&](const json& c, const std::string& cp) {
        if (cp.find("/ChildMarble") != std::string::npos && cp.size() > 5 && cp.substr(cp.size() - 5) == "/Glow") {
          EXPECT_EQ(Alpha(FieldsOn(c, "engine::SpriteRenderer")["color"]), 0) << cp << " in dump " << i;
        }
      });
    });
  }
  ASSERT_GT(waitingFrames, 5) << "the wolf's delay was seen";
  EXPECT_GT(glowing, 0) << "its marble glowed";
}

// The game's start left alone for a minute, then poked all over the board
// (the back button aside), keeps going.
TEST(MarblesFirstMinutes, TheStartSurvivesAMinuteAloneAndRandomTaps) {
  std::string script = "wait 60 seconds\n";
  unsigned s = 9;
  for (int i = 0; i < 30; ++i) {
    s = s * 1664525u + 1013904223u;
    const float x = -4.5f + 9.f * static_cast<float>((s >> 8) & 0xFFF) / 4095.f;
    s = s * 1664525u + 1013904223u;
    const float y = -3.f + 5.5f * static_cast<float>((s >> 8) & 0xFFF) / 4095.f;
    char line[80];
    std::snprintf(line, sizeof line, "tap world %.2f %.2f\nwait 0.6 seconds\n", x, y);
    script += line;
  }
  auto r = testing_support::RunScenario("marbles-idle", script, {"--scene Marbles", "--seed 1", "--frame-time 0.05"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.dump["activeScene"], "Marbles");
}

}  // namespace
