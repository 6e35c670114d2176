// The aircraft race played in one process, without drawing: the finger is the
// engine's pointer input (press and release at screen points, as the headless
// runner gives them), the clock is the fixture's frames. Items are placed in
// the aircraft's path on the live segments so each race meets exactly what the
// test asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "games/Running/Controller.h"
#include "games/Running/Ground.h"
#include "games/Running/Player.h"
#include "games/Running/Wolf.h"
#include "games/Running/WolfIndicator.h"
#include "platform/asset/Assets.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "playerdata/ProfileManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Running::Controller;

constexpr float kDt = 1.f / 60.f;

struct RunningRaceTest : testing_support::GameSceneFixture {
  Controller* game = nullptr;
  bool held = false;
  int maxSegments = 0;
  float finishSeenAt = -1;  // counted time when the finish segment first showed on screen

  void Load(Profiles::Profile::Character who, unsigned seed, bool randomItems = false) {
    StartScene("Running", who, seed);
    game = Controller::Instance.Get();
    ASSERT_NE(game, nullptr);
    if (!randomItems) game->Items.clear();  // segments stay empty: the test places what the race meets
  }

  // One frame with the finger as the autopilot wants it: held below `targetY`, lifted above.
  void Frame(float targetY) {
    float y = game->PlayerPosition().y;
    Vec2 at = engine::Camera::Main()->WorldToScreen({0, 0});
    if (!held && y < targetY) {
      engine::Input::Press(at);
      held = true;
    } else if (held && y > targetY + 0.15f) {
      engine::Input::Release(at);
      held = false;
    }
    Frames(1);
    maxSegments = std::max(maxSegments, Segments());
    if (finishSeenAt < 0)
      for (auto* g : engine::World::Get().FindObjectsOfType<Running::Ground>())
        if (g->_endLevel && g->obj().Position().x < (engine::Camera::Main()->ViewRect().x + engine::Camera::Main()->ViewRect().w)) finishSeenAt = game->_currTime;
  }
  float Fly(float seconds, float targetY, const std::function<bool()>& until = nullptr) {
    float t = 0;
    while (t < seconds && !(until && until())) {
      Frame(targetY);
      t += kDt;
    }
    return t;
  }
  void LetGo() {
    if (held) engine::Input::Release(engine::Camera::Main()->WorldToScreen({0, 0}));
    held = false;
  }
  static int Segments() {
    int n = 0;
    for (auto* g : engine::World::Get().FindObjectsOfType<Running::Ground>())
      if (!g->IsDestroyed() && !g->obj().IsDestroyed()) ++n;
    return n;
  }
  // The finger stays off until the countdown is over, as a child waits for it.
  bool WaitForStart() {
    RunUntil([&] { return game->StartGame; }, 10);
    return game->StartGame;
  }
  // An item `ahead` units in front of the aircraft at its height, on the segment under that point.
  engine::Object* PutAhead(const std::string& tpl, float ahead = 2.5f) {
    Vec3 p = game->PlayerPosition();
    Running::Ground* best = nullptr;
    for (auto* g : engine::World::Get().FindObjectsOfType<Running::Ground>())
      if (g->obj().Position().x <= p.x + ahead && (!best || g->obj().Position().x > best->obj().Position().x)) best = g;
    if (!best) return nullptr;
    engine::Object* item = engine::Assets::Load<engine::Template>(tpl)->Instantiate(&best->obj());
    item->SetPosition(Vec3(p.x + ahead, p.y, 0));
    return item;
  }
  float WolfX() const { return game->Wolf->obj().Position().x; }
  bool WolfOffScreen() const { return game->WolfIndicator->obj().ActiveSelf(); }
  // The wolf's answer to an obstacle (it gains) or a boost (it falls back): on screen it moves
  // by R x V in each half of the surge; off screen it moves only when the event favours its
  // approach, by half the gap, and otherwise stays where it is.
  void ExpectSurge(bool obstacle, bool offBefore, float before, float after, int i) const {
    const float aircraft = game->PlayerPosition().x, dir = obstacle ? 1.f : -1.f;
    const bool waits = offBefore && (obstacle ? before > aircraft : before < aircraft);
    if (waits)
      EXPECT_NEAR(after, before, 0.5f) << "event " << i << ": off screen, it waits";
    else
      EXPECT_GT((after - before) * dir, 1.5f) << "event " << i << " from " << before << (offBefore ? " (off screen)" : "");
  }
};

TEST_F(RunningRaceTest, AWholeRaceWithBoostsIsWonAndTheSaveHoldsIt) {
  Load(Profiles::Profile::Character::Mina, 5);
  EXPECT_FALSE(game->StartGame) << "the race waits for the countdown";
  ASSERT_TRUE(WaitForStart());
  EXPECT_TRUE(engine::World::Get().Find("TutorialHand")) << "the hand shows how to hold";
  Fly(1.5f, 0.3f);
  EXPECT_FALSE(engine::World::Get().Find("TutorialHand")) << "the first press ends the hand";

  // Two boosts on the way; each one speeds the track up and the wolf falls back.
  for (int i = 0; i < 2; ++i) {
    Fly(4, 0.3f);
    const float wolfBefore = WolfX();
    const bool offBefore = WolfOffScreen();
    ASSERT_TRUE(PutAhead("templates/Running/BoostStar.json"));
    float fastest = 0;
    Fly(2.5f, 0.3f, [&] {
      fastest = std::max(fastest, game->VelocityBaseModify);
      return false;
    });
    EXPECT_GE(fastest, 9.f) << "boost " << i;
    ExpectSurge(false, offBefore, wolfBefore, WolfX(), i);
  }
  EXPECT_EQ(game->Player->_boosts, 2);

  Fly(90, 0.3f, [&] { return game->GameFinished; });
  ASSERT_TRUE(game->GameFinished);
  EXPECT_TRUE(game->_winGame);
  EXPECT_TRUE(game->Victory);
  EXPECT_FLOAT_EQ(game->_currTime, game->_playTime);
  EXPECT_LE(maxSegments, 3);
  EXPECT_GE(finishSeenAt, game->_playTime - 2.5f) << "two boosts take 2 s each off the counted time, no more";
  EXPECT_TRUE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                        Profiles::GameData::Games::AIRCRAFT_RACE));
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  Frames(5);
  ASSERT_TRUE(NewFinishScreen::Instance);
  EXPECT_TRUE(NewFinishScreen::Instance->IsVictory());
}

TEST_F(RunningRaceTest, ObstaclesSlowTheAircraftTheWolfGainsAndTheRaceIsLost) {
  Load(Profiles::Profile::Character::Pello, 7);
  ASSERT_TRUE(WaitForStart());
  Fly(2, 0.0f);
  for (int i = 0; i < 3; ++i) {
    const float wolfBefore = WolfX();
    const bool offBefore = WolfOffScreen();
    ASSERT_TRUE(PutAhead(i == 1 ? "templates/Running/Trap.json" : "templates/Running/StormCloud.json"));
    // The speed drops for about a second, then recovers to cruise.
    float before = game->_currTime, atHit = -1;
    float t = Fly(3.f, 0.0f, [&] {
      if (game->Player->_hits <= i) before = game->_currTime;
      else if (atHit < 0) atHit = game->_currTime;
      return game->Player->_hits > i && game->VelocityBaseModify < 0.5f;
    });
    EXPECT_LT(t, 3.f) << "obstacle " << i << " was not met or the track did not slow down";
    EXPECT_NEAR(atHit, std::max(0.f, before - 2), 0.05f) << "the obstacle takes 2 s off the counted time";
    Fly(2.5f, 0.0f);
    EXPECT_NEAR(game->VelocityBaseModify, game->VelocityBase, 0.01f) << "the track recovers";
    ExpectSurge(true, offBefore, wolfBefore, WolfX(), i);
  }
  EXPECT_EQ(game->Player->_hits, 3);
  // Far ahead and out of view: the arrow on the right edge shows where he is, at his height.
  EXPECT_GT(WolfX(), engine::Camera::Main()->ViewRect().x + engine::Camera::Main()->ViewRect().w);
  EXPECT_TRUE(game->WolfIndicator->obj().ActiveSelf());
  EXPECT_TRUE(game->WolfIndicator->_right);
  EXPECT_NEAR(game->WolfIndicator->obj().Position().y, game->Wolf->obj().Position().y, 1e-3f);
  Fly(120, 0.0f, [&] { return game->GameFinished; });
  ASSERT_TRUE(game->GameFinished);
  EXPECT_FALSE(game->_winGame);
  EXPECT_FALSE(game->Victory);
  EXPECT_GE(finishSeenAt, game->_playTime) << "without boosts the finish comes in only after the play time";
  EXPECT_LE(maxSegments, 3);
  EXPECT_EQ(game->Wolf->_winVoices, 1) << "the craft's win animation sends the voice event, once";
  EXPECT_FALSE(Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(),
                                                                         Profiles::GameData::Games::AIRCRAFT_RACE));
}

TEST_F(RunningRaceTest, TouchingTheGroundStopsTheWorldWhileTheWolfCatchesUp) {
  Load(Profiles::Profile::Character::Bastel, 9);
  ASSERT_TRUE(WaitForStart());
  Fly(2, 0.0f);
  // Let go: the aircraft falls onto the ground and stays there.
  LetGo();
  const float wolfBefore = WolfX();
  Fly(3, -99.f);
  EXPECT_LT(game->PlayerPosition().y, -2.0f);
  EXPECT_LT(game->VelocityBaseModify, 0.01f);
  const float counted = game->_currTime;
  Fly(2, -99.f);
  EXPECT_FLOAT_EQ(game->_currTime, counted) << "counted time stops while the track stands";
  EXPECT_GT(WolfX(), wolfBefore + 4) << "the wolf catches up at 2 units a second";
  // Holding again lifts it off and the track recovers.
  Fly(3, 0.0f);
  EXPECT_NEAR(game->VelocityBaseModify, game->VelocityBase, 0.01f);
  EXPECT_GT(game->_currTime, counted);
}

TEST_F(RunningRaceTest, ObstaclesAtTheStartKeepTheCountedTimeAtZeroAndTheMarkerAtTheStart) {
  Load(Profiles::Profile::Character::Odrin, 11);
  ASSERT_TRUE(WaitForStart());
  ASSERT_TRUE(PutAhead("templates/Running/StormCloud.json", 1.5f));
  Fly(1.2f, game->PlayerPosition().y);
  EXPECT_EQ(game->Player->_hits, 1);
  EXPECT_GE(game->_currTime, 0.f);
  EXPECT_NEAR(game->_map->LocalPosition().x, -2.8f + 5.6f * game->_currTime / game->_playTime, 1e-3f);
}

TEST_F(RunningRaceTest, RandomItemsFillTheSegmentsAndTheRaceReachesTheFinish) {
  Load(Profiles::Profile::Character::Pello, 3, true);
  ASSERT_TRUE(WaitForStart());
  int most = 0;
  Fly(120, 0.4f, [&] {
    for (auto* g : engine::World::Get().FindObjectsOfType<Running::Ground>()) most = std::max(most, g->_placed);
    return game->GameFinished;
  });
  EXPECT_TRUE(game->GameFinished);
  EXPECT_GE(most, 1) << "middle segments place items";
  EXPECT_LE(maxSegments, 3);
}

TEST_F(RunningRaceTest, TooFewSegmentsIsALoadErrorNamingTheField) {
  UseProfile(Profiles::Profile::Character::Pello);
  engine::Object* o = W().Create("Controller");
  o->SetActive(false);
  auto* c = o->AddComponent<Controller>();
  auto seg = engine::Assets::Load<engine::Template>("templates/Running/MiddleSegment1.json");
  c->_levels = {{seg, "a"}, {seg, "b"}};
  o->SetActive(true);
  Frames(3);
  bool named = false;
  for (const auto& line : engine::Log::Recent())
    named = named || line.find("scenes/Running.json: Controller._levels") != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_FALSE(c->StartGame);
  EXPECT_EQ(Running::Controller::Instance.Get(), nullptr);
}

}  // namespace
