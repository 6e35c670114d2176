/*
 * Checks the scenery movers and the area spawner by stepping frames and reading where children end
 * up or what was spawned. The physics state and the screen size are shared by the whole process,
 * so the fixture sets both anew for each test. Objects whose fields must be ready on waking are
 * built inactive and activated last. Speeds are fixed by giving equal bounds, which makes
 * positions predictable.
 */
#include <gtest/gtest.h>

#include "gameframe/movers/Clouds.h"
#include "gameframe/movers/Parallax.h"
#include "gameframe/movers/RangeSpawner2D.h"
#include "gameframe/movers/SingleParallax.h"
#include "platform/asset/Assets.h"
#include "platform/core/View.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "tests/gameframe/FrameFixture.h"

namespace {

struct MoversTest : gameframe_test::FrameFixture {
  void SetUp() override {
    FrameFixture::SetUp();
    engine::Physics::Reset();
    engine::View::SetScreenSize(1280, 720);
  }
  void TearDown() override {
    engine::Physics::Reset();
    FrameFixture::TearDown();
  }
};

TEST_F(MoversTest, AParallaxChildLeavingOnTheLeftComesBackOnTheRightAtItsHeight) {
  auto* cam = W().Create("Camera")->AddComponent<engine::Camera>();
  auto* layer = W().Create("Layer");
  layer->SetActive(false);
  auto* child = W().Create("Cloud", layer);
  child->SetPosition(engine::Vec3(cam->ViewportToWorld({-0.29f, 0.7f}), 0));
  auto* p = layer->AddComponent<Parallax>();
  p->_speedRanges = {-2, -2};  // bounds are made positive
  layer->SetActive(true);
  Frames(1);  // 2 units/s: past -0.3 in the first frames
  Frames(3);
  const engine::Vec2 v = cam->WorldToViewport(child->Position2());
  EXPECT_NEAR(v.y, 0.7f, 1e-4);
  // The child goes on moving left after it is put back, so its place is checked as a range ending
  // at 1.3 and not as one value.
  EXPECT_GT(v.x, 1.2f);
  EXPECT_LE(v.x, 1.3f);
}

TEST_F(MoversTest, ASpeedChangeWithoutAValueGoesBackToTheStartSpeed) {
  auto* layer = W().Create("Tiles");
  W().Create("A", layer);
  W().Create("B", layer);
  auto* p = layer->AddComponent<SingleParallax>();
  p->_singleSpeed = 1.5f;
  // The first frame passes before any change, so 1.5 is the speed that the call without a value
  // returns to.
  Frames(1);
  p->ModifySpeed(3);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(p->_singleSpeed, 3);
  p->ModifySpeed();
  // Caught partway, the speed lies between 3 and 1.5, which shows a gradual change. With the 0.35
  // s below it gets 0.6 s in all, as long as the first change was given.
  Seconds(0.25);
  EXPECT_GT(p->_singleSpeed, 1.5f);
  EXPECT_LT(p->_singleSpeed, 3.f);
  Seconds(0.35);
  EXPECT_FLOAT_EQ(p->_singleSpeed, 1.5f);
}

TEST_F(MoversTest, ACloudPastItsLimitReappearsMirrored) {
  auto* o = W().Create("Sky");
  auto* cloud = W().Create("Cloud", o);
  cloud->SetLocalPosition(engine::Vec3(-16.99f, 1, 0));
  auto* c = o->AddComponent<Clouds>();
  c->clouds = {cloud};
  c->minSpeed = c->maxSpeed = 30;  // half a unit a frame
  Frames(1);  // to -17.49, past the limit
  // The sign of the position is turned, so the overshoot is kept: -16.99 - 0.5 = -17.49 comes back
  // as 17.49.
  EXPECT_NEAR(cloud->LocalPosition().x, 17.49f, 1e-3);
}

struct SpawnerTest : MoversTest {
  RangeSpawner2D* spawner = nullptr;
  void Make(bool atStart) {
    auto* o = W().Create("Area");
    o->SetPosition(engine::Vec3(1, 1, 0));
    o->SetActive(false);
    o->AddComponent<engine::BoxCollider>()->size = {4, 2};
    spawner = o->AddComponent<RangeSpawner2D>();
    spawner->_spawnAtStart = atStart;
    spawner->_numberSpawns = 12;
    spawner->_objectsToSpawn = {{engine::Assets::Load<engine::Template>("templates/Hand.json"), "templates/Hand.json"}};
    o->SetActive(true);
  }
};

TEST_F(SpawnerTest, SpawnsInsideItsAreaUnderItself) {
  Make(true);
  Frames(1);
  const auto& spawned = spawner->obj().Children();
  ASSERT_EQ(spawned.size(), 12u);
  for (auto* s : spawned) {
    const engine::Vec3 p = s->Position();
    // The box is 4 by 2 around (1, 1), so x runs from 1 - 2 to 1 + 2 and y from 1 - 1 to 1 + 1.
    EXPECT_TRUE(p.x >= -1 && p.x <= 3 && p.y >= 0 && p.y <= 2) << p.x << ", " << p.y;
    EXPECT_EQ(p.z, 0);
  }
  int events = 0;
  // Added after the twelve spawns at the start, so it counts only the three of CustomSpawn.
  spawner->_instantiateEvent.Add([&](engine::Object*) { ++events; });
  EXPECT_EQ(spawner->CustomSpawn(spawner->_objectsToSpawn[0].ptr.get(), 3).size(), 3u);
  EXPECT_EQ(events, 3);
}

TEST_F(SpawnerTest, ACheckerThatTakesEveryPointEndsAfterTheAttemptLimit) {
  // Spawning at the start is off, so the checker can be registered before the first point is
  // tried.
  Make(false);
  Frames(1);
  int asked = 0;
  spawner->_collideChecker.Add([&](engine::Vec2, RangeSpawner2D* s) {
    ++asked;
    // Setting Collides refuses the point just offered. As each point is refused, only the attempt
    // limit can end the search.
    s->Collides = true;
  });
  EXPECT_TRUE(spawner->StartSpawn().empty());
  // The limit holds for the whole call: 1000 questions in total, though twelve objects were
  // wanted.
  EXPECT_EQ(asked, 1000);
  EXPECT_TRUE(spawner->obj().Children().empty());
}

TEST_F(SpawnerTest, WithoutTemplatesItSaysSoAndSpawnsNothing) {
  auto* o = W().Create("Area");
  o->SetActive(false);
  o->AddComponent<engine::BoxCollider>();
  o->AddComponent<RangeSpawner2D>();
  // The capture is opened before the object is activated, so a message logged on waking is caught
  // too.
  engine::Log::Capture log;
  o->SetActive(true);
  Frames(1);
  EXPECT_TRUE(log.Contains("RangeSpawner2D needs an object to spawn to work"));
  EXPECT_TRUE(o->Children().empty());
}

}  // namespace
