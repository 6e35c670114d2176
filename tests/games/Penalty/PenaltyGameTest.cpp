// The penalty shoot-out played in one process, without drawing: taps are
// presses and releases at the goal points' screen positions through the
// engine's pointer input and router, the clock is the fixture's frames.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "games/Penalty/Controller.h"
#include "games/Penalty/GoalPoint.h"
#include "gameframe/progress/ProgressBar.h"
#include "platform/asset/Assets.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playerdata/ProfileManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using Penalty::Controller;
using Penalty::GoalPoint;

constexpr float kDt = 1.f / 60.f;

struct PenaltyGameTest : testing_support::GameSceneFixture {
  Controller* game = nullptr;

  void Load(Profiles::Profile::Character who, unsigned seed) {
    StartScene("Penalty", who, seed);
    game = Controller::Instance.Get();
    ASSERT_NE(game, nullptr);
  }
  // A point that can be saved now: shown, grown, neither saved nor shot.
  GoalPoint* Live() const {
    GoalPoint* best = nullptr;
    for (const auto& p : game->_poolGoalPoints)
      if (p && p->obj().ActiveSelf() && !p->_disabled && !p->Shot && p->obj().LocalScale().x > 0.5f) best = p.Get();
    return best;
  }
  static void Tap(GoalPoint* p) { GameSceneFixture::Tap(p->obj().Position2()); }
  void WaitForPlay() { ASSERT_LT(RunUntil([&] { return game->_playing; }, 15), 15) << "the intro and countdown never ended"; }
  std::set<std::string> CagedFigures() const {
    std::set<std::string> s;
    for (const auto& f : game->_charactersJail)
      if (f && f->Data()) s.insert(f->Data()->name);
    return s;
  }
};

TEST_F(PenaltyGameTest, TapsOnTheGoalPointsSaveFiveBallsAndWin) {
  Load(Profiles::Profile::Character::Mina, 4);
  EXPECT_EQ(CagedFigures(), (std::set<std::string>{"Pello", "Odrin", "Bastel"})) << "the keeper's three friends";
  EXPECT_FALSE(game->_progressBar->obj().ActiveSelf()) << "the bar waits for the intro";
  WaitForPlay();
  EXPECT_TRUE(game->_progressBar->obj().ActiveSelf());
  std::set<std::string> dives;
  for (int save = 0; save < 5; ++save) {
    ASSERT_LT(RunUntil([&] { return Live() != nullptr; }, 4), 4) << "no goal point came";
    if (save == 0) {
      EXPECT_TRUE(engine::World::Get().Find("TutorialHand")) << "the hand points at the first goal point";
    }
    GoalPoint* p = Live();
    Tap(p);
    EXPECT_TRUE(p->_disabled) << "save " << save;
    Frames(2);
    EXPECT_EQ(game->CurrentLevel, save + 1);
    Frames(10);
    dives.insert(game->_characterSelected->CurrentName(0));
    if (save == 0) {
      Frames(30);
      EXPECT_FALSE(engine::World::Get().Find("TutorialHand")) << "gone after the first save";
    }
  }
  EXPECT_TRUE(game->GameFinished);
  EXPECT_GE(dives.size(), 2u) << "the keeper dives to where the points are";
  for (const auto& d : dives) EXPECT_EQ(d.rfind("penalty_", 0), 0u) << d;
  RunUntil([&] { return game->_ends > 0; }, 6);
  EXPECT_EQ(game->_ends, 1);
  EXPECT_TRUE(game->Victory);
  EXPECT_EQ(game->_fails, 0);
  EXPECT_TRUE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                        Profiles::GameData::Games::PENALTY));
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  Frames(5);
  ASSERT_TRUE(NewFinishScreen::Instance);
  EXPECT_TRUE(NewFinishScreen::Instance->IsVictory());
}

TEST_F(PenaltyGameTest, TimeoutsAreGoalsTheCageDropsAndFallsAtMaxFails) {
  Load(Profiles::Profile::Character::Pello, 6);
  EXPECT_EQ(CagedFigures(), (std::set<std::string>{"Odrin", "Mina", "Bastel"}));
  WaitForPlay();
  const float cageY = game->_cage->LocalPosition().y;
  // The first point runs out 0.35 + 1 + 1.2 s after it shows: a goal.
  ASSERT_LT(RunUntil([&] { return game->_fails == 1; }, 5), 5);
  Frames(70);
  EXPECT_NEAR(game->_cage->LocalPosition().y, cageY - 0.2f, 0.02f) << "each goal lowers the cage a little";
  EXPECT_FALSE(game->GameFinished);
  RunUntil([&] { return game->_fails == game->_maxfails; }, 10);
  EXPECT_EQ(game->_fails, 3);
  EXPECT_TRUE(game->GameFinished);
  RunUntil([&] { return game->_ends > 0; }, 8);
  EXPECT_EQ(game->_ends, 1);
  EXPECT_FALSE(game->Victory);
  EXPECT_NEAR(game->_realCage->Position().y, game->_cageFallY, 0.05f) << "the cage fell into the lake";
  EXPECT_NEAR(game->_progressBar->Amount(), 0.f, 1e-4f) << "the bar counts saves only";
  EXPECT_EQ(game->CurrentLevel, 0);
  EXPECT_FALSE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                         Profiles::GameData::Games::PENALTY));
  Frames(5);
  ASSERT_TRUE(NewFinishScreen::Instance);
  EXPECT_FALSE(NewFinishScreen::Instance->IsVictory());
}

// The fifth save and the third goal fall within a few frames of each other:
// whichever comes first decides, and the game ends exactly once.
TEST_F(PenaltyGameTest, ALastSaveAndALastGoalTogetherEndTheGameOnce) {
  // Point A shows first and B two seconds later; A runs out 2.55 s after it showed.
  // A first run learns in which frame after A shows its shot starts; then B is
  // pressed `offset` frames around that frame, one fresh game per offset.
  int shotFrame = -1;
  std::set<bool> outcomes;
  for (int offset : {999, -20, -2, -1, 0, 1, 2, 20}) {
    SCOPED_TRACE("press " + std::to_string(offset) + " frames from the timeout");
    if (offset != 999) {
      TearDown();
      SetUp();
    }
    Load(Profiles::Profile::Character::Odrin, 8);
    WaitForPlay();
    game->_maxfails = 1;
    game->Iterations = 1;
    ASSERT_LT(RunUntil([&] { return Live() != nullptr; }, 4), 4);
    GoalPoint* a = Live();
    int frames = 0;
    if (offset == 999) {
      while (!a->Shot && frames < 400) Frames(1), ++frames;
      shotFrame = frames;
      continue;
    }
    while (!(Live() != nullptr && Live() != a) && frames < 400) Frames(1), ++frames;
    GoalPoint* b = Live();
    ASSERT_NE(b, a);
    ASSERT_GT(shotFrame, frames + 20);
    Frames(shotFrame + offset - frames);
    Tap(b);
    RunUntil([&] { return game->_ends > 0; }, 8);
    Frames(120);
    EXPECT_EQ(game->_ends, 1);
    EXPECT_NE(game->_won, game->_lost);
    EXPECT_EQ(game->Victory, game->_won);
    outcomes.insert(game->_won);
  }
  EXPECT_EQ(outcomes.size(), 2u) << "the offsets reach both orders";
}

TEST_F(PenaltyGameTest, GoalPointsLieOnTheArcOutsideTheBlockedPartAndThePoolWraps) {
  Load(Profiles::Profile::Character::Bastel, 12);
  const engine::Vec3 c = game->ArcCentre();
  EXPECT_NEAR(game->_radius, 3.2f, 1e-3f);
  for (int i = 0; i < 40; ++i) {
    GoalPoint* p = game->SpawnGoalPoint();
    ASSERT_NE(p, nullptr);
    engine::Vec2 d = p->obj().Position2() - c.xy();
    EXPECT_NEAR(d.Length(), 3.2f, 1e-3f);
    float deg = std::atan2(d.y, d.x) * 180.f / 3.14159265f;
    EXPECT_TRUE(deg >= 12 - 1e-3f && deg <= 168 + 1e-3f) << deg;
    EXPECT_FALSE(deg > 80 && deg < 100) << deg;
  }
  // The first point used is the second of the pool; after seven it wraps.
  EXPECT_EQ(game->_goals.front().Get(), game->_poolGoalPoints[1].Get());
  EXPECT_EQ(game->_goals[6].Get(), game->_poolGoalPoints[0].Get());
  // Heights and sides: the edges of the middle band count as middle; x = 0 is right.
  struct Case {
    engine::Vec3 at;
    const char* side;
    int number;
  };
  for (const Case& k : {Case{{-1, 0.5f, 0}, "left", 2}, Case{{0, -0.5f, 0}, "right", 2}, Case{{2, 0.51f, 0}, "right", 1},
                        Case{{-2, -0.51f, 0}, "left", 3}}) {
    game->CheckBallHeight(k.at);
    EXPECT_EQ(game->_side, k.side);
    EXPECT_EQ(game->_number, k.number);
  }
}

}  // namespace
