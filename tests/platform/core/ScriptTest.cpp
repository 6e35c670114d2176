/*
 * Tests the text scripts that drive the program, first by parsing them alone and then by running
 * the demo scene with them. The parse test looks at the resulting actions and at the line named in
 * an error. The other two start a scenario and judge it from outside, by its exit code, its output
 * and the files it leaves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/automation/Script.h"
#include "tests/support/Scenario.h"

using namespace engine;

TEST(Script, ParsesEveryActionAndNamesTheBadLine) {
  auto ok = Script::Parse(
      "# comment\nwait 30 frames\nwait 2.5 seconds\nwait scene MenuScene 20\npress 640 360\n"
      "drag world 2 -2\nrelease world 2 -2\ntap object Canvas/TopBar/Back\nback\nscreenshot out/a.png\n"
      "dump out/a.json  # trailing comment\nquit\n");
  ASSERT_TRUE(ok.ok()) << ok.error;
  // Twelve lines give eleven actions: the first is a comment, and the comment after the dump is
  // dropped.
  EXPECT_EQ(ok.actions.size(), 11u);
  EXPECT_TRUE(ok.actions[4].world);
  EXPECT_FLOAT_EQ(ok.actions[4].point.y, -2);
  EXPECT_EQ(ok.actions[6].text, "Canvas/TopBar/Back");

  struct Case {
    const char* text;
    const char* error;
  };
  // In the second case the first line is valid, which shows that the error names the line at fault
  // and not just the first one.
  Case bad[] = {{"wait 3 parsecs", "line 1"}, {"wait 1 frames\npress 1", "line 2"}, {"jump 1 2", "line 1"},
                {"wait -1 seconds", "line 1"}, {"screenshot", "line 1"}, {"press nan 3", "line 1"}};
  for (auto& c : bad) {
    auto r = Script::Parse(c.text);
    EXPECT_FALSE(r.ok()) << c.text;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

TEST(Script, HeadlessRunPressesWaitsTakesAScreenshotAndDumps) {
  auto r = testing_support::RunScenario("engine-demo", R"(
wait scene EngineDemo 5
tap object Button
wait 2 frames
press world 0 0
release world 0 0
screenshot {dir}/shot.png
dump {dir}/state.json
quit
)", {"--scene EngineDemo"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(r.dir + "/shot.png"));
  ASSERT_TRUE(r.dump.is_object()) << r.output;
  EXPECT_EQ(r.dump["activeScene"], "EngineDemo");
  // The click check sits inside nested searches and would be skipped if the button or its
  // component were absent, so the flag proves it was reached.
  bool found = false;
  for (auto& o : r.dump["objects"])
    if (o["name"] == "Button")
      for (auto& c : o["components"])
        if (c["type"] == "Dev::ClickTint") {
          // One click from the tap by name and one from the press and release at the world's
          // origin.
          EXPECT_EQ(c["fields"]["clicks"], 2);
          found = true;
        }
  EXPECT_TRUE(found);
}

TEST(Script, FailuresEndTheRunWithTheLineNumber) {
  struct Case {
    const char* script;
    int exitCode;
    const char* message;
  };
  // A script that can't be parsed exits with 2; one that parses but fails while running exits with
  // 1.
  Case cases[] = {{"wait 2 frames\nfly away\n", 2, "line 2"},
                  {"wait scene Nowhere 0.5\n", 1, "script line 1: scene Nowhere was not active in time"},
                  {"wait 1 frames\ntap object No/Such/Thing\n", 1, "script line 2: no active object"}};
  int i = 0;
  for (auto& c : cases) {
    // Numbered names keep the runs of the three cases apart.
    auto r = testing_support::RunScenario("fail" + std::to_string(i++), c.script, {"--scene EngineDemo"});
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
}
