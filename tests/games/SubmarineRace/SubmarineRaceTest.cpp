// The submarine race played in one process, without drawing: the play button
// and the swipes go through the input as a finger's would, the clock is the
// fixture's frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "games/SubmarineRace/Controller.h"
#include "games/SubmarineRace/EnemyController.h"
#include "platform/asset/Assets.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "playerdata/ProfileManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using SubmarineRace::Controller;
using SubmarineRace::EnemyController;
using engine::Vec2;

// Added to t for each frame the play loops run. There t is only a guard against a race that never
// ends: t < 70 allows about 4200 frames. The race's own clock is game->_currTime.
constexpr float kDt = 1.f / 60.f;

struct SubmarineRaceTest : testing_support::GameSceneFixture {
  Controller* game = nullptr;

  // Leaves each test with a running race: the scene is loaded, the play button tapped and the
  // countdown waited out, for at most 300 frames.
  void SetUp() override {
    GameSceneFixture::SetUp();
    StartScene("SubmarineRace", Profiles::Profile::Character::Bastel, 11);
    game = Controller::Instance.Get();
    ASSERT_NE(game, nullptr);
    // The tests index lanes 0 to 2 directly.
    ASSERT_EQ(game->_waysPos.size(), 3u);
    // the big play button in the middle of the screen, then 3, 2, 1
    const Vec2 centre = engine::Camera::ViewportToScreen({0.5f, 0.5f});
    engine::Input::Press(centre);
    // A frame runs between press and release, so the game sees the finger down before it lifts.
    Frames(1);
    engine::Input::Release(centre);
    for (int i = 0; i < 300 && !game->_gameStarted; ++i) Frames(1);
    ASSERT_TRUE(game->_gameStarted) << "the countdown starts the race";
  }
  engine::Object* Diver() const { return game->DiverGroup(); }
  float DiverY() const { return Diver()->Position().y; }
  // A finger swipe of one world unit up or down from the diver, over a few frames.
  void Swipe(bool up) {
    // The start point is taken once, so the later points are measured from where the finger went
    // down and not from a diver already moving. The four moves end at 0.25 * 4 = 1 unit, the same
    // point where the finger lifts.
    const Vec2 from = Diver()->Position2();
    PressAt(from);
    for (int i = 1; i <= 4; ++i) MoveTo(from + Vec2(0, (up ? 0.25f : -0.25f) * static_cast<float>(i)));
    ReleaseAt(from + Vec2(0, up ? 1.f : -1.f));
  }
  // Waits up to 60 frames for the lane change to end, then two more. It returns even if the diver
  // is still moving, and the caller's check of the height then fails.
  void Settle() {
    for (int i = 0; i < 60 && game->_isMoving; ++i) Frames(1);
    Frames(2);
  }
  // This name hides the fixture's own Completed, so the call has to be qualified.
  static bool Completed() { return GameSceneFixture::Completed(Profiles::GameData::Games::SUBMARINE_RACE); }
  // Looks at root objects only and leaves out those already destroyed. The pointers are bare, so
  // the list is built anew for each check and not kept across frames.
  std::vector<EnemyController*> Creatures() const {
    std::vector<EnemyController*> out;
    for (engine::Object* o : engine::World::Get().Roots())
      if (auto* e = o->GetComponent<EnemyController>(); e && !o->IsDestroyed()) out.push_back(e);
    return out;
  }
};

TEST_F(SubmarineRaceTest, EachSwipeMovesOneLaneAndNoneGoesPastTheTopOrTheBottom) {
  game->DebugMode = true;  // creatures pass through the diver
  const auto& lanes = game->_waysPos;
  auto hand = [] { return engine::World::Get().Find("TutorialHand") != nullptr; };
  ASSERT_NEAR(DiverY(), lanes[1], 1e-3f);
  EXPECT_TRUE(hand());
  // Lanes are indexed from the bottom up. From lane 1 the steps lead to 0, 0, 1, 2, 2, 1, where
  // each repeated number is a swipe against an end.
  struct Step { bool up; float y; bool handAfter; };
  // only an upward lane change ends the tutorial
  for (Step s : {Step{false, lanes[0], true}, Step{false, lanes[0], true}, Step{true, lanes[1], false},
                 Step{true, lanes[2], false}, Step{true, lanes[2], false}, Step{false, lanes[1], false}}) {
    Swipe(s.up);
    Settle();
    EXPECT_NEAR(DiverY(), s.y, 1e-3f) << (s.up ? "up" : "down");
    EXPECT_EQ(hand(), s.handAfter) << (s.up ? "up" : "down");
  }
  // the tutorial creature and the others went through the diver
  for (int i = 0; i < 8 * 60; ++i) Frames(1);
  // Without a creature having come, the three lives below would prove nothing.
  EXPECT_GT(game->EnemiesSpawned(), 0);
  EXPECT_EQ(game->_lives, 3);
}

TEST_F(SubmarineRaceTest, WithoutSwipesTheCreaturesTakeThreeHeartsAndTheRaceIsLost) {
  float t = 0;
  while (!game->GameFinished && t < 70) {
    Frames(1);
    t += kDt;
  }
  ASSERT_TRUE(game->GameFinished);
  EXPECT_EQ(game->_lives, 0);
  // The clock had not run out, so the race ended through the lost lives.
  EXPECT_LT(game->_currTime, game->_gameTime);
  for (const auto& h : game->_hearths) EXPECT_EQ(h->sprite.path, game->_brokeHearth.path);
  for (int i = 0; i < 300 && !NewFinishScreen::Instance; ++i) Frames(1);
  EXPECT_FALSE(game->Victory);
  EXPECT_FALSE(Completed());
  ASSERT_TRUE(NewFinishScreen::Instance);
  EXPECT_FALSE(NewFinishScreen::Instance->IsVictory());
}

TEST_F(SubmarineRaceTest, DodgingEveryCreatureSurvivesTheRaceAndWins) {
  const auto& lanes = game->_waysPos;
  // Nearest lane by height. With lanes at -2.2, -0.45 and 1.3, a y of 0.3 is 0.75 from the middle
  // and 1 from the top, so it gives 1. A tie keeps the lower lane.
  auto laneOf = [&](float y) {
    int best = 0;
    for (int i = 1; i < 3; ++i)
      if (std::abs(lanes[static_cast<size_t>(i)] - y) < std::abs(lanes[static_cast<size_t>(best)] - y)) best = i;
    return best;
  };
  // A lane is in danger when a creature on it is about to reach the diver.
  auto danger = [&](int lane, float ahead) {
    // The window also reaches 1.2 units behind the diver, for creatures still passing. With the
    // diver at -4.3 and ahead 4.5, it runs from -5.5 to 0.2.
    const float x = Diver()->Position().x;
    for (EnemyController* e : Creatures()) {
      const engine::Vec3 p = e->obj().Position();
      if (!e->_hit && laneOf(p.y) == lane && p.x > x - 1.2f && p.x < x + ahead) return true;
    }
    return false;
  };
  float t = 0;
  int swipes = 0;
  while (!game->GameFinished && t < 75) {
    const int here = game->_lane;
    if (!game->_isMoving && danger(here, 4.5f)) {
      // move towards the nearest lane that stays free
      int target = -1;
      // Neighbouring lanes are tried before those two away. From lane 0, d = 2 needs lane 2 free
      // for 6 units and lane 1, which is crossed on the way, free for 2.
      for (int d : {1, -1, 2, -2})
        if (here + d >= 0 && here + d < 3 && !danger(here + d, 6.f) && !danger(here + (d > 0 ? 1 : -1), 2.f)) {
          target = here + d;
          break;
        }
      if (target >= 0) {
        // One swipe moves one lane, even when the target is two away; the next pass looks at the
        // creatures again and chooses anew.
        Swipe(target > here);
        ++swipes;
        // Swipe runs frames of its own, counted here as seven, and the continue skips the single
        // frame below.
        t += 7 * kDt;
        continue;
      }
    }
    Frames(1);
    t += kDt;
  }
  ASSERT_TRUE(game->GameFinished);
  EXPECT_GT(swipes, 0);
  EXPECT_EQ(game->_lives, 3) << "every creature dodged";
  // A won race ends with the clock exactly at the full time.
  EXPECT_FLOAT_EQ(game->_currTime, game->_gameTime);
  EXPECT_GT(game->EnemiesSpawned(), 10);
  EXPECT_LE(game->_lastSpawnTime, game->_gameTime - 4) << "nothing new in the last 4 s";
  for (int i = 0; i < 400 && !NewFinishScreen::Instance; ++i) Frames(1);
  EXPECT_TRUE(game->Victory);
  EXPECT_TRUE(Completed());
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  ASSERT_TRUE(NewFinishScreen::Instance);
  EXPECT_TRUE(NewFinishScreen::Instance->IsVictory());
}

}  // namespace
