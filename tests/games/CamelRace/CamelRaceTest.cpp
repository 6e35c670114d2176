// The camel race in one process over a test hub: taps go through the
// engine's input and pointer router, timed from the swinging arrow.
#include <gtest/gtest.h>

#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "frontend/menu/AppDefaultButton.h"
#include "games/CamelRace/Controller.h"
#include "games/CamelRace/Pieces.h"
#include "games/CamelRace/RaceMath.h"
#include "platform/asset/Assets.h"
#include "platform/core/HitArea.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/core/Engine.h"
#include "playerdata/ManagerUser.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using CamelRace::Controller;
using engine::Vec2;
constexpr float kDt = 1.f / 60.f;

struct CamelRaceTest : testing_support::GameSceneFixture {
  Controller* game = nullptr;
  CamelRace::Arrow* arrow = nullptr;

  void SetUp() override {
    GameSceneFixture::SetUp();
    StartScene("CamelRace", Profiles::Profile::Character::Bastel, 11, 2);
    game = Controller::Instance.Get();
    ASSERT_NE(game, nullptr);
    arrow = game->_arrow.Get();
    ASSERT_NE(arrow, nullptr);
    RunUntil([&] { return game->GameStarted; }, 5.f);
    ASSERT_TRUE(game->GameStarted);
  }
  // A finger tap anywhere on the board.
  static void Tap(Vec2 world = {4.5f, -1.5f}) { GameSceneFixture::Tap(world); }
  // Waits until the arrow points at `angle` (within a frame's swing), then taps.
  void TapAt(float angle) {
    float step = arrow->_velocity * kDt;
    RunUntil([&] { return std::abs(arrow->Angle() + step - angle) <= step * 0.5f + 1e-3f; }, 4.f);
    Tap();
  }
  int Shown() const {
    int n = 0;
    for (auto* c : game->_reservedParent->Children()) n += c->ActiveSelf() ? 1 : 0;
    return n;
  }
  int BallsInPlay() const {
    int n = 0;
    for (int i = 1; i <= game->_thrown; ++i) n += engine::World::Get().Find("Ball" + std::to_string(i)) ? 1 : 0;
    return n;
  }
};

// A child who taps when the arrow points at the middle hole (3 points,
// behind the bobbing moles) or at the right-hand one (1 point), with a ball
// in stock, wins before the wolf; the win is saved as completed. (From the
// arrow, -4..-2 degrees reach the middle hole past the moles, -42..-28 the
// right-hand one; the two-point holes lie behind the moles' reach.)
TEST_F(CamelRaceTest, TapsTimedFromTheArrowWinTheRaceAndTheWinIsSaved) {
  const float angles[] = {-3.f, -36.f};
  int i = 0, taps = 0;
  float t = 0;
  while (!game->GameFinished && t < 45.f) {
    if (game->_reservedBalls > 0) {
      TapAt(angles[i++ % 2]);
      ++taps;
    } else {
      Frames(1);
    }
    t = static_cast<float>(engine::Time::TimeSinceStart());
  }
  ASSERT_TRUE(game->GameFinished);
  EXPECT_GT(taps, 5);
  EXPECT_GE(game->_player->Position().x, game->_endRace->Position().x) << "the child's racer crossed first";
  EXPECT_LT(game->_enemyDino->Position().x, game->_endRace->Position().x);
  Frames(static_cast<int>(3.5f / kDt));
  EXPECT_TRUE(game->Victory);
  EXPECT_EQ(ManagerUser::CurrentProfile->GetGameState(Profiles::GameData::Games::CAMEL_RACE),
            Profiles::GameData::GameState::COMPLETED);
}

// No taps: the wolf's racer reaches the line after the race length and wins;
// no confetti for a defeat.
TEST_F(CamelRaceTest, NoTapsLoseAfterTheRaceLength) {
  float start = static_cast<float>(engine::Time::TimeSinceStart());
  RunUntil([&] { return game->GameFinished; }, 45.f);
  float took = static_cast<float>(engine::Time::TimeSinceStart()) - start;
  EXPECT_NEAR(took, game->_time.seconds, 0.2f);
  Frames(static_cast<int>(3.5f / kDt));
  EXPECT_FALSE(game->Victory);
  EXPECT_TRUE(game->GameFinished);
  EXPECT_FALSE(game->_confetti->IsPlaying());
  EXPECT_EQ(engine::World::Get().Find("Win Particles"), nullptr);
}

// Three quick taps empty the stock; the stock refills one ball every
// _refillTime; a throw from a full stock starts the refill at once; the shown
// balls always match the stock, also when a throw comes during the wait.
TEST_F(CamelRaceTest, TheStockOfThreeEmptiesAndRefillsAndTheDisplayMatches) {
  ASSERT_EQ(game->_reservedBalls, 3);
  Tap();
  EXPECT_EQ(game->_reservedBalls, 2);
  EXPECT_EQ(Shown(), 2);
  EXPECT_TRUE(game->_refilling) << "a throw from a full stock starts the refill";
  Frames(static_cast<int>((game->_refillTime + 0.1f) / kDt));
  EXPECT_EQ(game->_reservedBalls, 3);
  EXPECT_EQ(Shown(), 3);
  Tap();
  Tap();
  Tap();
  EXPECT_EQ(game->_reservedBalls, 0);
  EXPECT_EQ(Shown(), 0);
  Tap();
  EXPECT_EQ(game->_reservedBalls, 0) << "an empty stock throws nothing";
  int before = game->_thrown;
  EXPECT_EQ(before, 4);
  for (int expect = 1; expect <= 3; ++expect) {
    Frames(static_cast<int>(game->_refillTime / kDt) + 2);
    EXPECT_EQ(game->_reservedBalls, expect);
    EXPECT_EQ(Shown(), expect);
  }
  // A throw while the refill waits: the display follows at once.
  Tap();
  Frames(static_cast<int>(game->_refillTime * 0.5f / kDt));
  Tap();
  EXPECT_EQ(Shown(), game->_reservedBalls);
  Frames(static_cast<int>(game->_refillTime * 0.6f / kDt));
  EXPECT_EQ(Shown(), game->_reservedBalls);
}

// A press on a button of the interface never throws; balls that leave the
// board are gone as whole objects.
TEST_F(CamelRaceTest, APressOnAButtonThrowsNothingAndLostBallsAreDestroyed) {
  engine::Object* b = engine::World::Get().Create("TestButton");
  b->SetPosition(engine::Vec3(4.5f, 2.5f, 0));
  b->AddComponent<AppDefaultButton>();
  b->AddComponent<engine::CircleHitArea>()->radius = 0.6f;
  Frames(2);
  Tap({4.5f, 2.5f});
  EXPECT_EQ(game->_thrown, 0);
  EXPECT_EQ(game->_reservedBalls, 3);
  Tap();
  ASSERT_EQ(game->_thrown, 1);
  RunUntil([&] { return BallsInPlay() == 0; }, 8.f);
  EXPECT_EQ(BallsInPlay(), 0) << "the ball stayed on the board";
}

// Whoever crosses the line first wins: the child's movement is checked every
// frame, not only when it ends.
TEST_F(CamelRaceTest, TheChildWinsWhenItsRacerCrossesFirstEvenMidMove) {
  float line = game->_endRace->Position().x;
  game->_player->SetPosition(engine::Vec3(line - 0.3f, game->_player->Position().y, 0));
  game->BallInHall(3);  // 2.25 units: a movement of 2.25 s
  Frames(static_cast<int>(0.5f / kDt));
  EXPECT_TRUE(game->GameFinished) << "the racer crossed the line 0.3 s into its move";
  Frames(static_cast<int>(3.5f / kDt));
  EXPECT_TRUE(game->Victory);
}

TEST(CamelRaceLoadTest, ARaceShorterThanTenSecondsIsRefused) {
  engine::Runtime::Restart();
  const std::string scene = R"({"objects": [{"name": "Controller", "components": [
      {"type": "CamelRace::Controller", "_time": 0.5}]}]})";
  try {
    engine::SceneFile::Parse(scene, "scenes/ShortRace.json");
    FAIL() << "a 0.5 s race loaded";
  } catch (const engine::LoadError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("scenes/ShortRace.json"), std::string::npos) << m;
    EXPECT_NE(m.find("_time"), std::string::npos) << m;
  }
  engine::Runtime::Restart();
}

}  // namespace
