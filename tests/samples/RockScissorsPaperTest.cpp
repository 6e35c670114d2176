/*
 * Tests the game at three levels: the judging rule as a plain function, the controller stepped
 * frame by frame in a fixture, and the whole scene driven by scripted taps. The last two count log
 * or output lines to show that each accepted tap gets exactly one verdict.
 */
#include <gtest/gtest.h>

#include "samples/RockScissorsPaper/Controller.h"
#include "platform/log/Log.h"
#include "tests/gameframe/FrameFixture.h"
#include "tests/support/Scenario.h"

using RockScissorsPaper::Controller;

namespace {

TEST(RockScissorsPaperRules, EachWeaponBeatsTheNextAndLosesToTheOneAfter) {
  using O = Controller::Outcome;
  // Rows are the user's weapon, columns the enemy's. Weapon u beats (u + 1) % 3, so 2 beats 0.
  const O expected[3][3] = {{O::Draw, O::Win, O::Lose}, {O::Lose, O::Draw, O::Win}, {O::Win, O::Lose, O::Draw}};
  for (int u = 0; u < 3; ++u)
    for (int e = 0; e < 3; ++e) EXPECT_EQ(Controller::Judge(u, e), expected[u][e]) << u << " vs " << e;
}

using RockScissorsPaperTest = gameframe_test::FrameFixture;

TEST_F(RockScissorsPaperTest, TapsBeforeTheJudgementAreIgnoredAndRoundsNeverEnd) {
  auto* o = W().Create("Controller");
  // Kept inactive until the instruction flag is cleared, so activation already sees it off.
  o->SetActive(false);
  auto* c = o->AddComponent<Controller>();
  c->playInstructionOnEnter = false;
  o->SetActive(true);
  Frames(1);
  ASSERT_TRUE(c->expectingAnswer);
  engine::Log::Capture log;
  for (int round = 0; round < 30; ++round) {
    c->WeaponPressed(round % 3);
    // Always another weapon than the first, so a tap wrongly taken would change userAnswer: in
    // round 4 the taps are 1 and 2, and 1 must stay.
    c->WeaponPressed((round + 1) % 3);  // the same frame: ignored
    EXPECT_EQ(c->userAnswer, round % 3);
    Frames(1);
    EXPECT_TRUE(c->expectingAnswer);
    EXPECT_GE(c->enemyAnswer, 0);
    EXPECT_LT(c->enemyAnswer, 3);
  }
  // 60 presses were made, but only the first of each pair may be logged.
  EXPECT_EQ(log.Count("Click weapon: "), 30);
  EXPECT_EQ(log.Count("DRAW") + log.Count("LOSE :(") + log.Count("WIN!"), 30);
  EXPECT_FALSE(c->GameFinished);
}

TEST(RockScissorsPaperScenario, TheSceneJudgesScriptedTapsWithBurstsAndFlashes) {
  std::string script = "wait 30 frames\n";
  // Cycles through x = 0.1, 2.55 and 5.0, four taps each.
  for (int i = 0; i < 12; ++i) script += "tap world " + std::to_string(0.1 + 2.45 * (i % 3)) + " -2.2\nwait 20 frames\n";
  script += "dump {dir}/rsp.json\n";
  auto r = testing_support::RunScenario("rsp", script, {"--scene", "RockScissorsPaper", "--seed", "7"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  int judged = 0;
  // Counts every verdict of any kind, so the total does not depend on what the enemy draws.
  for (const char* s : {"WIN!", "LOSE :(", "DRAW"})
    for (size_t p = r.output.find(s); p != std::string::npos; p = r.output.find(s, p + 1)) ++judged;
  EXPECT_EQ(judged, 12) << r.output;
  EXPECT_EQ(r.dump["activeScene"], "RockScissorsPaper");
}

}  // namespace
